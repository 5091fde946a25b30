#pragma once

#include "horizontal/degree_of_curve.h"
#include "lines/codes.h"

// Degrees, minutes and seconds in the entry box, prompt by angle code
// ('a'-'h'); decimal receives the angle in decimal degrees. The bounds are
// checked here and refused with their boxes; cancel is true on Escape.
void EnterDmsAngle(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                   bool& cancel, bool minusAllowed);

// The degree of curve: as EnterDmsAngle, and in the Deg field C chooses the
// chord definition and A the arc one, shown after the prompt and explained
// in the help band; definition holds the choice.
void EnterDegreeOfCurve(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                        bool& cancel, DegreeDefinition& definition);

void ShowAngleTooLarge();
void ShowMinSecTooLarge();
