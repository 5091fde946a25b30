#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/coordinates.h"

// One point of a coordinate list: a key point (PC, PI, RP, PCC, TS...) or a
// station on the centre line or on an offset line.
struct CoordinateRow {
  std::string point;              // the key point's name; empty on a station's row
  std::optional<double> station;  // none for a point without one (the radius point)
  std::string line;               // "CL", "-OS1", "+OS2"...; empty for a key point
  std::optional<double> offset;   // signed as the line: negative toward the centre
  PlanPoint at;
};

// The lines a station is staked on, in the order of the deflection tables:
// -OS2, -OS1, CL, +OS1, +OS2, as far as the offsets are set (offset1 the
// smaller, as the tables order them).
struct StakedLine {
  std::string name;
  double offset = 0.0;  // signed
};
std::vector<StakedLine> StakedLines(double offset1, double offset2);
