#include "alignment/alignment.h"

#include <algorithm>
#include <cmath>

#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"

namespace {

std::string Feet(long double v) { return FormatReal((double)v, 0, 4); }

std::string PiLabel(const std::vector<PiRow>& pis, std::size_t i) {
  if (i == 0) return "POB " + pis[i].name;
  if (i + 1 == pis.size()) return "POE " + pis[i].name;
  return "PI " + pis[i].name;
}

long double Slack(long double length) { return 1e-9L * std::fmax(1.0L, length); }

// The name of the point where one element meets the next.
std::string JointName(const Element& before, const Element& after) {
  using K = ElementKind;
  if (before.kind == K::Line && after.kind == K::Line) return "PI";
  if (before.kind == K::Line) return after.kind == K::Arc ? "PC" : "TS";
  if (after.kind == K::Line) return before.kind == K::Arc ? "PT" : "ST";
  if (before.kind == K::Spiral && after.kind == K::Arc) return "SC";
  if (before.kind == K::Arc && after.kind == K::Spiral) return "CS";
  if (before.kind == K::Arc) return (before.endCurvature > 0.0L) == (after.startCurvature > 0.0L) ? "PCC" : "PRC";
  return "SS";
}

// Everything after the elements are laid: distances, stationing and index.
Built<Alignment> Finish(Alignment a, double startStation, const std::vector<StationEquation>& equations,
                        Units units) {
  long double at = 0.0L;
  for (const Element& e : a.elements) {
    a.startDistance.push_back(at);
    at += e.length;
  }
  a.length = at;
  const Built<Stationing> stationing = MakeStationing(startStation, equations, a.length, units);
  if (!stationing.ok()) return Built<Alignment>::Refused(stationing.refusal);
  a.stationing = *stationing;
  a.index = BuildElementIndex(a.elements);
  return Built<Alignment>::Of(std::move(a));
}

}  // namespace

