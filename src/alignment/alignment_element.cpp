#include "alignment/alignment_element.h"

#include <algorithm>
#include <cmath>

#include "alignment/clothoid.h"

namespace {

struct Unit {
  long double n = 1.0L, e = 0.0L;
};
// In double: long double sines reduce every argument the slow way, and a
// direction good to 1e-16 moves a point a million feet off by 1e-10 ft.
Unit Direction(long double azimuth) {
  const double a = (double)azimuth;
  return {std::cos(a), std::sin(a)};
}
// Square to a direction, to its right.
Unit RightOf(const Unit& t) { return {-t.e, t.n}; }

long double CurvatureOfRadius(long double radius, Turn turn) {
  return radius == 0.0L ? 0.0L : (long double)(int)turn / radius;
}

// (p - q) . u
long double Dot(const PlanPoint& p, const PlanPoint& q, const Unit& u) {
  return (p.north - q.north) * u.n + (p.east - q.east) * u.e;
}

Unit UnitOf(const ElementFrame& f) { return {f.north, f.east}; }

// The projection of p on the element at s, where the element passes c
// running along t.
Projection FootFrom(const Element& e, const PlanPoint& p, long double s, const PlanPoint& c, const Unit& t) {
  Projection r;
  r.s = s;
  r.foot = c;
  r.offset = Dot(p, c, RightOf(t));
  const long double dn = p.north - c.north, de = p.east - c.east;
  r.distance = std::sqrt(dn * dn + de * de);
  if (s <= 0.0L) r.along = std::min(0.0L, Dot(p, c, t));
  if (s >= e.length) r.along = std::max(0.0L, Dot(p, c, t));
  return r;
}
Projection FootAt(const Element& e, const PlanPoint& p, long double s, const ElementFrame& f) {
  return FootFrom(e, p, s, f.point, UnitOf(f));
}
Projection Foot(const Element& e, const PlanPoint& p, long double s) {
  return FootFrom(e, p, s, ElementPoint(e, s), Direction(ElementAzimuth(e, s)));
}

Projection Nearer(const Projection& a, const Projection& b) { return b.distance < a.distance ? b : a; }

// A point of a curve and its direction there. The search for a foot reaches
// each point from the last by the short stretch between them: a few terms of
// the series, where summing it from the start would take them all.
struct CurvePoint {
  long double s;
  PlanPoint c;
  Unit t;
};
CurvePoint Reached(const Element& e, const CurvePoint& from, long double s) {
  if (s == from.s) return from;
  const long double rate = CurvatureRate(e);
  const ClothoidOffsets o = ClothoidAt(e.startCurvature + rate * from.s, rate, s - from.s);
  const Unit n = RightOf(from.t);
  return {s,
          {from.c.north + o.x * from.t.n + o.y * n.n, from.c.east + o.x * from.t.e + o.y * n.e},
          Direction(ElementAzimuth(e, s))};
}
Projection FootAt(const Element& e, const PlanPoint& p, const CurvePoint& at) { return FootFrom(e, p, at.s, at.c, at.t); }

// (p - C(s)) . T(s), positive while the foot lies further on, and its
// derivative -1 + k(s) (p - C(s)) . N(s), from one point of the curve.
struct SlopeAt {
  long double value, rate;
};
SlopeAt Slope(const Element& e, const PlanPoint& p, const CurvePoint& at) {
  const long double k = e.startCurvature + CurvatureRate(e) * at.s;
  return {Dot(p, at.c, at.t), -1.0L + k * Dot(p, at.c, RightOf(at.t))};
}

// The root of the slope between lo (positive) and hi (negative): Newton's
// steps from the chord's guess, bisecting whenever a step leaves the
// bracket, to 1e-12 of the element's length; each point reached from the
// one before, starting from.
CurvePoint SlopeRoot(const Element& e, const PlanPoint& p, long double lo, long double hi, long double fLo,
                     long double fHi, CurvePoint at) {
  const long double tolerance = 1e-12L * std::fmax(1.0L, e.length);
  long double s = lo + (hi - lo) * fLo / (fLo - fHi);
  for (int i = 0; i < 200 && hi - lo > tolerance; ++i) {
    at = Reached(e, at, s);
    const SlopeAt f = Slope(e, p, at);
    if (f.value > 0.0L) lo = s;
    else if (f.value < 0.0L) hi = s;
    else return at;
    long double next = f.rate < 0.0L ? s - f.value / f.rate : 0.5L * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5L * (lo + hi);
    if (std::fabs(next - s) <= tolerance) return Reached(e, at, next);
    s = next;
  }
  return Reached(e, at, s);
}

Projection OnSpiral(const Element& e, const ElementEnds& ends, const PlanPoint& p) {
  const long double kMax = std::fmax(std::fabs(e.startCurvature), std::fabs(e.endCurvature));
  const Projection first = FootAt(e, p, 0.0L, ends.start), last = FootAt(e, p, e.length, ends.end);
  Projection best = Nearer(first, last);
  const CurvePoint start{0.0L, ends.start.point, UnitOf(ends.start)};
  // No point of the spiral is further from p than the further end and the
  // most the spiral bows from its chord (k L^2 / 8 while it turns less than
  // a half circle). Nearer than every centre of curvature, the slope only
  // falls along the spiral: one root at most, bracketed by the ends.
  const long double turn = std::fabs(TurnOf(e));
  const long double reach = std::fmax(first.distance, last.distance) + kMax * e.length * e.length / 8.0L;
  if (turn < 3.0L && reach * kMax < 0.9L) {
    // The slope at each end is the signed distance along the tangent there.
    const long double f0 = Dot(p, first.foot, UnitOf(ends.start)), f1 = Dot(p, last.foot, UnitOf(ends.end));
    if (f0 > 0.0L && f1 < 0.0L) best = Nearer(best, FootAt(e, p, SlopeRoot(e, p, 0.0L, e.length, f0, f1, start)));
    return best;
  }
  // Otherwise every fall of the slope between close samples is a nearest
  // point of its own; the nearest of them wins.
  const int samples = 4 + (int)std::fmin(100000.0L, std::ceil(turn / 0.05L));
  CurvePoint at = start;
  long double previous = Slope(e, p, at).value;
  for (int i = 1; i <= samples; ++i) {
    const long double s0 = e.length * (i - 1) / samples, s1 = e.length * i / samples;
    const CurvePoint next = Reached(e, at, s1);
    const long double f = Slope(e, p, next).value;
    if (previous > 0.0L && f <= 0.0L)
      best = Nearer(best, FootAt(e, p, f == 0.0L ? next : SlopeRoot(e, p, s0, s1, previous, f, at)));
    previous = f;
    at = next;
  }
  return best;
}

Projection OnArc(const Element& e, const ElementEnds& ends, const PlanPoint& p) {
  const Unit toCentre = RightOf(UnitOf(ends.start));
  const long double r = 1.0L / e.startCurvature;
  const PlanPoint c{e.start.north + r * toCentre.n, e.start.east + r * toCentre.e};
  const long double dn = p.north - c.north, de = p.east - c.east;
  const Projection first = FootAt(e, p, 0.0L, ends.start), last = FootAt(e, p, e.length, ends.end);
  if (std::hypot(dn, de) == 0.0L) return first;
  // The angle swept from the start radius to p's, in the arc's turning sense.
  const long double sign = e.startCurvature > 0.0L ? 1.0L : -1.0L;
  const long double startAngle = std::atan2(e.start.east - c.east, e.start.north - c.north);
  long double swept = sign * (std::atan2(de, dn) - startAngle);
  swept = std::fmod(swept, 2.0L * 3.14159265358979323846L);
  if (swept < 0.0L) swept += 2.0L * 3.14159265358979323846L;
  const long double radius = 1.0L / std::fabs(e.startCurvature);
  const long double s = swept * radius;
  if (s <= e.length) return Nearer(Foot(e, p, s), Nearer(first, last));
  return Nearer(first, last);
}

}  // namespace

