#pragma once

#include <string>
#include <vector>

#include "core/curve_state.h"

// The report of a compound curve of arcCount (2 or 3) arcs: each arc's angle
// as typed, radius, tangent and length, then the two tangent distances of the
// whole curve, between two rules. The printer takes every line but the rules.
std::vector<std::string> CompoundReportLines(const CurveState& state, int arcCount);

// The report in the work area: a window from row 2 down to bottomRow, cleared
// in the menu colours, the lines written one under the other.
void ShowCompoundReport(const std::vector<std::string>& lines, int bottomRow);
