#pragma once

#include "horizontal/simple_curve.h"
#include "numbers/dms_angle.h"

// Every element of a simple curve, from its radius and central angle.
struct CurveElements {
  double degreeOfCurve;  // arc definition: the angle of a 100-ft arc
  DmsAngle degreeDms;
  DmsAngle deltaDms;
  double tangent;
  double external;
  double middleOrdinate;
  double lengthOfCurve;
  double longChord;
};

// radius > 0 in feet, delta in decimal degrees.
CurveElements ElementsOf(double radius, double delta);

// From radius (> 0) and delta: degree of curve and the DMS forms, tangent,
// external, middle ordinate, length of curve and long chord.
void ComputeCurveElements(SimpleCurve& curve);
