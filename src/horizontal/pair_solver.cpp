#include "horizontal/pair_solver.h"

#include <cmath>
#include <utility>

#include "lines/message_catalogue.h"
#include "numbers/angles.h"

namespace {

using K = KnownElement;
namespace Msg = MessageName;

// The first value of every iteration, pi/4 in radians.
constexpr long double StartValue = 0.785398163397448310L;
constexpr long double Tolerance = 1e-9L;
constexpr long double ArcChordTolerance = 1e-12L;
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
// Middle ordinate: M = R (1 - cos h).
double DeltaOfMiddleOrdinate(double middle, double radius) {
  return (double)(2.0L * ArcCos((double)(1.0L - middle / (long double)radius)));
}
// External: E = R (sec h - 1), so cos h = R / (R + E), written through the
// middle ordinate of that curve, R E / (R + E).
double DeltaOfExternal(double external, double radius) {
  long double r = radius;
  long double middle = r * external / (r + external);
  return (double)(2.0L * ArcCos((double)(1.0L - middle / r)));
}

// A radius known, or fixed by the degree of curve, with the second element.
double KnownRadius(const SimpleCurve& v, K element) {
  return element == K::DegreeOfCurve ? (double)RadiusOfDegree(v.degreeOfCurve) : v.radius;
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
// With the radius typed, the same relation as cos h = M / E, through the
// middle ordinate of that curve as stored.
PairSolution RadiusWithExternal(const SimpleCurve& v) {
  const long double r = v.radius;
  const double middle = (double)(r * v.external / (r + v.external));
  return Solved(r, Degrees((double)(2.0L * ArcCos((double)((long double)middle / v.external)))));
}

// Delta known: the radius from the other element.
PairSolution DeltaWithDegree(const SimpleCurve& v) { return Solved(RadiusOfDegree(v.degreeOfCurve), v.delta); }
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
PairSolution DeltaWithMiddleOrdinate(const SimpleCurve& v) {
  double delta = Radians(v.delta);
  return Solved(v.middleOrdinate / (1.0L - std::cos((long double)delta / 2.0L)), Degrees(delta));
}
// E = R tan(delta/2) tan(delta/4).
PairSolution DeltaWithExternal(const SimpleCurve& v) {
  double delta = Radians(v.delta);
  return Solved(v.external / ((long double)Tan(delta / 2.0) * Tan(delta / 4.0)), Degrees(delta));
}

// An iterated delta (radians) and the radius that follows from it.
PairSolution Iterated(const std::function<long double(double)>& update, long double tolerance,
                      const std::function<long double(double)>& radiusOf) {
  FixedPointOutcome outcome = FixedPointDelta(update, tolerance);
  if (!outcome.settled) return Refused(Msg::ErrorInData);
  return Solved(radiusOf(outcome.delta), Degrees(outcome.delta));
}

// L = delta T / tan h: delta <- 2 arctan(delta T / L).
PairSolution TangentWithArc(const SimpleCurve& v) {
  if (!(2.0L * v.tangent > v.lengthOfCurve)) return Refused(Msg::ArcNotUnderTwoTangents);
  const long double t = v.tangent, l = v.lengthOfCurve;
  return Iterated([&](double d) { return 2.0L * std::atan(d * t / l); }, Tolerance,
                  [&](double d) { return t / Tan(d / 2.0); });
}
// LC = 2 T cos h.
PairSolution TangentWithChord(const SimpleCurve& v) {
  if (!(2.0L * v.tangent > v.longChord)) return Refused(Msg::ChordNotUnderTwoTangents);
  double delta = (double)(2.0L * ArcCos((double)(v.longChord / (2.0L * v.tangent))));
  return Solved(v.tangent / (long double)Tan(delta / 2.0), Degrees(delta));
}
// E / T = tan(delta/4).
PairSolution TangentWithExternal(const SimpleCurve& v) {
  long double quarter = 4.0L * std::atan((long double)v.external / v.tangent);
  if (!(std::fabs(quarter) < Pi)) return Refused(Msg::TangentExternal);
  double delta = (double)quarter;
  return Solved(v.tangent / (long double)Tan(delta / 2.0), Degrees(delta));
}
// LC = 2 (L / delta) sin h: delta <- 2 L sin(delta/2) / LC.
PairSolution ArcWithChord(const SimpleCurve& v) {
  if (!(v.lengthOfCurve > v.longChord)) return Refused(Msg::ChordNotUnderArc);
  const long double l = v.lengthOfCurve, c = v.longChord;
  return Iterated([&](double d) { return 2.0L * l * std::sin((long double)d / 2.0L) / c; }, ArcChordTolerance,
                  [&](double d) { return c / (2.0L * std::sin((long double)d / 2.0L)); });
}
// M = (L / delta)(1 - cos h): delta <- 2 arccos(1 - M delta / L).
PairSolution ArcWithMiddleOrdinate(const SimpleCurve& v) {
  if (!((long double)v.lengthOfCurve / Pi > v.middleOrdinate)) return Refused(Msg::MiddleOrdinateNotUnderArc);
  const long double l = v.lengthOfCurve, m = v.middleOrdinate;
  return Iterated([&](double d) { return 2.0L * ArcCos((double)(1.0L - m * d / l)); }, Tolerance,
                  [&](double d) { return l / d; });
}
// E = (L / delta) tan(delta/2) tan(delta/4).
PairSolution ArcWithExternal(const SimpleCurve& v) {
  const long double l = v.lengthOfCurve, e = v.external;
  return Iterated([&](double d) { return 2.0L * std::atan(e * d / (l * Tan(d / 4.0))); }, Tolerance,
                  [&](double d) { return l / d; });
}
// The chord and its middle ordinate fix the circle. An ordinate of half the
// chord or more puts the arc on the far side of the centre, a half turn or
// more, which the arc sine below would fold back to the short arc.
PairSolution ChordWithMiddleOrdinate(const SimpleCurve& v) {
  const long double m = v.middleOrdinate, c = v.longChord;
  if (!(m < c / 2.0L)) return Refused(Msg::ErrorInData);
  double r = (double)((m * m + c * c / 4.0L) / (2.0L * m));
  return Solved(r, Degrees(DeltaOfChord(v.longChord, r)));
}
// E = (LC / (2 sin h)) tan(delta/2) tan(delta/4):
// delta <- 2 arctan(2 E sin(delta/2) / (LC tan(delta/4))).
PairSolution ChordWithExternal(const SimpleCurve& v) {
  const long double c = v.longChord, e = v.external;
  return Iterated(
      [&](double d) { return 2.0L * std::atan(2.0L * e * std::sin((long double)d / 2.0L) / (c * Tan(d / 4.0))); },
      Tolerance, [&](double d) { return c / (2.0L * std::sin((long double)d / 2.0L)); });
}
// M / E = cos h.
PairSolution MiddleOrdinateWithExternal(const SimpleCurve& v) {
  if (!(v.middleOrdinate < v.external)) return Refused(Msg::MiddleOrdinateNotUnderExternal);
  double delta = (double)(2.0L * ArcCos((double)((long double)v.middleOrdinate / v.external)));
  return Solved(v.middleOrdinate / (1.0L - std::cos((long double)delta / 2.0L)), Degrees(delta));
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
                                                : (long double)(double)RadiusOfDegree(known.degreeOfCurve);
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
