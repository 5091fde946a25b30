#include "stations/station_list_insert.h"

#include <cmath>

#include "shell/shared_state.h"

bool StationListed(double station) {
  for (int k = curveState.stationCount; k >= 1; --k)
    if (std::fabs((long double)stationList[k] - station) <= DuplicateTolerance) return true;
  return false;
}

bool InsertStation(double station) {
  int count = curveState.stationCount < 0 ? 0 : curveState.stationCount;
  if (count >= StationList::capacity) return false;
  stationList[count + 1] = station;
  // Every entry above the new station moves up one place.
  for (int k = count; k >= 1; --k) {
    if (stationList[k] > station) {
      stationList[k + 1] = stationList[k];
      stationList[k] = station;
    }
  }
  curveState.stationCount = (std::int16_t)(count + 1);
  return true;
}
