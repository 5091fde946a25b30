#include "plan/compound_plan.h"

#include <algorithm>
#include <string>

#include "plan/plan_points.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "horizontal/curve_elements.h"

namespace {

std::vector<std::string> PccNames(int arcCount) {
  if (arcCount == 3) return {"PCC1", "PCC2"};
  return {"PCC"};
}

// Away from the curve: from the middle of the chord PC-PT through the PI.
long double PiLabelAzimuth(const TangentPoints& t) {
  const PlanPoint middle{(t.begin.point.north + t.end.point.north) / 2, (t.begin.point.east + t.end.point.east) / 2};
  return AzimuthBetween(middle, t.pi);
}

}  // namespace

CompoundCurvePlan PlanCompoundCurve(const CompoundCurve& s, int arcCount, const Placement& placement, KnownAt known) {
  CompoundCurvePlan plan;
  const double radii[] = {s.radius1, s.radius2, s.radius3};
  const double angles[] = {s.delta1, s.delta2, s.delta3};
  const double starts[] = {s.pcStation, s.pccStation, s.pcc2Station};
  long double total = 0.0L;
  for (int k = 0; k < arcCount; ++k) {
    plan.deltas.push_back((double)(angles[k] * RadToDeg));
    total += plan.deltas.back();
  }
  plan.tangents = PlaceTangents(placement, known, total, s.tangentPcPi, s.tangentPiPt);
  PlanFrame start = plan.tangents.begin;
  for (int k = 0; k < arcCount; ++k) {
    plan.arcs.push_back({start, radii[k]});
    plan.startStations.push_back(starts[k]);
    plan.endStations.push_back(k + 1 < arcCount ? starts[k + 1] : s.ptStation);
    start = ArcFrame(plan.arcs.back(), plan.deltas[k]);
  }
  const std::vector<std::string> pccs = PccNames(arcCount);
  plan.keyPoints = {{"PC", s.pcStation, "", std::nullopt, plan.tangents.begin.point},
                    {"PI", s.piStation, "", std::nullopt, plan.tangents.pi}};
  for (int k = 1; k < arcCount; ++k)
    plan.keyPoints.push_back({pccs[k - 1], starts[k], "", std::nullopt, plan.arcs[k].start.point});
  plan.keyPoints.push_back({"PT", s.ptStation, "", std::nullopt, plan.tangents.end.point});
  for (int k = 0; k < arcCount; ++k)
    plan.keyPoints.push_back({"RP" + std::to_string(k + 1), std::nullopt, "", std::nullopt, RadiusPoint(plan.arcs[k])});
  return plan;
}

PlanDrawing CompoundCurveDrawing(const CompoundCurvePlan& plan, const CompoundCurve& s,
                                 const std::vector<double>& arcOffsets, bool placed,
                                 const std::vector<std::vector<double>>& arcStations) {
  using Reach = PlanDrawing::Reach;
  const Units u = s.units;
  PlanDrawing d;
  d.units = u;
  d.title = "Compound curve";
  d.turn = plan.tangents.begin.turn;
  const TangentPoints& t = plan.tangents;
  d.tangents = {{t.begin.point, t.pi, t.end.point}};
  const int arcCount = (int)plan.arcs.size();
  const std::vector<std::string> pccs = PccNames(arcCount);
  d.keyPoints = {{"PC", FormatStation(s.pcStation, u), t.begin.point, t.begin.azimuth + 180.0L, Reach::OnAlignment},
                 {"PI", FormatStation(s.piStation, u), t.pi, PiLabelAzimuth(t), Reach::MayBeFar},
                 {"PT", FormatStation(s.ptStation, u), t.end.point, t.end.azimuth, Reach::OnAlignment}};
  std::vector<std::string> stations = {"PC " + FormatStation(s.pcStation, u), "PI " + FormatStation(s.piStation, u)};
  for (int k = 0; k < arcCount; ++k) {
    const ArcPlan& arc = plan.arcs[k];
    // Each arc's elements as its own table has them.
    const CurveElements e = ElementsOf((double)arc.radius, plan.deltas[k], s.degreeDefinition);
    d.centreLine.push_back(ArcLine(arc, plan.deltas[k], 0.0));
    const double offset = (std::size_t)k < arcOffsets.size() ? arcOffsets[(std::size_t)k] : 0.0;
    for (const StakedLine& line : StakedLines(offset, 0.0))
      if (line.offset != 0.0) d.offsetLines.push_back({ArcLine(arc, plan.deltas[k], line.offset), OffsetTag(line.offset)});
    const std::vector<double> staked =
        (std::size_t)k < arcStations.size() ? arcStations[(std::size_t)k] : std::vector<double>{};
    AddArcTicks(d, arc, plan.startStations[k], e.degreeOfCurve, plan.startStations[k], plan.endStations[k], staked);
    const PlanPoint radiusPoint = RadiusPoint(arc);
    const std::string number = std::to_string(k + 1);
    if (k > 0) {
      // A PCC's label outside the turn, square to the curve there.
      d.keyPoints.push_back({pccs[k - 1], FormatStation(plan.startStations[k], u), arc.start.point,
                             AzimuthBetween(radiusPoint, arc.start.point), Reach::OnAlignment});
      stations.push_back(pccs[k - 1] + " " + FormatStation(plan.startStations[k], u));
    }
    d.keyPoints.push_back(
        {"RP" + number, "", radiusPoint, AzimuthBetween(arc.start.point, radiusPoint), Reach::RadiusPoint});
    d.elementColumns.push_back({LengthText("R" + number, (double)arc.radius, u),
                                "\u0394" + number + " = " + DrawingAngle(plan.deltas[k]),
                                LengthText("T" + number, e.tangent, u), LengthText("L" + number, e.lengthOfCurve, u)});
  }
  stations.push_back("PT " + FormatStation(s.ptStation, u));
  d.elementColumns.push_back({LengthText("T PC-PI", s.tangentPcPi, u), LengthText("T PI-PT", s.tangentPiPt, u)});
  d.elementColumns.push_back(stations);
  std::vector<std::string> where = PlacementLines("PC", t.begin, placed, u);
  if (std::any_of(arcOffsets.begin(), arcOffsets.end(), [](double offset) { return offset != 0.0; }))
    where.push_back(OffsetLinesText(arcOffsets, u));
  d.elementColumns.push_back(where);
  return d;
}
