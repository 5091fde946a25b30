#pragma once

#include "vertical/vertical_solver.h"

// The case menu of a vertical curve known by its PVC, PVI or PVT, and each
// chosen case from first entry to table.
void VerticalCaseMenu(VerticalAnchor anchor);
