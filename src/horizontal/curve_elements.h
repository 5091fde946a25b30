#pragma once

#include "horizontal/simple_curve.h"
#include "numbers/dms_angle.h"

// Every element of a simple curve, from its radius and central angle.
struct CurveElements {
  double degreeOfCurve;  // the angle of a 100-ft arc (or chord, by the chord definition)
  DmsAngle degreeDms;
  DmsAngle deltaDms;
  double tangent;
  double external;
  double middleOrdinate;
  double lengthOfCurve;
  double longChord;
};

// radius > 0 in feet, delta in decimal degrees. By the chord definition the
// degree is that of a 100-ft chord and the length of curve the sum of the
// chords it is stationed along.
CurveElements ElementsOf(double radius, double delta, DegreeDefinition definition = DegreeDefinition::Arc);

// From radius (> 0) and delta: degree of curve and the DMS forms, tangent,
// external, middle ordinate, length of curve and long chord.
void ComputeCurveElements(SimpleCurve& curve);
