#include "spiral/spiral_layout.h"

void SpiralCurveLayout(bool) {}
