#include "horizontal/curve_elements.h"

#include <cmath>

#include "horizontal/arc_chords.h"
#include "numbers/angles.h"

CurveElements ElementsOf(double radius, double delta, DegreeDefinition definition) {
  CurveElements e{};
  const long double r = radius;
  const double half = (double)(delta * DegToRad / 2.0L);
  e.degreeOfCurve = (double)DegreeOfRadiusBy(definition, r);
  DecimalToDms(e.degreeOfCurve, e.degreeDms.degrees, e.degreeDms.minutes, e.degreeDms.seconds);
  DecimalToDms(delta, e.deltaDms.degrees, e.deltaDms.minutes, e.deltaDms.seconds);
  e.tangent = (double)(Tan(half) * r);
  e.external = (double)((1.0L / std::cos((long double)half) - 1.0L) * r);
  e.middleOrdinate = (double)((1.0L - std::cos((long double)half)) * r);
  // From the degree of curve as stored: 100 ft of arc, or one 100-ft chord,
  // for every D degrees of delta.
  e.lengthOfCurve = (double)((long double)delta * 100.0L / e.degreeOfCurve);
  e.longChord = (double)ChordOfHalfAngle(r, half);
  return e;
}

void ComputeCurveElements(SimpleCurve& curve) {
  const CurveElements e = ElementsOf(curve.radius, curve.delta, curve.degreeDefinition);
  curve.degreeOfCurve = e.degreeOfCurve;
  curve.degreeDms = e.degreeDms;
  curve.deltaDms = e.deltaDms;
  curve.tangent = e.tangent;
  curve.external = e.external;
  curve.middleOrdinate = e.middleOrdinate;
  curve.lengthOfCurve = e.lengthOfCurve;
  curve.longChord = e.longChord;
}
