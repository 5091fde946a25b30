#pragma once

#include "vertical/vertical_solver.h"

// Set when a case was left by Escape at its first entry: the case menu then
// stays open (and clears the flag).
extern bool caseBackedOut;

// One vertical curve case from its first entry to its elevation table:
// the values asked one by one (Escape steps back one entry), the solve, the
// "Vertical Curve Data" report, the station list with intermediate stations
// and the table, on the screen or (toPrinter) the printer. Escape at the
// report's wait or in the intermediate-stations dialog goes back to grade
// constant #4 with the same data.
void SolveVerticalCase(VerticalAnchor anchor, VerticalVariant variant, bool toPrinter);
