#pragma once

#include <string>
#include <vector>

#include "plan/coordinate_table.h"
#include "plan/coordinates.h"
#include "drawing/plan_drawing.h"
#include "stations/station_table.h"

// Pieces the curve plans share.

// A station on an arc, on the line offset from it (negative toward the
// radius point), with the way stations increase there. The central angle
// from the arc's start is twice the station's deflection from it, as the
// tables count it.
PlanFrame ArcStationFrame(const ArcPlan& arc, double deflection, double offset = 0.0);

// Each station of an arc's deflection table on each staked line: the central
// angle is twice the table's deflection, counted from the arc's start.
std::vector<CoordinateRow> ArcStationPoints(const ArcPlan& arc, const StationTable& deflections, double offset1,
                                            double offset2);

// The arc through delta (degrees) as a polyline on a line offset from it,
// fine enough to look round.
std::vector<PlanPoint> ArcLine(const ArcPlan& arc, double delta, double offset);

// The stations ticked from first to last: every full station (every 10th,
// 100th... on a long stretch), then every other staked station between them
// (the increment's and those typed), each once. A staked station at first or
// last that is not a full one is ticked without a label: the key point's
// label there says it. Labels in the unit's notation.
std::vector<PlanDrawing::Tick> StationTicks(double first, double last, const std::vector<double>& staked,
                                            Units units = Units::Feet);

// The ticks of StationTicks on an arc that starts at startStation with degree
// of curve D, deflections as the tables count them.
void AddArcTicks(PlanDrawing& drawing, const ArcPlan& arc, double startStation, double degreeOfCurve, double first,
                 double last, const std::vector<double>& staked = {});
// (The drawing's unit names the ticks.)

// An offset line's tag: its signed offset and OS, "-12 OS", "+12.5 OS".
std::string OffsetTag(double offset);

// The title block's lines on where the plan lies: the begin point's
// coordinates (to the unit's places), the back tangent and the turn, or that
// none were given.
std::vector<std::string> PlacementLines(const std::string& beginName, const PlanFrame& begin, bool placed,
                                        Units units = Units::Feet);

// The title block's line of offset lines: "Offset lines 10.0000, 20.0000 ft".
std::string OffsetLinesText(const std::vector<double>& offsets, Units units);