Built<Alignment> BuildFromPis(const std::vector<PiRow>& pis, double startStation,
                              const std::vector<StationEquation>& equations, Units units) {
  using R = Built<Alignment>;
  if (pis.size() < 2) return R::Refused("an alignment needs at least two points, its POB and its POE");
  for (std::size_t i = 0; i < pis.size(); ++i)
    if (!std::isfinite(pis[i].north) || !std::isfinite(pis[i].east))
      return R::Refused(PiLabel(pis, i) + ": the coordinates must be numbers");
  const std::size_t n = pis.size();
  std::vector<long double> legAzimuth(n - 1), legLength(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const long double dn = pis[i + 1].north - pis[i].north, de = pis[i + 1].east - pis[i].east;
    legLength[i] = std::hypot(dn, de);
    legAzimuth[i] = std::atan2(de, dn);
    if (legLength[i] <= Slack(std::fmax(std::fabs(pis[i].north), std::fabs(pis[i].east))) * 1e-3L)
      return R::Refused(PiLabel(pis, i) + " and " + PiLabel(pis, i + 1) + " are at the same point");
  }

  Alignment a;
  for (std::size_t i : {std::size_t{0}, n - 1})
    if (pis[i].radius != 0.0L || pis[i].spiralIn != 0.0L || pis[i].spiralOut != 0.0L)
      a.warnings.push_back(PiLabel(pis, i) + ": an end of the alignment has no curve; its radius and spirals are not used");
  // Each PI's curve, then the tangents between them.
  std::vector<PiCurve> curves;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const CurveSolution s = SolvePiCurve(pis[i], legAzimuth[i - 1], legAzimuth[i]);
    if (!s.ok) return R::Refused(s.refusal);
    curves.push_back(s.curve);
  }
  auto aheadTangent = [&](std::size_t i) { return i == 0 || i + 1 == n ? 0.0L : curves[i - 1].tangentOut; };
  auto backTangent = [&](std::size_t i) { return i == 0 || i + 1 == n ? 0.0L : curves[i - 1].tangentIn; };
  std::vector<long double> between(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    between[i] = legLength[i] - aheadTangent(i) - backTangent(i + 1);
    if (between[i] >= -Slack(legLength[i])) continue;
    const auto length = [&](long double v) {
      return FormatReal((double)v, 0, LengthPlaces(units, 4)) + " " + UnitsShortName(units);
    };
    const std::string overlap = length(-between[i]);
    if (i == 0)
      return R::Refused("the curve at " + PiLabel(pis, 1) + " would begin " + overlap + " before " + PiLabel(pis, 0) +
                        " (its back tangent is " + length(backTangent(1)) + ", the leg " + length(legLength[0]) + ")");
    if (i + 2 == n)
      return R::Refused("the curve at " + PiLabel(pis, i) + " would end " + overlap + " past " + PiLabel(pis, i + 1) +
                        " (its ahead tangent is " + length(aheadTangent(i)) + ", the leg " + length(legLength[i]) + ")");
    return R::Refused("the curves at " + PiLabel(pis, i) + " and " + PiLabel(pis, i + 1) + " overlap by " + overlap +
                      ": their tangents (" + FormatReal((double)aheadTangent(i), 0, LengthPlaces(units, 4)) + " and " +
                      length(backTangent(i + 1)) + ") are longer than the " + length(legLength[i]) +
                      " between the PIs");
  }

  // Lay the elements: each leg's tangent from the previous curve's end, then
  // the curve at the PI that ends it.
  auto pointOf = [&](std::size_t i) { return PlanPoint{pis[i].north, pis[i].east}; };
  auto along = [&](std::size_t leg, const PlanPoint& from, long double distance) {
    return PlanPoint{from.north + distance * std::cos(legAzimuth[leg]), from.east + distance * std::sin(legAzimuth[leg])};
  };
  long double at = 0.0L;
  auto add = [&](const Element& e) {
    a.elements.push_back(e);
    at += e.length;
  };
  auto key = [&](const std::string& name, const std::string& pi, const PlanPoint& p) {
    a.keyPoints.push_back({name, pi, at, p, true});
  };
  key("POB", "", pointOf(0));
  for (std::size_t leg = 0; leg + 1 < n; ++leg) {
    const PlanPoint legStart = along(leg, pointOf(leg), aheadTangent(leg));
    if (between[leg] > 0.0L) add(MakeLine(legStart, legAzimuth[leg], between[leg]));
    if (leg + 2 == n) break;
    PiCurve c = curves[leg];
    if (!c.curve) {
      key("PI", c.name, c.pi);
      a.piPoints.push_back(a.keyPoints.back());
      c.beginDistance = c.endDistance = at;
      a.curves.push_back(c);
      continue;
    }
    const std::string& pi = c.name;
    const long double sign = (long double)(int)c.turn;
    const long double r = c.radius;
    c.beginDistance = at;
    PlanPoint p = along(leg, c.pi, -c.tangentIn);
    long double az = legAzimuth[leg];
    key(c.in.length > 0.0L ? "TS" : "PC", pi, p);
    a.piPoints.push_back({"PI", pi, at + c.tangentIn, c.pi, false});
    if (c.in.length > 0.0L) {
      add(MakeSpiral(p, az, c.in.length, 0.0L, r, c.turn));
      p = ElementEnd(a.elements.back());
      az += sign * c.in.theta * DegToRad;
      key("SC", pi, p);
    }
    if (c.circularLength > 0.0L) {
      add(MakeArc(p, az, r, c.circularLength, c.turn));
      p = ElementEnd(a.elements.back());
      az += sign * c.circularDelta * DegToRad;
    }
    if (c.out.length > 0.0L) {
      key("CS", pi, p);
      add(MakeSpiral(p, az, c.out.length, r, 0.0L, c.turn));
    }
    key(c.out.length > 0.0L ? "ST" : "PT", pi, along(leg + 1, c.pi, c.tangentOut));
    c.endDistance = at;
    a.curves.push_back(c);
  }
  key("POE", "", pointOf(n - 1));
  return Finish(std::move(a), startStation, equations, units);
}

