#include "horizontal/pair_solver.h"

#include <cmath>
#include <optional>
#include <utility>

#include "lines/message_catalogue.h"
#include "numbers/angles.h"

namespace {

using K = KnownElement;
namespace Msg = MessageName;

// The first value of every iteration, pi/4 in radians.
constexpr long double StartValue = 0.785398163397448310L;
constexpr float OneEighty = 180.0f;

PairSolution Solved(long double radius, double deltaDegrees) {
  return {SolverMessage::None, (double)radius, deltaDegrees};
}
PairSolution Refused(MessageCode code) { return {code, 0.0, 0.0}; }

// A delta held in radians goes back to degrees as it is stored.
double Degrees(double radians) { return (double)(radians * RadToDeg); }
double Radians(double degrees) { return (double)(degrees * DegToRad); }

// Half the central angle from the tangent: tan h = T / R.
double DeltaOfTangent(double tangent, double radius) {
  return (double)(2.0L * std::atan((long double)tangent / radius));
}
// Length of arc: L = pi R delta / 180.
double DeltaOfArc(double length, double radius) { return (double)(OneEighty * (long double)length / (Pi * radius)); }
// Long chord: LC = 2 R sin h.
double DeltaOfChord(double chord, double radius) { return (double)(2.0L * ArcSin((double)(chord / (2.0L * radius)))); }
// The central angle from 1 - cos h = 2 sin^2(h/2): through the sine of a
// quarter of it, which a flat curve's 1 - cos h would round away.
double DeltaOfVersine(long double versine) { return (double)(4.0L * std::asin(std::sqrt(versine / 2.0L))); }
// Middle ordinate: M = R (1 - cos h).
double DeltaOfMiddleOrdinate(double middle, double radius) {
  return DeltaOfVersine((long double)middle / radius);
}
// External: E = R (sec h - 1), so cos h = R / (R + E) and 1 - cos h = E / (R + E).
double DeltaOfExternal(double external, double radius) {
  return DeltaOfVersine((long double)external / ((long double)radius + external));
}

// A radius known, or fixed by the degree of curve, with the second element.
double KnownRadius(const SimpleCurve& v, K element) {
  return element == K::DegreeOfCurve ? (double)RadiusOfDegreeBy(v.degreeDefinition, v.degreeOfCurve) : v.radius;
}

PairSolution RadiusWithTangent(const SimpleCurve& v, K element) {
  double r = KnownRadius(v, element);
  return Solved(r, Degrees(DeltaOfTangent(v.tangent, r)));
}
PairSolution RadiusWithArc(const SimpleCurve& v, K element) {
  double r = KnownRadius(v, element);
  return Solved(r, DeltaOfArc(v.lengthOfCurve, r));
}
PairSolution RadiusWithChord(const SimpleCurve& v, K element) {
  double r = KnownRadius(v, element);
  // A chord of the diameter or more has no curve.
  if ((long double)v.longChord >= 2.0L * r) return Refused(Msg::ErrorInData);
  return Solved(r, Degrees(DeltaOfChord(v.longChord, r)));
}
PairSolution RadiusWithMiddleOrdinate(const SimpleCurve& v, K element) {
  double r = KnownRadius(v, element);
  if ((long double)v.middleOrdinate >= 2.0L * r) return Refused(Msg::ErrorInData);
  return Solved(r, Degrees(DeltaOfMiddleOrdinate(v.middleOrdinate, r)));
}
PairSolution DegreeWithExternal(const SimpleCurve& v) {
  double r = KnownRadius(v, K::DegreeOfCurve);
  return Solved(r, Degrees(DeltaOfExternal(v.external, r)));
}
PairSolution RadiusWithExternal(const SimpleCurve& v) {
  return Solved(v.radius, Degrees(DeltaOfExternal(v.external, v.radius)));
}

// Delta known: the radius from the other element.
PairSolution DeltaWithDegree(const SimpleCurve& v) { return Solved(RadiusOfDegreeBy(v.degreeDefinition, v.degreeOfCurve), v.delta); }
PairSolution DeltaWithRadius(const SimpleCurve& v) { return Solved(v.radius, v.delta); }
PairSolution DeltaWithTangent(const SimpleCurve& v) {
  double delta = Radians(v.delta);
  return Solved(v.tangent / (long double)Tan(delta / 2.0), Degrees(delta));
}
PairSolution DeltaWithArc(const SimpleCurve& v) {
  return Solved(OneEighty * (long double)v.lengthOfCurve / (Pi * v.delta), v.delta);
}
PairSolution DeltaWithChord(const SimpleCurve& v) {
  double delta = Radians(v.delta);
  return Solved(v.longChord / (2.0L * std::sin((long double)delta / 2.0L)), Degrees(delta));
}
// M = R (1 - cos h) = 2 R sin^2(h/2).
PairSolution DeltaWithMiddleOrdinate(const SimpleCurve& v) {
  double delta = Radians(v.delta);
  const long double quarter = std::sin((long double)delta / 4.0L);
  return Solved(v.middleOrdinate / (2.0L * quarter * quarter), Degrees(delta));
}
// E = R tan(delta/2) tan(delta/4).
PairSolution DeltaWithExternal(const SimpleCurve& v) {
  double delta = Radians(v.delta);
  return Solved(v.external / ((long double)Tan(delta / 2.0) * Tan(delta / 4.0)), Degrees(delta));
}

// The half angle h in (0, pi/2), a curve under a half turn, at which rise(h),
// a function that rises through zero there, crosses it; none when it never
// does. Bisection, so that no flat slope slows it and no steep one throws it
// out: it stops when no long double lies between the ends, the most a double
// result can use.
std::optional<long double> HalfAngleWhereZero(const std::function<long double(long double)>& rise) {
  long double low = 0.0L, high = HalfPi;
  for (;;) {
    const long double middle = low + (high - low) / 2.0L;
    if (!(middle > low && middle < high)) break;
    const long double value = rise(middle);
    if (std::isnan(value)) return std::nullopt;
    (value < 0.0L ? low : high) = middle;
  }
  if (!(high < HalfPi)) return std::nullopt;
  return high;
}

// Series of the small differences from 1 that the ratios of a flat curve
// (chord over arc, arc over two tangents) are made of, so that they keep
// their digits however small h is; the forms are exact past 0.1.
long double OneLessHOverTanH(long double h) {
  if (h >= 0.1L) return 1.0L - h * std::cos(h) / std::sin(h);
  const long double x = h * h;
  return x * (1.0L / 3 + x * (1.0L / 45 + x * (2.0L / 945 + x * (1.0L / 4725 + x * (2.0L / 93555 +
                                                                                     x * (1382.0L / 638512875))))));
}
long double OneLessSinHOverH(long double h) {
  if (h >= 0.1L) return 1.0L - std::sin(h) / h;
  const long double x = h * h;
  return x * (1.0L / 6 - x * (1.0L / 120 - x * (1.0L / 5040 - x * (1.0L / 362880 - x * (1.0L / 39916800 -
                                                                                          x / 6227020800.0L)))));
}

// The curve whose half angle solves the ratio, with the radius that follows.
PairSolution FromHalfAngle(std::optional<long double> half, const std::function<long double(long double)>& radiusOf) {
  if (!half) return Refused(Msg::ErrorInData);
  return Solved(radiusOf(*half), (double)(2.0L * *half * RadToDeg));
}

// L / 2T = h / tan h; written as 1 - h / tan h = (2T - L) / 2T.
PairSolution TangentWithArc(const SimpleCurve& v) {
  if (!(2.0L * v.tangent > v.lengthOfCurve)) return Refused(Msg::ArcNotUnderTwoTangents);
  const long double t = v.tangent, l = v.lengthOfCurve;
  const long double shortfall = (2.0L * t - l) / (2.0L * t);
  return FromHalfAngle(HalfAngleWhereZero([&](long double h) { return OneLessHOverTanH(h) - shortfall; }),
                       [&](long double h) { return l / (2.0L * h); });
}
// LC = 2T cos h, so 1 - cos h = (2T - LC) / 2T.
PairSolution TangentWithChord(const SimpleCurve& v) {
  if (!(2.0L * v.tangent > v.longChord)) return Refused(Msg::ChordNotUnderTwoTangents);
  const long double t = v.tangent;
  double delta = DeltaOfVersine((2.0L * t - v.longChord) / (2.0L * t));
  return Solved(v.tangent / (long double)Tan(delta / 2.0), Degrees(delta));
}
// E / T = tan(delta/4).
PairSolution TangentWithExternal(const SimpleCurve& v) {
  long double quarter = 4.0L * std::atan((long double)v.external / v.tangent);
  if (!(std::fabs(quarter) < Pi)) return Refused(Msg::TangentExternal);
  double delta = (double)quarter;
  return Solved(v.tangent / (long double)Tan(delta / 2.0), Degrees(delta));
}
// LC / L = sin h / h; written as 1 - sin h / h = (L - LC) / L.
PairSolution ArcWithChord(const SimpleCurve& v) {
  if (!(v.lengthOfCurve > v.longChord)) return Refused(Msg::ChordNotUnderArc);
  const long double l = v.lengthOfCurve, c = v.longChord;
  const long double shortfall = (l - c) / l;
  return FromHalfAngle(HalfAngleWhereZero([&](long double h) { return OneLessSinHOverH(h) - shortfall; }),
                       [&](long double h) { return l / (2.0L * h); });
}
// M / L = (1 - cos h) / 2h = sin^2(h/2) / h.
PairSolution ArcWithMiddleOrdinate(const SimpleCurve& v) {
  if (!((long double)v.lengthOfCurve / Pi > v.middleOrdinate)) return Refused(Msg::MiddleOrdinateNotUnderArc);
  const long double l = v.lengthOfCurve, m = v.middleOrdinate;
  return FromHalfAngle(HalfAngleWhereZero([&](long double h) {
                         const long double s = std::sin(h / 2.0L);
                         return s * s / h - m / l;
                       }),
                       [&](long double h) { return l / (2.0L * h); });
}
// E / L = (sec h - 1) / 2h = sin^2(h/2) / (h cos h).
PairSolution ArcWithExternal(const SimpleCurve& v) {
  const long double l = v.lengthOfCurve, e = v.external;
  return FromHalfAngle(HalfAngleWhereZero([&](long double h) {
                         const long double s = std::sin(h / 2.0L);
                         return s * s / (h * std::cos(h)) - e / l;
                       }),
                       [&](long double h) { return l / (2.0L * h); });
}
// The chord and its middle ordinate fix the circle. An ordinate of half the
// chord or more puts the arc on the far side of the centre, a half turn or
// more, which the arc sine below would fold back to the short arc.
PairSolution ChordWithMiddleOrdinate(const SimpleCurve& v) {
  const long double m = v.middleOrdinate, c = v.longChord;
  if (!(m < c / 2.0L)) return Refused(Msg::ErrorInData);
  double r = (double)((m * m + c * c / 4.0L) / (2.0L * m));
  // The ordinate over the half chord is tan(delta/4), exact where the arc
  // sine of a chord near the diameter is not.
  return Solved(r, Degrees((double)(4.0L * std::atan(2.0L * m / c))));
}
// E / LC = (sec h - 1) / (2 sin h) = tan(h/2) / (2 cos h).
PairSolution ChordWithExternal(const SimpleCurve& v) {
  const long double c = v.longChord, e = v.external;
  return FromHalfAngle(
      HalfAngleWhereZero([&](long double h) { return std::tan(h / 2.0L) / (2.0L * std::cos(h)) - e / c; }),
      [&](long double h) { return c / (2.0L * std::sin(h)); });
}
// M / E = cos h, so 1 - cos h = (E - M) / E and R = M / (1 - cos h).
PairSolution MiddleOrdinateWithExternal(const SimpleCurve& v) {
  if (!(v.middleOrdinate < v.external)) return Refused(Msg::MiddleOrdinateNotUnderExternal);
  const long double m = v.middleOrdinate, e = v.external;
  return Solved(m * e / (e - m), Degrees(DeltaOfVersine((e - m) / e)));
}

struct PairRow {
  K first;  // the earlier of the two in menu order
  K second;
  PairSolution (*solve)(const SimpleCurve&);
};

constexpr PairRow pairs[] = {
    {K::Delta, K::DegreeOfCurve, DeltaWithDegree},
    {K::Delta, K::Radius, DeltaWithRadius},
    {K::Delta, K::Tangent, DeltaWithTangent},
    {K::Delta, K::LengthOfArc, DeltaWithArc},
    {K::Delta, K::LongChord, DeltaWithChord},
    {K::Delta, K::MiddleOrdinate, DeltaWithMiddleOrdinate},
    {K::Delta, K::External, DeltaWithExternal},
    {K::DegreeOfCurve, K::Tangent, [](const SimpleCurve& v) { return RadiusWithTangent(v, K::DegreeOfCurve); }},
    {K::DegreeOfCurve, K::LengthOfArc, [](const SimpleCurve& v) { return RadiusWithArc(v, K::DegreeOfCurve); }},
    {K::DegreeOfCurve, K::LongChord, [](const SimpleCurve& v) { return RadiusWithChord(v, K::DegreeOfCurve); }},
    {K::DegreeOfCurve, K::MiddleOrdinate,
     [](const SimpleCurve& v) { return RadiusWithMiddleOrdinate(v, K::DegreeOfCurve); }},
    {K::DegreeOfCurve, K::External, DegreeWithExternal},
    {K::Radius, K::Tangent, [](const SimpleCurve& v) { return RadiusWithTangent(v, K::Radius); }},
    {K::Radius, K::LengthOfArc, [](const SimpleCurve& v) { return RadiusWithArc(v, K::Radius); }},
    {K::Radius, K::LongChord, [](const SimpleCurve& v) { return RadiusWithChord(v, K::Radius); }},
    {K::Radius, K::MiddleOrdinate, [](const SimpleCurve& v) { return RadiusWithMiddleOrdinate(v, K::Radius); }},
    {K::Radius, K::External, RadiusWithExternal},
    {K::Tangent, K::LengthOfArc, TangentWithArc},
    {K::Tangent, K::LongChord, TangentWithChord},
    {K::Tangent, K::External, TangentWithExternal},
    {K::LengthOfArc, K::LongChord, ArcWithChord},
    {K::LengthOfArc, K::MiddleOrdinate, ArcWithMiddleOrdinate},
    {K::LengthOfArc, K::External, ArcWithExternal},
    {K::LongChord, K::MiddleOrdinate, ChordWithMiddleOrdinate},
    {K::LongChord, K::External, ChordWithExternal},
    {K::MiddleOrdinate, K::External, MiddleOrdinateWithExternal},
};

// Whatever the formulas gave, only a real curve goes on: a central angle of
// a half turn or more has no PI in front of its PC (its tangent would come
// out negative), as the angle entry already refuses for a typed delta.
PairSolution Checked(PairSolution solution, MessageCode failure) {
  if (solution.failure != SolverMessage::None) return solution;
  if (!std::isfinite(solution.radius) || !std::isfinite(solution.delta) || !(solution.radius > 0.0) ||
      !(solution.delta > 0.0) || !(solution.delta < 180.0))
    return Refused(failure);
  return solution;
}

// Whether the solved curve passes through the point x back from the PI along
// the tangent and y square to it, between its PC and PT. The circle touches
// the tangent at the PC, T back from the PI, so the point lies at the central
// angle atan2(T - x, R - y) from the PC. Rounding may move it a millionth of
// the radius off the circle and a millionth of delta past either end.
bool PassesThroughPoint(const PairSolution& solution, long double x, long double y) {
  constexpr long double Slack = 1e-6L;
  const long double r = solution.radius;
  const long double delta = solution.delta * DegToRad;
  const long double along = r * std::tan(delta / 2.0L) - x, across = r - y;
  const long double angle = std::atan2(along, across);
  return std::fabs(std::hypot(along, across) - r) <= Slack * r && angle >= -Slack * delta &&
         angle <= delta + Slack * delta;
}

// The formulas give a circle for nearly any point; only an arc through it
// from the PC to the PT answers.
PairSolution ThroughPoint(PairSolution solution, long double x, long double y) {
  if (solution.failure != SolverMessage::None) return solution;
  if (!PassesThroughPoint(solution, x, y)) return Refused(Msg::ErrorInData);
  return solution;
}

}  // namespace

