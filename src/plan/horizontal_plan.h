#pragma once

#include <optional>
#include <vector>

#include "plan/coordinate_table.h"
#include "plan/coordinates.h"
#include "drawing/plan_drawing.h"
#include "horizontal/simple_curve.h"
#include "stations/station_table.h"

// A simple curve on the ground: its tangents and arc from the placement, the
// key points and every station of its deflection table on each staked line.
struct SimpleCurvePlan {
  TangentPoints tangents;
  ArcPlan arc;
  std::vector<CoordinateRow> keyPoints;      // PC, PI, PT, RP
  std::vector<CoordinateRow> stationPoints;  // station by station, lines in table order
};

// The stations' points come from the deflections of the table (twice the
// deflection is the central angle from the PC), the offset points along the
// radius.
SimpleCurvePlan PlanSimpleCurve(const SimpleCurve& curve, const StationTable& deflections, const Placement& placement,
                                KnownAt known);

// The drawing of the plan: the tangents, the arc and its offset lines, a tick
// at each full station, the key points and the elements in the title block.
// placed says whether the placement was given (the title block says which).
PlanDrawing SimpleCurveDrawing(const SimpleCurvePlan& plan, const SimpleCurve& curve, bool placed);
