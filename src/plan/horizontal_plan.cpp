#include "plan/horizontal_plan.h"

#include "plan/plan_points.h"
#include "numbers/station_notation.h"
#include "numbers/real_format.h"

SimpleCurvePlan PlanSimpleCurve(const SimpleCurve& c, const StationTable& deflections, const Placement& placement,
                                KnownAt known) {
  SimpleCurvePlan plan;
  plan.tangents = PlaceTangents(placement, known, c.delta, c.tangent, c.tangent);
  plan.arc = {plan.tangents.begin, c.radius};
  plan.keyPoints = {{"PC", c.pcStation, "", std::nullopt, plan.tangents.begin.point},
                    {"PI", c.piStation, "", std::nullopt, plan.tangents.pi},
                    {"PT", c.ptStation, "", std::nullopt, plan.tangents.end.point},
                    {"RP", std::nullopt, "", std::nullopt, RadiusPoint(plan.arc)}};
  plan.stationPoints = ArcStationPoints(plan.arc, deflections, c.offset1, c.offset2);
  return plan;
}

PlanDrawing SimpleCurveDrawing(const SimpleCurvePlan& plan, const SimpleCurve& c, bool placed) {
  const Units u = c.units;
  PlanDrawing d;
  d.units = u;
  d.title = "Horizontal curve";
  d.turn = plan.arc.start.turn;
  const TangentPoints& t = plan.tangents;
  d.tangents = {{t.begin.point, t.pi, t.end.point}};
  d.centreLine = {ArcLine(plan.arc, c.delta, 0.0)};
  for (const StakedLine& line : StakedLines(c.offset1, c.offset2))
    if (line.offset != 0.0) d.offsetLines.push_back({ArcLine(plan.arc, c.delta, line.offset), OffsetTag(line.offset)});
  // Every station of the table, the increment's and any typed.
  std::vector<double> staked;
  for (const CoordinateRow& row : plan.stationPoints)
    if (row.line == "CL" && row.station) staked.push_back(*row.station);
  AddArcTicks(d, plan.arc, c.pcStation, c.degreeOfCurve, c.pcStation, c.ptStation, staked);
  // Labels clear of the curve: the PC's behind it, the PT's ahead, the PI's
  // and the radius point's away from each other.
  const PlanPoint radiusPoint = RadiusPoint(plan.arc);
  using Reach = PlanDrawing::Reach;
  d.keyPoints = {{"PC", FormatStation(c.pcStation, u), t.begin.point, t.begin.azimuth + 180.0L, Reach::OnAlignment},
                 {"PI", FormatStation(c.piStation, u), t.pi, AzimuthBetween(radiusPoint, t.pi), Reach::MayBeFar},
                 {"PT", FormatStation(c.ptStation, u), t.end.point, t.end.azimuth, Reach::OnAlignment},
                 {"RP", "", radiusPoint, AzimuthBetween(t.pi, radiusPoint), Reach::RadiusPoint}};

  // In metres the curve is given by its radius: no degree of curve.
  std::vector<std::string> elements = {LengthText("R", c.radius, u), "\u0394 = " + DrawingAngle(c.delta)};
  if (!IsMetric(u)) elements.push_back("D = " + DrawingAngle(c.degreeOfCurve));
  elements.insert(elements.end(), {LengthText("T", c.tangent, u), LengthText("L", c.lengthOfCurve, u)});
  d.elementColumns = {
      elements,
      {LengthText("E", c.external, u), LengthText("M", c.middleOrdinate, u), LengthText("LC", c.longChord, u)},
      {"PC " + FormatStation(c.pcStation, u), "PI " + FormatStation(c.piStation, u),
       "PT " + FormatStation(c.ptStation, u)},
  };
  std::vector<std::string> where = PlacementLines("PC", t.begin, placed, u);
  if (c.offset1 != 0.0 || c.offset2 != 0.0)
    where.push_back(OffsetLinesText(c.offset2 != 0.0 ? std::vector{c.offset1, c.offset2} : std::vector{c.offset1}, u));
  d.elementColumns.push_back(where);
  return d;
}
