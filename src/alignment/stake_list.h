#pragma once

#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "numbers/units.h"

// What to stake: every whole multiple of an increment in each region's own
// numbering (0: none), every key point on the centre line, and the extra
// stations given; at each, the centre line and a point left and right at
// each offset distance.
struct StakeRequest {
  double increment = 0.0;
  std::vector<double> offsets;  // distances, each staked left and right
  std::vector<StationRef> extraStations;
  long maxRows = 10000000;  // more is refused, not staked
  Units units = Units::Feet;  // of the increment, as a refusal names it
};

struct OffsetPair {
  PlanPoint left;
  PlanPoint right;
};

struct StakeRow {
  StationRef station;
  long double distance = 0.0L;
  std::string label;  // key point names at this station ("TS", "PI"), joined by '/'
  ElementKind kind = ElementKind::Line;
  int element = 0;
  PlanPoint point;
  long double azimuth = 0.0L;  // degrees
  std::vector<OffsetPair> offsets;
};

// The rows in order of distance; a station met twice (a multiple that is a
// key point) is one row. Refused for an increment or offset that is not a
// number above 0, an extra station off the alignment or ambiguous, or more
// rows than maxRows.
Built<std::vector<StakeRow>> StakeList(const Alignment& a, const StakeRequest& request);
