#pragma once

#include <cstdint>

#include "horizontal/degree_of_curve.h"
#include "numbers/dms_angle.h"
#include "numbers/units.h"

// A simple curve as its solvers, reports and plan read it: the elements as
// typed or solved, its stations and how it is staked.
struct SimpleCurve {
  double delta = 0.0;          // central angle, decimal degrees
  DmsAngle deltaDms;           // the central angle in degrees, minutes, seconds
  double degreeOfCurve = 0.0;  // decimal degrees, by degreeDefinition
  DmsAngle degreeDms;          // the degree of curve in degrees, minutes, seconds
  // The arc definition (a 100-ft arc) unless the chord one was chosen; it also
  // says how the curve is stationed (along the arc or along 100-ft chords).
  DegreeDefinition degreeDefinition = DegreeDefinition::Arc;
  double radius = 0.0;         // feet
  double tangent = 0.0;        // feet, PC to PI
  double lengthOfCurve = 0.0;  // feet, along the arc
  double longChord = 0.0;      // feet
  double middleOrdinate = 0.0; // feet
  double external = 0.0;       // feet
  // A point on the curve: feet back from the PI along the tangent, and feet
  // square to the tangent.
  double pointDistanceFromPi = 0.0;
  double pointOffsetFromTangent = 0.0;
  double pcStation = 0.0, piStation = 0.0, ptStation = 0.0;  // feet
  double firstSubchord = 0.0, lastSubchord = 0.0;  // feet, as the stationing left them
  double increment = 0.0;  // feet between stations
  double offset1 = 0.0;    // feet: the smaller offset line, or 0
  double offset2 = 0.0;    // feet: the larger, or 0
  int stationCount = 0;
  // The unit of every length and station above ("feet" in their comments),
  // for the notation and labels its reports write.
  Units units = Units::Feet;
};
