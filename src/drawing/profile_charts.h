#pragma once

#include <vector>

#include "drawing/station_chart.h"
#include "shell/curve_state.h"

// The profile of a solved vertical curve (grades as fractions): the grade
// lines, the parabola, PVC, PVI, PVT and the high or low point, and the
// grade-constant lines from the PVC to the PVT.
StationChart VerticalCurveChart(const CurveState& curve);

// A transition's offset line from the beginning (pcStation, offset1) to the
// ending (ptStation, offset2) over its base line, each staked station marked
// with its offset.
StationChart TransitionChart(const CurveState& curve, const std::vector<double>& stations);
