#include "stations/station_list_insert.h"

#include <cmath>

bool StationListed(const StationList& list, int count, double station) {
  for (int k = count; k >= 1; --k)
    if (std::fabs((long double)list[k] - station) <= DuplicateTolerance) return true;
  return false;
}

bool InsertStation(StationList& list, int& count, double station) {
  const int listed = count < 0 ? 0 : count;
  if (listed >= StationList::capacity) return false;
  list[listed + 1] = station;
  // Every entry above the new station moves up one place.
  for (int k = listed; k >= 1; --k) {
    if (list[k] > station) {
      list[k + 1] = list[k];
      list[k] = station;
    }
  }
  count = listed + 1;
  return true;
}