const char* ElementKindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Line: return "line";
    case ElementKind::Arc: return "arc";
    case ElementKind::Spiral: return "spiral";
  }
  return "";
}

Element MakeLine(const PlanPoint& start, long double azimuth, long double length) {
  return {ElementKind::Line, start, azimuth, length, 0.0L, 0.0L};
}

Element LineBetween(const PlanPoint& a, const PlanPoint& b) {
  return MakeLine(a, std::atan2(b.east - a.east, b.north - a.north), std::hypot(b.north - a.north, b.east - a.east));
}

Element MakeArc(const PlanPoint& start, long double azimuth, long double radius, long double length, Turn turn) {
  const long double k = CurvatureOfRadius(radius, turn);
  return {ElementKind::Arc, start, azimuth, length, k, k};
}

Element MakeSpiral(const PlanPoint& start, long double azimuth, long double length, long double startRadius,
                   long double endRadius, Turn turn) {
  return {ElementKind::Spiral, start, azimuth, length, CurvatureOfRadius(startRadius, turn),
          CurvatureOfRadius(endRadius, turn)};
}

long double CurvatureRate(const Element& e) {
  return e.length > 0.0L ? (e.endCurvature - e.startCurvature) / e.length : 0.0L;
}

long double TurnOf(const Element& e) { return 0.5L * (e.startCurvature + e.endCurvature) * e.length; }

