#pragma once

// Tangent with middle ordinate: solves the cubic and, when two curves fit,
// lets the user pick one by its central angle. On a normal return delta and
// radius hold the chosen curve; cancel is set when no curve fits (message
// 105) or the user left the dialog.
void PickOne(bool& cancel);
