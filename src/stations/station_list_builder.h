#pragma once

#include <cstdint>
#include <vector>

// The first station, every full station (a whole multiple of the increment,
// counted from 0+00) strictly between, and the last station. With fillList
// false it only counts, leaving the shared list untouched.
//
// leadIn (first to the first full station after it) and leadOut (last full
// station at or before the last, to the last) are written only on the normal
// road; the two-station fallback (increment 0, or more than 1000 increments)
// leaves them as they were.
std::int16_t BuildStationList(double increment, double first, double last, bool fillList, double& leadIn,
                              double& leadOut);

// The same list as a value: the stations in order, with the lead-in and the
// lead-out (both 0 on the two-station fallback).
struct StationLayout {
  bool fallback = false;
  std::vector<double> stations;
  double leadIn = 0.0;
  double leadOut = 0.0;
};
StationLayout StationsBetween(double increment, double first, double last);

// Adds a station to a list in order, unless one within DuplicateTolerance is
// already there. False when it was already listed.
bool InsertInOrder(std::vector<double>& stations, double station);