PlanPoint CentreOf(const Element& e) {
  if (e.startCurvature == 0.0L) return e.start;
  const Unit n = RightOf(Direction(e.startAzimuth));
  const long double r = 1.0L / e.startCurvature;
  return {e.start.north + r * n.n, e.start.east + r * n.e};
}

long double SpiralParameter(const Element& e) {
  const long double change = std::fabs(e.endCurvature - e.startCurvature);
  return e.kind == ElementKind::Spiral && change > 0.0L ? std::sqrt(e.length / change) : 0.0L;
}

PlanPoint ElementPoint(const Element& e, long double s, long double offset) {
  long double x = s, y = 0.0L;
  if (e.kind == ElementKind::Arc && e.startCurvature != 0.0L) {
    // sin(ks)/k along, 2 sin^2(ks/2)/k across: no cancellation on flat arcs.
    const long double k = e.startCurvature, half = std::sin((double)(0.5L * k * s));
    x = std::sin((double)(k * s)) / k;
    y = 2.0L * half * half / k;
  } else if (e.kind == ElementKind::Spiral) {
    const ClothoidOffsets c = ClothoidAt(e.startCurvature, CurvatureRate(e), s);
    x = c.x, y = c.y;
  }
  const Unit t = Direction(e.startAzimuth), n = RightOf(t);
  PlanPoint p{e.start.north + x * t.n + y * n.n, e.start.east + x * t.e + y * n.e};
  if (offset != 0.0L) {
    const Unit there = RightOf(Direction(ElementAzimuth(e, s)));
    p.north += offset * there.n;
    p.east += offset * there.e;
  }
  return p;
}

long double ElementAzimuth(const Element& e, long double s) {
  return e.startAzimuth + e.startCurvature * s + 0.5L * CurvatureRate(e) * s * s;
}

ElementEnds EndsOf(const Element& e) {
  const long double endAzimuth = ElementEndAzimuth(e);
  const Unit t0 = Direction(e.startAzimuth), t1 = Direction(endAzimuth);
  return {{e.start, e.startAzimuth, (double)t0.n, (double)t0.e}, {ElementEnd(e), endAzimuth, (double)t1.n, (double)t1.e}};
}

Projection ProjectOnElement(const Element& e, const PlanPoint& p) { return ProjectOnElement(e, EndsOf(e), p); }

Projection ProjectOnElement(const Element& e, const ElementEnds& ends, const PlanPoint& p) {
  if (e.kind == ElementKind::Spiral) return OnSpiral(e, ends, p);
  if (e.kind == ElementKind::Arc && e.startCurvature != 0.0L) return OnArc(e, ends, p);
  // Along the start's direction: the point there is the start plus s of it,
  // as ElementPoint has it.
  const Unit t = UnitOf(ends.start);
  const long double s = std::fmin(e.length, std::fmax(0.0L, Dot(p, e.start, t)));
  if (s <= 0.0L) return FootAt(e, p, 0.0L, ends.start);
  if (s >= e.length) return FootAt(e, p, e.length, ends.end);
  return FootFrom(e, p, s, {e.start.north + s * t.n, e.start.east + s * t.e}, t);
}
