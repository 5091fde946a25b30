#include "spiral/spiral_geometry.h"

#include <cmath>

#include "alignment/clothoid.h"
#include "alignment/pi_curve.h"
#include "horizontal/arc_chords.h"
#include "numbers/angles.h"

namespace {

long double P(long double t, int n) { return Power((double)t, (double)n); }

// Offset of the shifted circular curve from the tangent.
double ShiftP(double ls, double t) {
  return (double)(ls * (t / 12.0L - P(t, 3) / 336.0L + P(t, 5) / 15840.0L - P(t, 7) / 1209600.0L +
                        P(t, 9) / 137894400.0L));
}

// From the TS to the PC of the shifted circular curve.
double ShiftK(double ls, double t) {
  return (double)(ls * (0.5L - P(t, 2) / 60.0L + P(t, 4) / 2160.0L - P(t, 6) / 131040.0L +
                        P(t, 8) / 12337920.0L));
}

bool AllFinite(const SpiralCurve& c) {
  const double values[] = {c.radius,      c.thetaSpiral,  c.deltaCircle,  c.circularLength, c.spiralP,
                           c.spiralK,     c.totalTangent, c.tsStation,    c.scStation,      c.csStation,
                           c.stStation,   c.spiralX,      c.spiralY,      c.longTangent,    c.shortTangent,
                           c.spiralChord, c.deltaRadians, c.thetaSpiralDegrees};
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

DmsAngle Dms(double degrees) {
  DmsAngle a;
  DecimalToDms(degrees, a.degrees, a.minutes, a.seconds);
  return a;
}

double ParameterOf(double length, double radius) { return (double)std::sqrt((long double)radius * length); }

SpiralSideValues SideOf(const SpiralSide& side, double radius) {
  SpiralSideValues v;
  v.length = (double)side.length;
  v.parameter = ParameterOf(v.length, radius);
  v.thetaDegrees = (double)side.theta;
  v.theta = (double)(side.theta / RadToDeg);
  v.thetaDms = Dms(v.thetaDegrees);
  v.x = (double)side.x;
  v.y = (double)side.y;
  v.p = (double)side.p;
  v.k = (double)side.k;
  v.longTangent = (double)side.longTangent;
  v.shortTangent = (double)side.shortTangent;
  v.chord = (double)std::hypot(side.x, side.y);
  v.tangent = (double)side.tangent;
  return v;
}

// Spirals of any lengths by the alignment engine's elements: each side's
// spiral by the clothoid to full precision, T1 and T2 from both shifts.
SpiralCurve ClothoidCurve(const SpiralInputs& in, double leavingLength) {
  SpiralCurve c;
  c.evaluation = SpiralEvaluation::Clothoid;
  c.units = in.units;
  c.spiralLength = in.spiralLength;
  c.leaving.length = leavingLength;
  c.radius = (double)RadiusOfDegree(in.degreeOfCurve);
  c.deltaRadians = (double)(Pi * in.delta / 180.0L);
  PiCurve e;
  c.refusal = SolveCurveElements(e, c.radius, (long double)in.delta * Pi / 180.0L, in.spiralLength, leavingLength);
  if (!c.refusal.empty()) {
    // The spirals are laid only once their turning fits the deflection.
    const bool laid = e.in.length == (long double)in.spiralLength && e.out.length == (long double)leavingLength;
    c.fault = laid ? SpiralFault::Unrepresentable : SpiralFault::SpiralsExceedDelta;
    return c;
  }
  const SpiralSideValues entering = SideOf(e.in, c.radius);
  c.leaving = SideOf(e.out, c.radius);
  c.thetaSpiralDegrees = entering.thetaDegrees;
  c.thetaSpiral = entering.theta;
  c.thetaSpiralDms = entering.thetaDms;
  c.deltaCircle = (double)e.circularDelta;
  c.deltaCircleDms = Dms(c.deltaCircle);
  c.circularLength = (double)e.circularLength;
  c.spiralP = entering.p;
  c.spiralK = entering.k;
  c.spiralX = entering.x;
  c.spiralY = entering.y;
  c.longTangent = entering.longTangent;
  c.shortTangent = entering.shortTangent;
  c.spiralChord = entering.chord;
  c.totalTangent = entering.tangent;
  c.external = (double)e.external;
  c.tsStation = (double)((long double)in.piStation - e.tangentIn);
  c.scStation = (double)(c.tsStation + (long double)in.spiralLength);
  c.csStation = (double)((long double)c.scStation + e.circularLength);
  c.stStation = (double)(c.csStation + (long double)leavingLength);
  // A spiral of no length keeps its two stations together; one of some
  // length must still move the station beside the PI's.
  const bool vanished = (in.spiralLength > 0.0 && !(c.scStation > c.tsStation)) ||
                        (leavingLength > 0.0 && !(c.stStation > c.csStation)) || !(c.csStation >= c.scStation);
  if (!AllFinite(c) || !std::isfinite(c.external) || !std::isfinite(c.leaving.tangent) || vanished)
    c.fault = SpiralFault::Unrepresentable;
  return c;
}

}  // namespace

const char* SpiralEvaluationName(SpiralEvaluation evaluation) {
  return evaluation == SpiralEvaluation::Clothoid ? "clothoid" : "five_term_series";
}

double SpiralLengthOfParameter(double parameter, double degreeOfCurve) {
  return (double)((long double)parameter * parameter / RadiusOfDegree(degreeOfCurve));
}

SpiralSideValues SpiralCurve::Side(bool leavingSpiral) const {
  if (leavingSpiral) return leaving;
  SpiralSideValues v;
  v.length = spiralLength;
  v.parameter = ParameterOf(spiralLength, radius);
  v.thetaDegrees = thetaSpiralDegrees;
  v.theta = thetaSpiral;
  v.thetaDms = thetaSpiralDms;
  v.x = spiralX;
  v.y = spiralY;
  v.p = spiralP;
  v.k = spiralK;
  v.longTangent = longTangent;
  v.shortTangent = shortTangent;
  v.chord = spiralChord;
  v.tangent = totalTangent;
  return v;
}

double ClothoidY(double l, double t) {
  return (double)(l * (t / 3.0L - P(t, 3) / 42.0L + P(t, 5) / 1320.0L - P(t, 7) / 75600.0L +
                       P(t, 9) / 6894720.0L));
}

double ClothoidX(double l, double t) {
  return (double)(l * (1.0L - P(t, 2) / 10.0L + P(t, 4) / 216.0L - P(t, 6) / 9360.0L + P(t, 8) / 685440.0L));
}

SpiralCurve ComputeSpiralCurve(const SpiralInputs& in) {
  const double leavingLength = in.leavingLength.value_or(in.spiralLength);
  if (in.evaluation == SpiralEvaluation::Clothoid || leavingLength != in.spiralLength)
    return ClothoidCurve(in, leavingLength);
  SpiralCurve c;
  c.leaving.length = in.spiralLength;
  const long double d = in.degreeOfCurve;
  const long double ls = in.spiralLength;
  c.spiralLength = in.spiralLength;
  c.units = in.units;
  c.radius = (double)RadiusOfDegree(d);
  c.thetaSpiralDegrees = (double)ArcDeflection(ls, d);
  c.deltaCircle = (double)(in.delta - 2.0L * c.thetaSpiralDegrees);
  // Spirals typed to meet at the middle can miss the deflection by a rounding
  // of the doubles; that is still no circular arc, not a negative one.
  if (c.deltaCircle < 0.0 && -c.deltaCircle <= 1.0e-12 * in.delta) c.deltaCircle = 0.0;
  if (c.deltaCircle < 0.0) {
    c.fault = SpiralFault::SpiralsExceedDelta;
    return c;
  }
  DecimalToDms(c.thetaSpiralDegrees, c.thetaSpiralDms.degrees, c.thetaSpiralDms.minutes,
               c.thetaSpiralDms.seconds);
  DecimalToDms(c.deltaCircle, c.deltaCircleDms.degrees, c.deltaCircleDms.minutes, c.deltaCircleDms.seconds);
  c.circularLength = (double)(c.deltaCircle * 100.0L / d);
  c.thetaSpiral = (double)(Pi * c.thetaSpiralDegrees / 180.0L);
  c.deltaRadians = (double)(Pi * in.delta / 180.0L);
  const double t = c.thetaSpiral;
  c.spiralP = ShiftP(in.spiralLength, t);
  c.spiralK = ShiftK(in.spiralLength, t);
  c.totalTangent = (double)(((long double)c.radius + c.spiralP) * Tan((double)(c.deltaRadians / 2.0L)) + c.spiralK);
  c.tsStation = (double)((long double)in.piStation - c.totalTangent);
  c.scStation = (double)(c.tsStation + ls);
  c.csStation = (double)((long double)c.scStation + c.circularLength);
  c.stStation = (double)(c.csStation + ls);
  c.spiralY = ClothoidY(in.spiralLength, t);
  c.spiralX = ClothoidX(in.spiralLength, t);
  c.longTangent = (double)(c.spiralX - c.spiralY / (long double)Tan(t));
  c.shortTangent = (double)(c.spiralY / std::sin((long double)t));
  // Law of cosines in the triangle TS, SC and the tangents' meeting point.
  const long double lt = c.longTangent, sh = c.shortTangent;
  c.spiralChord = (double)std::sqrt((long double)Power(c.longTangent, 2) + Power(c.shortTangent, 2) -
                                    2.0L * lt * sh * std::cos(Pi - (long double)t));
  if (!AllFinite(c) || !(c.scStation > c.tsStation) || !(c.stStation > c.csStation))
    c.fault = SpiralFault::Unrepresentable;
  c.leaving = c.Side(false);
  return c;
}

double SpiralAngleAt(const SpiralCurve& curve, double l, bool leaving) {
  // A spiral of no length turns nowhere.
  if (l == 0.0) return 0.0;
  const long double thetaDegrees = (long double)(leaving ? curve.leaving.theta : curve.thetaSpiral) * 180.0L / Pi;
  const long double ratio = (long double)l / (leaving ? curve.leaving.length : curve.spiralLength);
  const double t = (double)(thetaDegrees * ratio * ratio);
  return (double)(Pi * t / 180.0L);
}

SpiralRow ComputeSpiralRow(const SpiralCurve& curve, double l, SpiralRowCarry& carry, bool leaving) {
  SpiralRow row;
  if (l == 0.0) {
    carry.chord = 0.0;
  } else if (curve.evaluation == SpiralEvaluation::Clothoid) {
    const double length = leaving ? curve.leaving.length : curve.spiralLength;
    const ClothoidOffsets at = ClothoidAt(0.0L, 1.0L / ((long double)curve.radius * length), l);
    row.x = (double)at.x;
    row.y = (double)at.y;
  } else {
    const double t = SpiralAngleAt(curve, l, leaving);
    row.y = ClothoidY(l, t);
    row.x = ClothoidX(l, t);
  }
  if (l != 0.0) {
    if (row.x > 0.0) row.deflection = (double)(std::atan((long double)row.y / row.x) * 180.0L / Pi);
    row.chordFromOrigin = (double)std::sqrt((long double)row.x * row.x + (long double)row.y * row.y);
  }
  DecimalToDms(row.deflection, row.deflectionDms.degrees, row.deflectionDms.minutes, row.deflectionDms.seconds);
  const long double cNow = row.chordFromOrigin, cPrev = carry.chord;
  // Law of cosines between the two chords from the origin.
  const long double turn = (row.deflection - (long double)carry.deflection) * Pi / 180.0L;
  const long double squared = cNow * cNow + cPrev * cPrev - 2.0L * cNow * cPrev * std::cos(turn);
  // Rounding can take a zero-length chord just below zero.
  row.chordFromPrevious = squared > 0.0L ? (double)std::sqrt(squared) : 0.0;
  carry.deflection = row.deflection;
  carry.chord = row.chordFromOrigin;
  return row;
}
