#include "tools/trapezoidal_transition.h"

bool TransitionEndingAccepted(double beginStation, double endStation) { return endStation > beginStation; }
