#pragma once

// A symmetric spiral-circular-spiral curve: entries, report and the two
// layout tables, on the screen or (toPrinter) the printer only.
void SpiralCurveLayout(bool toPrinter);

// The fuzzer's coverage count: when set, called as the report ('r') or the
// entering ('e') or leaving ('l') table starts. Unset in the program.
extern void (*spiralOutputStarted)(char part, bool toPrinter);
