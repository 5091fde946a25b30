#pragma once

#include <cstdint>

#include "numbers/units.h"

// A symmetric parabolic vertical curve: the facts a case is given and, once
// solved, every element. Stations, elevations and lengths in feet.
struct VerticalCurve {
  double pvcStation = 0.0, pviStation = 0.0, pvtStation = 0.0;
  double pvcElevation = 0.0, pviElevation = 0.0, pvtElevation = 0.0;
  // The grades in percent, as given or as a solve found the missing one.
  double grade1Percent = 0.0, grade2Percent = 0.0;
  // The same grades as decimal fractions, set by the solve for every later use.
  double grade1 = 0.0, grade2 = 0.0;
  double verticalLength = 0.0;
  double knownPointStation = 0.0, knownPointElevation = 0.0;
  double increment = 0.0;
  double gradeConstant1 = 0.0, gradeConstant2 = 0.0, gradeConstant3 = 0.0, gradeConstant4 = 0.0;
  // Derived by the solve.
  double verticalMiddleOrdinate = 0.0;
  double rateOfGradeChange = 0.0;  // per foot, as a fraction
  double turningPointDistance = 0.0;  // from the PVC; -10 for equal grades
  double turningPointStation = 0.0;
  double baseElevation = 0.0;  // the curve's elevation at the PVC
  int stationCount = 0;
  Units units = Units::Feet;  // of the stations, elevations and lengths, as the report writes them
};
