#pragma once

#include <vector>

#include "plan/coordinate_table.h"
#include "plan/coordinates.h"
#include "drawing/plan_drawing.h"
#include "compound/compound_curve.h"

// A compound curve on the ground: two or three arcs from the PC, each from
// the end of the one before (the PCC), between the tangents through the PI.
struct CompoundCurvePlan {
  TangentPoints tangents;           // PC, PI, PT: the solved tangents PC-PI and PI-PT
  std::vector<ArcPlan> arcs;        // from the PC, then from each PCC
  std::vector<double> deltas;       // each arc's central angle, degrees
  std::vector<double> startStations;  // PC, PCC...
  std::vector<double> endStations;    // PCC..., PT
  std::vector<CoordinateRow> keyPoints;  // PC, PI, PCC (PCC1, PCC2), PT, RP1, RP2 (RP3)
};

// From a solved state (radius1.., delta1.. in radians, tangentPcPi,
// tangentPiPt and the stations) of arcCount arcs.
CompoundCurvePlan PlanCompoundCurve(const CompoundCurve& state, int arcCount, const Placement& placement, KnownAt known);

// Arc k's stations come from its own deflection table (ArcStationPoints in
// plan_points.h with arcs[k] and the table counted from startStations[k]).

// The plan: tangents, the arcs, each arc's offset lines (arcOffsets: its
// offset, or 0), ticks at the full stations of each arc and at the others it
// stakes (arcStations: each arc's table's stations, where given), key points
// and each arc's elements.
PlanDrawing CompoundCurveDrawing(const CompoundCurvePlan& plan, const CompoundCurve& state,
                                 const std::vector<double>& arcOffsets, bool placed,
                                 const std::vector<std::vector<double>>& arcStations = {});
