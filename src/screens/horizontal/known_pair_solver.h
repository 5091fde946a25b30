#pragma once

#include "horizontal/known_element.h"

// Solve the pair whose values the user just entered, in either order, into
// radius and delta. A pair that cannot belong to one curve shows its message,
// clears the band and sets horizontalCancel. Tangent with middle ordinate
// goes through the pick-one dialog.
void SolveKnownPair(KnownElement first, KnownElement second);

// The same for the given point with Delta, DegreeOfCurve, Radius or Tangent.
void SolveGivenPoint(KnownElement second);
