#include "alignment/pi_curve.h"

#include <cmath>

#include "alignment/clothoid.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"

namespace {

std::string Feet(long double v) { return FormatReal((double)v, 0, 3); }

// The spiral from a tangent to radius R over Ls: θs = Ls / 2R, its end by the
// clothoid to full precision, the circle's shift p and the distance k from
// the TS to the shifted PC, and its long and short tangents.
SpiralSide SpiralOf(long double ls, long double radius) {
  SpiralSide side;
  side.length = ls;
  if (ls <= 0.0L) return side;
  const long double theta = ls / (2.0L * radius);
  side.theta = theta * RadToDeg;
  const ClothoidOffsets end = ClothoidAt(0.0L, 1.0L / (radius * ls), ls);
  side.x = end.x;
  side.y = end.y;
  side.p = end.y - radius * (1.0L - std::cos(theta));
  side.k = end.x - radius * std::sin(theta);
  side.longTangent = end.x - end.y / std::tan(theta);
  side.shortTangent = end.y / std::sin(theta);
  return side;
}

CurveSolution Refused(std::string why) {
  CurveSolution s;
  s.refusal = std::move(why);
  return s;
}

}  // namespace

CurveSolution SolvePiCurve(const PiRow& row, long double azimuthIn, long double azimuthOut) {
  const std::string pi = "PI " + row.name;
  long double delta = std::remainder(azimuthOut - azimuthIn, 2.0L * Pi);
  if (std::fabs(delta) >= Pi - 1e-12L)
    return Refused(pi + ": the alignment turns back on itself there (the tangents deflect 180 degrees)");
  if (!std::isfinite(row.radius) || !std::isfinite(row.spiralIn) || !std::isfinite(row.spiralOut))
    return Refused(pi + ": the radius and spiral lengths must be numbers");
  if (row.radius < 0.0L) return Refused(pi + ": the radius " + Feet(row.radius) + " must be above 0 (0 for no curve)");
  if (row.spiralIn < 0.0L || row.spiralOut < 0.0L) return Refused(pi + ": a spiral length cannot be negative");
  if (row.radius == 0.0L && (row.spiralIn > 0.0L || row.spiralOut > 0.0L))
    return Refused(pi + ": spirals need a curve: the radius must be above 0");

  CurveSolution s;
  s.ok = true;
  PiCurve& c = s.curve;
  c.name = row.name;
  c.pi = {row.north, row.east};
  c.turn = delta < 0.0L ? Turn::Left : Turn::Right;
  delta = std::fabs(delta);
  c.delta = delta * RadToDeg;
  // An angle point, or a curve between tangents that do not deflect.
  if (row.radius == 0.0L || (delta == 0.0L && row.spiralIn == 0.0L && row.spiralOut == 0.0L)) return s;
  const std::string why = SolveCurveElements(c, row.radius, delta, row.spiralIn, row.spiralOut);
  if (!why.empty()) return Refused(pi + ": " + why);
  return s;
}

std::string SolveCurveElements(PiCurve& c, long double r, long double delta, long double spiralIn,
                               long double spiralOut) {
  c.curve = true;
  c.radius = r;
  c.delta = delta * RadToDeg;
  c.degreeOfCurve = ArcDefinitionConstant / r;
  // The spirals' turning, θs = Ls / 2R each, is checked before their
  // coordinates are worked out: a spiral turning thousands of radians is
  // refused, not laid.
  long double circular = delta - (spiralIn + spiralOut) / (2.0L * r);
  // Spirals meant to meet may miss Δ by a rounding.
  if (circular < 0.0L && -circular <= 1e-12L * delta) circular = 0.0L;
  if (circular < 0.0L)
    return "the spirals turn " + FormatReal((double)((spiralIn + spiralOut) / (2.0L * r) * RadToDeg), 0, 6) +
           " degrees, more than the deflection of " + FormatReal((double)c.delta, 0, 6) +
           " degrees: shorten the spirals or enlarge the radius";
  c.in = SpiralOf(spiralIn, r);
  c.out = SpiralOf(spiralOut, r);
  c.circularDelta = circular * RadToDeg;
  c.circularLength = r * circular;
  // Each tangent: (R + p) tan(Δ/2) + k of its own side, and the difference
  // of the shifts over sin Δ, which unequal spirals add to one tangent and
  // take from the other. With equal spirals both are (R + p) tan(Δ/2) + k.
  const long double halfTan = std::tan(0.5L * delta);
  const long double skew = c.in.p == c.out.p ? 0.0L : (c.out.p - c.in.p) / std::sin(delta);
  c.tangentIn = (r + c.in.p) * halfTan + c.in.k + skew;
  c.tangentOut = (r + c.out.p) * halfTan + c.out.k - skew;
  c.in.tangent = c.tangentIn;
  c.out.tangent = c.tangentOut;
  // The radius point lies k1 ahead of the TS and R + p1 square to the back
  // tangent; E is its distance from the PI less R.
  c.external = std::hypot(c.in.k - c.tangentIn, r + c.in.p) - r;
  c.middleOrdinate = r * (1.0L - std::cos(0.5L * circular));
  c.longChord = 2.0L * r * std::sin(0.5L * circular);
  if (!std::isfinite(c.tangentIn) || !std::isfinite(c.tangentOut) || !std::isfinite(c.external))
    return "the curve's tangents are too long to work out";
  return {};
}
