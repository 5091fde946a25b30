#include "spiral/spiral_geometry.h"

#include <cmath>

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

}  // namespace

double ClothoidY(double l, double t) {
  return (double)(l * (t / 3.0L - P(t, 3) / 42.0L + P(t, 5) / 1320.0L - P(t, 7) / 75600.0L +
                       P(t, 9) / 6894720.0L));
}

double ClothoidX(double l, double t) {
  return (double)(l * (1.0L - P(t, 2) / 10.0L + P(t, 4) / 216.0L - P(t, 6) / 9360.0L + P(t, 8) / 685440.0L));
}

SpiralCurve ComputeSpiralCurve(const SpiralInputs& in) {
  SpiralCurve c;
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
  return c;
}

double SpiralAngleAt(const SpiralCurve& curve, double l) {
  const long double thetaDegrees = (long double)curve.thetaSpiral * 180.0L / Pi;
  const long double ratio = (long double)l / curve.spiralLength;
  const double t = (double)(thetaDegrees * ratio * ratio);
  return (double)(Pi * t / 180.0L);
}

SpiralRow ComputeSpiralRow(const SpiralCurve& curve, double l, SpiralRowCarry& carry) {
  SpiralRow row;
  if (l == 0.0) {
    carry.chord = 0.0;
  } else {
    const double t = SpiralAngleAt(curve, l);
    row.y = ClothoidY(l, t);
    row.x = ClothoidX(l, t);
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
