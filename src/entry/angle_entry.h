#pragma once

#include "lines/codes.h"

// Degrees, minutes and seconds in the entry box, prompt by angle code
// ('a'-'h'); decimal receives the angle in decimal degrees. The bounds are
// checked here and refused with their boxes; cancel is true on Escape.
void EnterDmsAngle(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                   bool& cancel, bool minusAllowed);

void ShowAngleTooLarge();
void ShowMinSecTooLarge();