FixedPointOutcome FixedPointDelta(const std::function<long double(double)>& update, long double tolerance) {
  long double next = StartValue;
  for (int round = 0; round < FixedPointRoundLimit; ++round) {
    double delta = (double)next;
    next = update(delta);
    if (!std::isfinite(next)) return {false, delta};
    if (std::fabs(delta - next) < tolerance) return {true, delta};
  }
  return {false, (double)next};
}

PairSolution SolvePair(KnownElement first, KnownElement second, const SimpleCurve& known) {
  if (second < first) std::swap(first, second);
  for (const PairRow& row : pairs)
    if (row.first == first && row.second == second) return Checked(row.solve(known), Msg::ErrorInData);
  return Refused(Msg::ErrorInData);
}

PairSolution SolvePointAndElement(KnownElement second, const SimpleCurve& known) {
  const long double x = known.pointDistanceFromPi;
  const long double y = known.pointOffsetFromTangent;
  PairSolution solution;
  switch (second) {
    case K::Delta: {
      double delta = Radians(known.delta);
      const long double half = delta / 2.0L;
      // The triangle PI, point, centre: alpha at the PI between the tangent
      // and the point, beta at the PI toward the centre, gamma at the point,
      // epsilon at the centre; then the law of sines.
      long double alpha = std::atan(y / x);
      long double s = std::sqrt(x * x + y * y);
      long double beta = HalfPi - half - alpha;
      long double ratio = std::sin(beta) / std::cos(half);
      if (!(std::fabs(ratio) < 1.0L)) return Refused(Msg::ErrorInData);
      long double gamma = Pi - ArcSin((double)ratio);
      long double epsilon = Pi - beta - gamma;
      long double radius = std::sin(gamma) * std::cos(half) * s / std::sin(epsilon);
      // With the point near the line from the PI to the centre, epsilon is a
      // difference of nearly equal angles and keeps no digits; the law of
      // cosines in the same triangle (PI to centre R / cos h) stays exact.
      if (std::fabs(epsilon) < 1e-9L) {
        long double sinHalf = std::sin(half), cosBeta = std::cos(beta);
        radius = s * std::cos(half) * (cosBeta + std::sqrt(cosBeta * cosBeta - sinHalf * sinHalf)) / (sinHalf * sinHalf);
      }
      solution = Solved(radius, Degrees(delta));
      return ThroughPoint(Checked(solution, Msg::ErrorInData), x, y);
    }
    case K::DegreeOfCurve:
    case K::Radius: {
      const MessageCode failure = second == K::Radius ? Msg::ErrorInDataRadius : Msg::ErrorInData;
      const long double r = second == K::Radius ? (long double)known.radius
                                                : (long double)(double)RadiusOfDegreeBy(known.degreeDefinition, known.degreeOfCurve);
      // The point lies on the circle: no curve when it is beyond the diameter.
      if (y > 2.0L * r) return Refused(failure);
      double tangent = (double)(x + std::sqrt(r * r - (r - y) * (r - y)));
      solution = Solved(r, Degrees(DeltaOfTangent(tangent, (double)r)));
      return ThroughPoint(Checked(solution, failure), x, y);
    }
    case K::Tangent: {
      const long double t = known.tangent;
      double r = (double)((y * y + (t - x) * (t - x)) / (2.0L * y));
      solution = Solved(r, Degrees(DeltaOfTangent(known.tangent, r)));
      return ThroughPoint(Checked(solution, Msg::ErrorInData), x, y);
    }
    default:
      return Refused(Msg::ErrorInData);
  }
}
