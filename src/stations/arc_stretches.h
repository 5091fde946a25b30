#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The stretch of stations one arc of a compound curve is staked over, ends
// included; the arcs lie end to end from the PC.
struct ArcStretchStations {
  double first = 0.0;
  double last = 0.0;
};

// The arc an intermediate station is staked on: the first whose stretch holds
// it, so a station where two arcs meet goes to the earlier. None when it lies
// outside them all.
std::optional<std::size_t> ArcHoldingStation(const std::vector<ArcStretchStations>& arcs, double station);
