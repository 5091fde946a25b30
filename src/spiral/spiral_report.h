#pragma once

#include <array>
#include <string>

#include "core/dms_angle.h"
#include "spiral/spiral_geometry.h"

// The sixteen lines of the spiral curve report. The printer gets seconds with
// two decimals, the screen with three.
std::array<std::string, 16> SpiralReportLines(const SpiralCurve& curve, double piStation, const DmsAngle& typedDelta,
                                              const DmsAngle& typedDegree, bool toPrinter);

// The heading of both layout tables.
std::string SpiralTableHeading();

// One row of a layout table at station s.
std::string SpiralRowText(double station, const SpiralRow& row);

// The same row as the screen shows it, within 79 columns.
std::string SpiralScreenRowText(double station, const SpiralRow& row);
