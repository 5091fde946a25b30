#pragma once

// A symmetric spiral-circular-spiral curve: entries, report and the two
// layout tables, on the screen or (toPrinter) the printer only.
void SpiralCurveLayout(bool toPrinter);
