#pragma once

// From radius (> 0) and delta: degree of curve and the DMS forms, tangent,
// external, middle ordinate, length of curve and long chord.
void ComputeCurveElements();
