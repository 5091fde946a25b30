#pragma once

#include "horizontal/degree_of_curve.h"
#include "numbers/dms_angle.h"
#include "numbers/units.h"

// A compound curve of two or three arcs as its solver, report and plan read
// it. Lengths and stations in feet.
struct CompoundCurve {
  double radius1 = 0.0, radius2 = 0.0, radius3 = 0.0;
  double delta1 = 0.0, delta2 = 0.0, delta3 = 0.0;  // central angles, radians
  DmsAngle delta1Dms, delta2Dms, delta3Dms;          // the same as typed, degrees
  double tangent1 = 0.0, tangent2 = 0.0, tangent3 = 0.0;  // each arc's, from the solve
  double tangentPcPi = 0.0;  // the whole curve's, from the solve
  double tangentPiPt = 0.0;
  double pcStation = 0.0, piStation = 0.0, ptStation = 0.0;
  double pccStation = 0.0, pcc2Station = 0.0;
  Units units = Units::Feet;  // of the lengths and stations, as its report writes them
  // The chord definition stations every arc along 100-ft chords, each
  // deflecting by its own chord D (feet only).
  DegreeDefinition degreeDefinition = DegreeDefinition::Arc;
};
