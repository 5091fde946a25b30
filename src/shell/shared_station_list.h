#pragma once

#include <cstdint>

// The program's shared station list (shell/shared_state.h) through the
// engine's list operations, its count kept in curveState.stationCount.

// The stations of first..last at increment (stations/station_list_builder.h)
// into the shared list; with fillList false it only counts, leaving the list
// untouched. The fallback leaves leadIn and leadOut as they were.
int BuildStationList(double increment, double first, double last, bool fillList, double& leadIn,
                     double& leadOut);

bool StationListed(double station);
// False when the list is full.
bool InsertStation(double station);
