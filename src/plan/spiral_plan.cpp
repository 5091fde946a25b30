#include "plan/spiral_plan.h"

#include <algorithm>
#include <string>

#include "plan/plan_points.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "stations/station_list_builder.h"
#include "stations/station_rows.h"

namespace {

long double Degrees(double radians) { return (long double)radians * RadToDeg; }

// A point of a spiral l from its origin, with the direction of stationing
// there; leaving spirals count l back from the ST.
struct SpiralPose {
  PlanPoint at;
  long double azimuth;
};
SpiralPose EnteringPose(const PlanFrame& ts, const SpiralCurve& curve, double l) {
  SpiralRowCarry carry;
  const SpiralRow row = ComputeSpiralRow(curve, l, carry, false);
  return {EnteringSpiralPoint(ts, row.x, row.y), Turned(ts, Degrees(SpiralAngleAt(curve, l))).azimuth};
}
SpiralPose LeavingPose(const PlanFrame& st, const SpiralCurve& curve, double l) {
  SpiralRowCarry carry;
  const SpiralRow row = ComputeSpiralRow(curve, l, carry, true);
  return {LeavingSpiralPoint(st, row.x, row.y), Turned(st, -Degrees(SpiralAngleAt(curve, l, true))).azimuth};
}

std::vector<PlanPoint> SpiralLine(const SpiralCurve& curve, bool leaving, const PlanFrame& origin) {
  constexpr int pieces = 64;
  std::vector<PlanPoint> points;
  const double length = curve.Side(leaving).length;
  for (int k = 0; k <= pieces; ++k) {
    const double l = length * k / pieces;
    points.push_back(leaving ? LeavingPose(origin, curve, length - l).at : EnteringPose(origin, curve, l).at);
  }
  return points;
}

}  // namespace

SpiralCurvePlan PlanSpiralCurve(const SpiralCurve& c, double piStation, const Placement& placement, KnownAt known) {
  SpiralCurvePlan plan;
  plan.piStation = piStation;
  const SpiralSideValues out = c.Side(true);
  plan.tangents = PlaceTangents(placement, known, Degrees(c.deltaRadians), c.totalTangent, out.tangent);
  plan.sc = EnteringSpiralEnd(plan.tangents.begin, c.spiralX, c.spiralY, c.thetaSpiralDegrees);
  plan.cs = {LeavingSpiralPoint(plan.tangents.end, out.x, out.y),
             Turned(plan.tangents.end, -(long double)out.thetaDegrees).azimuth, plan.tangents.end.turn};
  plan.arc = {plan.sc, c.radius};
  plan.keyPoints = {{"TS", c.tsStation, "", std::nullopt, plan.tangents.begin.point},
                    {"SC", c.scStation, "", std::nullopt, plan.sc.point},
                    {"PI", piStation, "", std::nullopt, plan.tangents.pi},
                    {"CS", c.csStation, "", std::nullopt, plan.cs.point},
                    {"ST", c.stStation, "", std::nullopt, plan.tangents.end.point},
                    {"RP", std::nullopt, "", std::nullopt, RadiusPoint(plan.arc)}};
  return plan;
}

std::vector<double> SpiralArcStations(const SpiralCurve& c, double increment, long double limit) {
  std::vector<double> stations = StationsBetween(increment, c.scStation, c.csStation, limit).stations;
  stations.erase(std::remove_if(stations.begin(), stations.end(),
                                [&](double s) { return !(s > c.scStation && s < c.csStation); }),
                 stations.end());
  return stations;
}

std::vector<CoordinateRow> SpiralStationPoints(const SpiralCurvePlan& plan, const SpiralCurve& c, double degreeOfCurve,
                                               const std::vector<SpiralTableRow>& entering,
                                               const std::vector<double>& arcStations,
                                               const std::vector<SpiralTableRow>& leaving) {
  std::vector<CoordinateRow> points;
  for (const SpiralTableRow& r : entering)
    points.push_back({"", r.station, "CL", 0.0, EnteringSpiralPoint(plan.tangents.begin, r.row.x, r.row.y)});
  for (double s : arcStations)
    points.push_back({"", s, "CL", 0.0, ArcStationFrame(plan.arc, Deflection(c.scStation, s, degreeOfCurve)).point});
  // The leaving table runs from the ST back; the list runs on with the stations.
  for (auto r = leaving.rbegin(); r != leaving.rend(); ++r)
    points.push_back({"", r->station, "CL", 0.0, LeavingSpiralPoint(plan.tangents.end, r->row.x, r->row.y)});
  return points;
}

