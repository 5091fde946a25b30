#pragma once

#include <vector>

#include "drawing/station_chart.h"
#include "tools/transition_stretch.h"
#include "vertical/vertical_curve.h"

// The profile of a solved vertical curve (grades as fractions): the grade
// lines, the parabola, PVC, PVI, PVT and the high or low point, and the
// grade-constant lines from the PVC to the PVT.
StationChart VerticalCurveChart(const VerticalCurve& curve);

// A transition's offset line from its beginning to its ending over its base
// line, each staked station marked with its offset.
StationChart TransitionChart(const TransitionStretch& stretch, const std::vector<double>& stations);
