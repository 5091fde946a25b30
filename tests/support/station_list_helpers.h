#pragma once

#include <cstdint>
#include <vector>

#include "shell/shared_state.h"

// The station list as the tests set it and read it back: entries 1 to
// stationCount.
inline void FillStationList(const std::vector<double>& stations) {
  for (std::size_t i = 0; i < stations.size(); ++i) stationList[(int)i + 1] = stations[i];
  curveState.stationCount = (int)stations.size();
}

inline std::vector<double> ListedStations() {
  std::vector<double> stations;
  for (int i = 1; i <= curveState.stationCount; ++i) stations.push_back(stationList[i]);
  return stations;
}