PlanDrawing SpiralCurveDrawing(const SpiralCurvePlan& plan, const SpiralCurve& c, double delta, double degreeOfCurve,
                               bool placed, const std::vector<double>& staked) {
  using Reach = PlanDrawing::Reach;
  const Units u = c.units;
  PlanDrawing d;
  d.units = u;
  d.title = "Spiral curve";
  d.turn = plan.tangents.begin.turn;
  const TangentPoints& t = plan.tangents;
  d.tangents = {{t.begin.point, t.pi, t.end.point}};
  // A spiral of no length is no line.
  if (c.spiralLength > 0.0) d.centreLine.push_back(SpiralLine(c, false, t.begin));
  d.centreLine.push_back(ArcLine(plan.arc, c.deltaCircle, 0.0));
  if (c.leaving.length > 0.0) d.centreLine.push_back(SpiralLine(c, true, t.end));
  for (PlanDrawing::Tick tick : StationTicks(c.tsStation, c.stStation, staked, u)) {
    const double s = tick.station;
    SpiralPose pose{};
    if (s <= c.scStation) {
      pose = EnteringPose(t.begin, c, s - c.tsStation);
    } else if (s < c.csStation) {
      const PlanFrame at = ArcStationFrame(plan.arc, Deflection(c.scStation, s, degreeOfCurve));
      pose = {at.point, at.azimuth};
    } else {
      pose = LeavingPose(t.end, c, c.stStation - s);
    }
    tick.at = pose.at;
    tick.azimuth = pose.azimuth;
    d.ticks.push_back(tick);
  }
  const PlanPoint radiusPoint = RadiusPoint(plan.arc);
  d.keyPoints = {
      {"TS", FormatStation(c.tsStation, u), t.begin.point, t.begin.azimuth + 180.0L, Reach::OnAlignment},
      {"SC", FormatStation(c.scStation, u), plan.sc.point, AzimuthBetween(radiusPoint, plan.sc.point), Reach::OnAlignment},
      {"PI", FormatStation(plan.piStation, u), t.pi, AzimuthBetween(radiusPoint, t.pi), Reach::MayBeFar},
      {"CS", FormatStation(c.csStation, u), plan.cs.point, AzimuthBetween(radiusPoint, plan.cs.point), Reach::OnAlignment},
      {"ST", FormatStation(c.stStation, u), t.end.point, t.end.azimuth, Reach::OnAlignment},
      {"RP", "", radiusPoint, AzimuthBetween(t.pi, radiusPoint), Reach::RadiusPoint}};
  // In metres the curve is given by its radius: no degree of curve.
  std::vector<std::string> angles = {"\u0394 = " + DrawingAngle(delta)};
  if (!IsMetric(u)) angles.push_back("D = " + DrawingAngle(degreeOfCurve));
  angles.insert(angles.end(), {"\u0394c = " + DrawingAngle(c.deltaCircle), LengthText("Lc", c.circularLength, u)});
  d.elementColumns = {
      {"\u03b8s = " + DrawingAngle(c.thetaSpiralDegrees), LengthText("Ls", c.spiralLength, u),
       LengthText("Ts", c.totalTangent, u), LengthText("R", c.radius, u)},
      angles,
      {"TS " + FormatStation(c.tsStation, u), "SC " + FormatStation(c.scStation, u), "CS " + FormatStation(c.csStation, u),
       "ST " + FormatStation(c.stStation, u)},
      PlacementLines("TS", t.begin, placed, u),
  };
  if (!c.Equal()) {
    // Each spiral's own θs, Ls and tangent, the entering one's where the
    // equal ones' stand.
    d.elementColumns[0] = {"\u03b8s1 = " + DrawingAngle(c.thetaSpiralDegrees), LengthText("Ls1", c.spiralLength, u),
                           LengthText("T1", c.totalTangent, u), LengthText("R", c.radius, u)};
    d.elementColumns.insert(d.elementColumns.begin() + 1,
                            {"\u03b8s2 = " + DrawingAngle(c.leaving.thetaDegrees), LengthText("Ls2", c.leaving.length, u),
                             LengthText("T2", c.leaving.tangent, u)});
  }
  return d;
}
