#pragma once

#include "spiral/spiral_report.h"

// A symmetric spiral-circular-spiral curve: entries, report and the two
// layout tables, on the screen or (toPrinter) the printer only.
void SpiralCurveLayout(bool toPrinter);

// The fuzzer's coverage count: when set, called as a part (SpiralPart)
// starts. Unset in the program.
extern void (*spiralOutputStarted)(char part, bool toPrinter);
