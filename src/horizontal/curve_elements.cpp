#include "horizontal/curve_elements.h"

#include <cmath>

#include "horizontal/arc_chords.h"
#include "numbers/angles.h"

CurveElements ElementsOf(double radius, double delta) {
  CurveElements e{};
  const long double r = radius;
  const double half = (double)(delta * DegToRad / 2.0L);
  e.degreeOfCurve = (double)(ArcDefinitionConstant / r);
  DecimalToDms(e.degreeOfCurve, e.degreeDms.degrees, e.degreeDms.minutes, e.degreeDms.seconds);
  DecimalToDms(delta, e.deltaDms.degrees, e.deltaDms.minutes, e.deltaDms.seconds);
  e.tangent = (double)(Tan(half) * r);
  e.external = (double)((1.0L / std::cos((long double)half) - 1.0L) * r);
  e.middleOrdinate = (double)((1.0L - std::cos((long double)half)) * r);
  // By the arc definition, from the degree of curve as stored.
  e.lengthOfCurve = (double)((long double)delta * 100.0L / e.degreeOfCurve);
  e.longChord = (double)ChordOfHalfAngle(r, half);
  return e;
}

void ComputeCurveElements(SimpleCurve& curve) {
  const CurveElements e = ElementsOf(curve.radius, curve.delta);
  curve.degreeOfCurve = e.degreeOfCurve;
  curve.degreeDms = e.degreeDms;
  curve.deltaDms = e.deltaDms;
  curve.tangent = e.tangent;
  curve.external = e.external;
  curve.middleOrdinate = e.middleOrdinate;
  curve.lengthOfCurve = e.lengthOfCurve;
  curve.longChord = e.longChord;
}
