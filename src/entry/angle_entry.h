#pragma once

#include <string>

#include "lines/codes.h"
#include "numbers/dms_angle.h"

// Degrees, minutes and seconds in the entry box, prompt by angle code
// ('a'-'h'); decimal receives the angle in decimal degrees. The bounds are
// checked here and refused with their boxes; cancel is true on Escape.
void EnterDmsAngle(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                   bool& cancel, bool minusAllowed);

void ShowAngleTooLarge();
void ShowMinSecTooLarge();

// What the angle entry of code says when it refuses an angle typed as
// degrees, minutes and seconds (decimal their value), as one sentence; empty
// when it takes the angle.
std::string AngleRefusal(PromptCode code, const DmsAngle& typed, double decimal);
