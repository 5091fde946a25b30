#pragma once

#include "vertical/vertical_curve.h"

// A zero grade constant ends the constants: those after constant number
// `zeroIndex` (0 for #1 to 3 for #4) are cleared, as if never given.
void EndGradeConstantsAt(VerticalCurve& curve, int zeroIndex);
