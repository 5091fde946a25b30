#pragma once

#include <string>

#include "lines/codes.h"
#include "numbers/dms_angle.h"

// What the entries say when they refuse a value, as one sentence; the
// command line refuses its options with the same words.

// The value entry of code refusing a zero.
std::string ZeroRefusal(PromptCode code);

// The angle entry of code refusing an angle typed as degrees, minutes and
// seconds (decimal their value), in the order of the entry's own checks;
// empty when it takes the angle.
std::string AngleRefusal(PromptCode code, const DmsAngle& typed, double decimal);
