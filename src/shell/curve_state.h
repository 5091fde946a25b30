#pragma once

#include <cstdint>

#include "horizontal/degree_of_curve.h"
#include "numbers/dms_angle.h"

// The one record of current inputs and results, shared by every computation.
// Stations and lengths in feet; angles in decimal degrees unless noted.
struct CurveState {
  // Simple curve.
  double delta = 0.0;
  double degreeOfCurve = 0.0;
  double radius = 0.0;
  double tangent = 0.0;
  double lengthOfCurve = 0.0;
  double longChord = 0.0;
  double middleOrdinate = 0.0;
  double external = 0.0;
  DmsAngle deltaDms;
  DmsAngle degreeDms;
  double pointDistanceFromPi = 0.0;
  double pointOffsetFromTangent = 0.0;
  double pcStation = 0.0;
  double piStation = 0.0;
  double ptStation = 0.0;
  double firstSubchord = 0.0;
  double lastSubchord = 0.0;
  // How a typed degree of curve is read and the curve stationed: the arc
  // definition unless the chord one was chosen in the degree's field.
  DegreeDefinition degreeDefinition = DegreeDefinition::Arc;

  // Stationing.
  double increment = 0.0;
  double offset1 = 0.0;  // the smaller offset line
  double offset2 = 0.0;  // the larger, or 0
  int stationCount = 0;

  // Trapezoidal transition: its own stretch, so that it leaves the simple
  // curve's stations and offset lines alone (the increment is shared).
  double transitionBegin = 0.0;        // beginning station, feet
  double transitionEnd = 0.0;          // ending station, feet
  double transitionBeginOffset = 0.0;  // offset at the beginning, feet
  double transitionEndOffset = 0.0;    // offset at the ending, feet

  // Compound curves (central angles in radians; as typed, in the DMS fields).
  double radius1 = 0.0, radius2 = 0.0, radius3 = 0.0;
  double delta1 = 0.0, delta2 = 0.0, delta3 = 0.0;
  DmsAngle delta1Dms, delta2Dms, delta3Dms;
  double tangent1 = 0.0, tangent2 = 0.0, tangent3 = 0.0;
  double tangentPcPi = 0.0;
  double tangentPiPt = 0.0;
  double pccStation = 0.0;
  double pcc2Station = 0.0;

  // Vertical curves.
  double pvcStation = 0.0, pviStation = 0.0, pvtStation = 0.0;
  double pvcElevation = 0.0, pviElevation = 0.0, pvtElevation = 0.0;
  double grade1Percent = 0.0, grade2Percent = 0.0;  // as entered
  double grade1 = 0.0, grade2 = 0.0;                // decimal fractions, from the solve
  double verticalLength = 0.0;
  double knownPointStation = 0.0;
  double knownPointElevation = 0.0;
  double gradeConstant1 = 0.0, gradeConstant2 = 0.0, gradeConstant3 = 0.0, gradeConstant4 = 0.0;
  double verticalMiddleOrdinate = 0.0;
  double rateOfGradeChange = 0.0;
  double turningPointDistance = 0.0;
  double turningPointStation = 0.0;
  double baseElevation = 0.0;
  double centerlineElevation = 0.0;

  // Spiral.
  double spiralLength = 0.0;

  // Tools.
  double angleResult = 0.0;
  double sideOne = 0.0, sideTwo = 0.0, sideThree = 0.0;
  double semiPerimeter = 0.0;
  double triangleArea = 0.0;
  double areaResult = 0.0;
};