Built<Alignment> BuildFromElements(const std::vector<Element>& elements, double startStation,
                                   const std::vector<StationEquation>& equations, Units units) {
  using R = Built<Alignment>;
  if (elements.empty()) return R::Refused("an alignment needs at least one element");
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    const std::string which = "element " + std::to_string(i + 1) + " (" + ElementKindName(e.kind) + ")";
    if (!std::isfinite(e.start.north) || !std::isfinite(e.start.east) || !std::isfinite(e.startAzimuth) ||
        !std::isfinite(e.length) || !std::isfinite(e.startCurvature) || !std::isfinite(e.endCurvature))
      return R::Refused(which + ": its values must be numbers");
    if (e.length <= 0.0L) return R::Refused(which + ": its length must be above 0");
    if (e.kind == ElementKind::Arc && (e.startCurvature == 0.0L || e.startCurvature != e.endCurvature))
      return R::Refused(which + ": an arc needs one radius above 0");
    if (e.kind == ElementKind::Line && (e.startCurvature != 0.0L || e.endCurvature != 0.0L))
      return R::Refused(which + ": a line has no curvature");
    if (e.kind == ElementKind::Spiral && std::fabs(TurnOf(e)) > 2.0L * Pi)
      return R::Refused(which + ": a spiral turning more than a full circle is no road's");
    const PlanPoint end = ElementEnd(e);
    if (!std::isfinite(end.north) || !std::isfinite(end.east) || !std::isfinite(ElementEndAzimuth(e)))
      return R::Refused(which + ": its end lies past any coordinate a number holds");
  }
  Alignment a;
  a.elements = elements;
  Built<Alignment> built = Finish(std::move(a), startStation, equations, units);
  if (!built.ok()) return built;
  Alignment& done = *built.value;
  // Key points at the ends and every joint; warnings where neighbours do not
  // meet.
  done.keyPoints.push_back({"POB", "", 0.0L, done.elements.front().start, true});
  for (std::size_t i = 1; i < done.elements.size(); ++i) {
    const Element& before = done.elements[i - 1];
    const Element& after = done.elements[i];
    const long double at = done.startDistance[i];
    const std::string station = StationRefText(done.stationing, StationAt(done.stationing, at), units);
    const PlanPoint end = ElementEnd(before);
    const long double gap = std::hypot(after.start.north - end.north, after.start.east - end.east);
    const long double kink = std::fabs(std::remainder(ElementEndAzimuth(before) - after.startAzimuth, 2.0L * Pi));
    const std::string between = "between element " + std::to_string(i) + " (" + ElementKindName(before.kind) +
                                ") and element " + std::to_string(i + 1) + " (" + ElementKindName(after.kind) +
                                ") at station " + station;
    if (gap > GapTolerance(units))
      done.warnings.push_back("a gap of " + Feet(gap) + " " + UnitsShortName(units) + " " + between);
    if (kink > KinkTolerance)
      done.warnings.push_back("a kink of " + FormatReal((double)(kink * RadToDeg * 3600.0L), 0, 1) +
                              " seconds of arc " + between);
    done.keyPoints.push_back({JointName(before, after), "", at, after.start, true});
  }
  done.keyPoints.push_back({"POE", "", done.length, ElementEnd(done.elements.back()), true});
  return built;
}

long double GapTolerance(Units units) { return 0.001L / MetresPer(units); }

int ElementAtDistance(const Alignment& a, long double distance) {
  const auto it = std::upper_bound(a.startDistance.begin(), a.startDistance.end(), distance);
  const int k = (int)(it - a.startDistance.begin()) - 1;
  return std::clamp(k, 0, (int)a.elements.size() - 1);
}

AlignmentPoint AtDistance(const Alignment& a, long double distance, long double offset) {
  AlignmentPoint r;
  distance = std::fmin(a.length, std::fmax(0.0L, distance));
  r.element = ElementAtDistance(a, distance);
  const Element& e = a.elements[r.element];
  const long double s = std::fmin(e.length, std::fmax(0.0L, distance - a.startDistance[r.element]));
  r.point = ElementPoint(e, s, offset);
  r.azimuth = FullCircle(ElementAzimuth(e, s) * RadToDeg);
  r.kind = e.kind;
  r.distance = distance;
  r.station = StationAt(a.stationing, distance);
  return r;
}

Built<AlignmentPoint> At(const Alignment& a, const StationRef& station, long double offset) {
  const Built<long double> distance = DistanceOfStation(a.stationing, station);
  if (!distance.ok()) return Built<AlignmentPoint>::Refused(distance.refusal);
  AlignmentPoint r = AtDistance(a, *distance, offset);
  // At an equation the back station names the end of the region before.
  if (std::fabs(r.station.station - station.station) > Slack(station.station) && r.station.region > 1)
    r.station.region -= 1;
  r.station.station = station.station;
  return Built<AlignmentPoint>::Of(r);
}

Located Locate(const Alignment& a, const PlanPoint& p) {
  Located r;
  const NearestElement nearest = FindNearestElement(a.index, a.elements, p);
  if (nearest.element < 0) return r;
  const Projection& pr = nearest.projection;
  r.element = nearest.element;
  r.kind = a.elements[r.element].kind;
  r.foot = pr.foot;
  r.offset = pr.offset;
  const long double tolerance = Slack(a.length);
  const bool first = r.element == 0, last = r.element + 1 == (int)a.elements.size();
  if (first && pr.s <= 0.0L && pr.along < -tolerance) {
    r.where = LocatedWhere::BeforeStart;
    r.distance = -pr.along;
    return r;
  }
  if (last && pr.s >= a.elements[r.element].length && pr.along > tolerance) {
    r.where = LocatedWhere::BeyondEnd;
    r.distance = pr.along;
    return r;
  }
  r.distance = a.startDistance[r.element] + pr.s;
  r.station = StationAt(a.stationing, r.distance);
  return r;
}

std::vector<KeyPoint> KeyPoints(const Alignment& a, bool withPis) {
  std::vector<KeyPoint> points = a.keyPoints;
  if (withPis)
    for (const KeyPoint& pi : a.piPoints)
      if (!pi.onCentreLine) points.push_back(pi);
  std::stable_sort(points.begin(), points.end(),
                   [](const KeyPoint& x, const KeyPoint& y) { return x.distance < y.distance; });
  return points;
}
