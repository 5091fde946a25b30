#include "shell/curve_state_values.h"

VerticalCurve VerticalCurveOf(const CurveState& s) {
  VerticalCurve c;
  c.pvcStation = s.pvcStation;
  c.pviStation = s.pviStation;
  c.pvtStation = s.pvtStation;
  c.pvcElevation = s.pvcElevation;
  c.pviElevation = s.pviElevation;
  c.pvtElevation = s.pvtElevation;
  c.grade1Percent = s.grade1Percent;
  c.grade2Percent = s.grade2Percent;
  c.grade1 = s.grade1;
  c.grade2 = s.grade2;
  c.verticalLength = s.verticalLength;
  c.knownPointStation = s.knownPointStation;
  c.knownPointElevation = s.knownPointElevation;
  c.increment = s.increment;
  c.gradeConstant1 = s.gradeConstant1;
  c.gradeConstant2 = s.gradeConstant2;
  c.gradeConstant3 = s.gradeConstant3;
  c.gradeConstant4 = s.gradeConstant4;
  c.verticalMiddleOrdinate = s.verticalMiddleOrdinate;
  c.rateOfGradeChange = s.rateOfGradeChange;
  c.turningPointDistance = s.turningPointDistance;
  c.turningPointStation = s.turningPointStation;
  c.baseElevation = s.baseElevation;
  c.stationCount = s.stationCount;
  return c;
}

void StoreVerticalCurve(CurveState& s, const VerticalCurve& c) {
  s.pvcStation = c.pvcStation;
  s.pviStation = c.pviStation;
  s.pvtStation = c.pvtStation;
  s.pvcElevation = c.pvcElevation;
  s.pviElevation = c.pviElevation;
  s.pvtElevation = c.pvtElevation;
  s.grade1Percent = c.grade1Percent;
  s.grade2Percent = c.grade2Percent;
  s.grade1 = c.grade1;
  s.grade2 = c.grade2;
  s.verticalLength = c.verticalLength;
  s.knownPointStation = c.knownPointStation;
  s.knownPointElevation = c.knownPointElevation;
  s.increment = c.increment;
  s.gradeConstant1 = c.gradeConstant1;
  s.gradeConstant2 = c.gradeConstant2;
  s.gradeConstant3 = c.gradeConstant3;
  s.gradeConstant4 = c.gradeConstant4;
  s.verticalMiddleOrdinate = c.verticalMiddleOrdinate;
  s.rateOfGradeChange = c.rateOfGradeChange;
  s.turningPointDistance = c.turningPointDistance;
  s.turningPointStation = c.turningPointStation;
  s.baseElevation = c.baseElevation;
  s.stationCount = c.stationCount;
}

StationTableCurve StationTableCurveOf(const CurveState& s) {
  StationTableCurve c;
  c.degreeOfCurve = s.degreeOfCurve;
  c.radius = s.radius;
  c.offset1 = s.offset1;
  c.offset2 = s.offset2;
  // The transition flow enters its stretch into the simple curve's fields,
  // which the help line and the message of its stations read.
  c.transition = {s.pcStation, s.ptStation, s.offset1, s.offset2, s.increment};
  c.pvcStation = s.pvcStation;
  c.grade1 = s.grade1;
  c.rateOfGradeChange = s.rateOfGradeChange;
  c.baseElevation = s.baseElevation;
  c.gradeConstants = {s.gradeConstant1, s.gradeConstant2, s.gradeConstant3, s.gradeConstant4};
  return c;
}
