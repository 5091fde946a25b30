#include "horizontal/curve_elements.h"

void ComputeCurveElements() {}
