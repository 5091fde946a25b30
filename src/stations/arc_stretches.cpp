#include "stations/arc_stretches.h"

#include "stations/intermediate_stations.h"

std::optional<std::size_t> ArcHoldingStation(const std::vector<ArcStretchStations>& arcs, double station) {
  for (std::size_t k = 0; k < arcs.size(); ++k)
    if (StationInStretch(station, arcs[k].first, arcs[k].last)) return k;
  return std::nullopt;
}
