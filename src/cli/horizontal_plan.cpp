#include "cli/horizontal_plan.h"

#include <algorithm>
#include <cmath>

#include "entry/station_notation.h"
#include "geometry/real_format.h"
#include "stations/station_rows.h"

SimpleCurvePlan PlanSimpleCurve(const CurveState& c, const StationTable& deflections, const Placement& placement,
                                KnownAt known) {
  SimpleCurvePlan plan;
  plan.tangents = PlaceTangents(placement, known, c.delta, c.tangent, c.tangent);
  plan.arc = {plan.tangents.begin, c.radius};
  plan.keyPoints = {{"PC", c.pcStation, "", std::nullopt, plan.tangents.begin.point},
                    {"PI", c.piStation, "", std::nullopt, plan.tangents.pi},
                    {"PT", c.ptStation, "", std::nullopt, plan.tangents.end.point},
                    {"RP", std::nullopt, "", std::nullopt, RadiusPoint(plan.arc)}};
  const std::vector<StakedLine> lines = StakedLines(c.offset1, c.offset2);
  for (const StationTableRow& row : deflections.rows) {
    const long double angle = CentralAngleOfDeflection(row.values[RowValue::Deflection]);
    for (const StakedLine& line : lines)
      plan.stationPoints.push_back({"", row.station, line.name, line.offset, ArcPoint(plan.arc, angle, line.offset)});
  }
  return plan;
}

Placement LocalPlacement() { return {{0.0L, 0.0L}, 90.0L, Turn::Right}; }

namespace {

std::string Feet(double value) { return FormatReal(value, 1, 4) + " ft"; }

// The arc as a polyline on a line offset from it, fine enough to look round.
std::vector<PlanPoint> ArcLine(const ArcPlan& arc, double delta, double offset) {
  const int pieces = std::clamp((int)std::ceil(delta / 0.5), 16, 720);
  std::vector<PlanPoint> points;
  for (int k = 0; k <= pieces; ++k) points.push_back(ArcPoint(arc, (long double)delta * k / pieces, offset));
  return points;
}

}  // namespace

PlanDrawing SimpleCurveDrawing(const SimpleCurvePlan& plan, const CurveState& c, bool placed) {
  PlanDrawing d;
  d.title = "Horizontal curve";
  d.turn = plan.arc.start.turn;
  const TangentPoints& t = plan.tangents;
  d.tangents = {{t.begin.point, t.pi, t.end.point}};
  d.centreLine = {ArcLine(plan.arc, c.delta, 0.0)};
  for (const StakedLine& line : StakedLines(c.offset1, c.offset2))
    if (line.offset != 0.0) d.offsetLines.push_back(ArcLine(plan.arc, c.delta, line.offset));
  for (double station : FullStations(c.pcStation, c.ptStation)) {
    // The central angle as the tables have it: twice the deflection.
    const long double angle = CentralAngleOfDeflection(Deflection(c.pcStation, station, c.degreeOfCurve));
    std::string label = FormatStation(station);
    if (label.size() > 3 && label.compare(label.size() - 3, 3, ".00") == 0) label.resize(label.size() - 3);
    d.ticks.push_back({ArcPoint(plan.arc, angle), Turned(plan.arc.start, angle).azimuth, label});
  }
  // Labels clear of the curve: the PC's behind it, the PT's ahead, the PI's
  // and the radius point's away from each other.
  const PlanPoint radiusPoint = RadiusPoint(plan.arc);
  d.keyPoints = {{"PC", FormatStation(c.pcStation), t.begin.point, t.begin.azimuth + 180.0L, false},
                 {"PI", FormatStation(c.piStation), t.pi, AzimuthBetween(radiusPoint, t.pi), false},
                 {"PT", FormatStation(c.ptStation), t.end.point, t.end.azimuth, false},
                 {"RP", "", radiusPoint, AzimuthBetween(t.pi, radiusPoint), true}};

  d.elementColumns = {
      {"R = " + Feet(c.radius), "\u0394 = " + DrawingAngle(c.delta), "D = " + DrawingAngle(c.degreeOfCurve),
       "T = " + Feet(c.tangent), "L = " + Feet(c.lengthOfCurve)},
      {"E = " + Feet(c.external), "M = " + Feet(c.middleOrdinate), "LC = " + Feet(c.longChord)},
      {"PC " + FormatStation(c.pcStation), "PI " + FormatStation(c.piStation), "PT " + FormatStation(c.ptStation)},
  };
  std::vector<std::string> where;
  if (placed) {
    where = {"PC  N " + FormatReal((double)t.begin.point.north, 1, 4) + "  E " +
                 FormatReal((double)t.begin.point.east, 1, 4),
             "Back tangent azimuth " + DrawingAngle(t.begin.azimuth),
             std::string("Turns ") + (d.turn == Turn::Right ? "right" : "left")};
  } else {
    where = {"No coordinates given:", "PC at 0,0, back tangent east,", "drawn turning right"};
  }
  if (c.offset1 != 0.0 || c.offset2 != 0.0) {
    std::string offsets = "Offset lines " + FormatReal(c.offset1, 1, 4);
    if (c.offset2 != 0.0) offsets += ", " + FormatReal(c.offset2, 1, 4);
    where.push_back(offsets + " ft");
  }
  d.elementColumns.push_back(where);
  return d;
}
