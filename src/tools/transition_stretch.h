#pragma once

// A trapezoidal transition: an offset line running straight from its offset
// at the beginning station to its offset at the ending station (feet, or
// the unit given).
#include "numbers/units.h"

struct TransitionStretch {
  double beginStation = 0.0;
  double endStation = 0.0;
  double beginOffset = 0.0;
  double endOffset = 0.0;
  double increment = 0.0;  // between listed stations
  Units units = Units::Feet;
};
