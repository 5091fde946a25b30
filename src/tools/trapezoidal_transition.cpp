#include "tools/trapezoidal_transition.h"

void TrapezoidalTransition(bool) {}
