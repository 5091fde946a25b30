#pragma once

#include <cstdint>
#include <vector>

#include "stations/station_list.h"
#include "stations/station_overflow.h"

// The first station, every full station (a whole multiple of the increment,
// counted from 0+00) strictly between, and the last station, as a value: the
// stations in order, with the lead-in (first to the first full station after
// it) and the lead-out (last full station at or before the last, to the last),
// both 0 on the two-station fallback (increment 0, or more than limit
// increments: the full-screen program's 1000 unless the caller holds more).
struct StationLayout {
  bool fallback = false;
  std::vector<double> stations;
  double leadIn = 0.0;
  double leadOut = 0.0;
};
StationLayout StationsBetween(double increment, double first, double last,
                              long double limit = StationIncrementLimit);

// The same stations written into list from entry 1 (a null list: only
// counted); returns how many. leadIn and leadOut are written only on the
// normal road: the fallback leaves them as they were.
int WriteStationList(StationList* list, double increment, double first, double last, double& leadIn,
                     double& leadOut);

// Adds a station to a list in order, unless one within DuplicateTolerance is
// already there. False when it was already listed.
bool InsertInOrder(std::vector<double>& stations, double station);
