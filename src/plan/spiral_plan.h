#pragma once

#include <vector>

#include "plan/coordinate_table.h"
#include "plan/coordinates.h"
#include "drawing/plan_drawing.h"
#include "spiral/spiral_geometry.h"
#include "spiral/spiral_report.h"

// A spiral-circular-spiral curve on the ground, placed at its PI: the TS and
// ST Ts from the PI on the tangents, the SC at the entering spiral's Xs, Ys
// from the TS, the CS at the leaving spiral's from the ST, and the circular
// arc from the SC.
struct SpiralCurvePlan {
  TangentPoints tangents;  // TS, PI, ST
  PlanFrame sc, cs;        // the direction of stationing at each
  ArcPlan arc;             // from the SC through delta c
  double piStation = 0.0;
  std::vector<CoordinateRow> keyPoints;  // TS, SC, PI, CS, ST, RP
};

// placement.known is the PI (known KnownAt::Pi) or, for a plan drawn without
// coordinates, the TS (KnownAt::Begin with LocalPlacement()).
SpiralCurvePlan PlanSpiralCurve(const SpiralCurve& curve, double piStation, const Placement& placement,
                                KnownAt known = KnownAt::Pi);

// The arc's stations at the increment, strictly between the SC and the CS:
// the spiral tables already stake both ends.
std::vector<double> SpiralArcStations(const SpiralCurve& curve, double increment,
                                      long double limit = StationIncrementLimit);

// The centre-line points of the rows of the spiral tables (entering: TS to
// SC; leaving: ST back to CS), each at its row's x and y, in the order of
// stations; and of the arc's stations, each by twice its deflection from the
// SC (degreeOfCurve as the arc's tables count it).
std::vector<CoordinateRow> SpiralStationPoints(const SpiralCurvePlan& plan, const SpiralCurve& curve,
                                               double degreeOfCurve, const std::vector<SpiralTableRow>& entering,
                                               const std::vector<double>& arcStations,
                                               const std::vector<SpiralTableRow>& leaving);

// The plan: tangents, both spirals and the arc, ticks at full stations and
// at the other staked ones (the tables' stations, where given), key points
// and the elements (θs, Ls, Ts, R, Δ, Δc, Lc).
PlanDrawing SpiralCurveDrawing(const SpiralCurvePlan& plan, const SpiralCurve& curve, double delta,
                               double degreeOfCurve, bool placed, const std::vector<double>& staked = {});
