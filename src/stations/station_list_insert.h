#pragma once

#include <cstdint>

#include "stations/station_list.h"

// Adding a station to a station list of count entries, which stays strictly
// increasing.

// A station within this distance of a listed one (or exactly at it) counts
// as already present.
inline constexpr long double DuplicateTolerance = 0.00005L;

bool StationListed(const StationList& list, int count, double station);
// Places the station in order and counts it. False when the list has no room
// left: it is never written beyond its last entry.
bool InsertStation(StationList& list, int& count, double station);
