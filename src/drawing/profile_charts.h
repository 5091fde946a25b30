#pragma once

#include <vector>

#include "drawing/station_chart.h"
#include "tools/transition_stretch.h"
#include "vertical/vertical_curve.h"

// The profile of a solved vertical curve (grades as fractions): the grade
// lines, the parabola, PVC, PVI, PVT and the high or low point, and the
// grade-constant lines from the PVC to the PVT; each staked station between
// the PVC and the PVT marked from the grade line to the curve (its tangent
// offset) with its station and elevation.
StationChart VerticalCurveChart(const VerticalCurve& curve, const std::vector<double>& stations = {});

// A transition's offset line from its beginning to its ending over its base
// line, each staked station marked with its offset; the offset axis starts at
// 0 when no offset is below it.
StationChart TransitionChart(const TransitionStretch& stretch, const std::vector<double>& stations);
