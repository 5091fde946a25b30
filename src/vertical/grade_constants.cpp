#include "vertical/grade_constants.h"

void EndGradeConstantsAt(VerticalCurve& curve, int zeroIndex) {
  double* constants[] = {&curve.gradeConstant1, &curve.gradeConstant2, &curve.gradeConstant3, &curve.gradeConstant4};
  for (int k = zeroIndex + 1; k < 4; ++k) *constants[k] = 0.0;
}
