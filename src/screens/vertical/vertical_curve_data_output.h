#pragma once

// The "Vertical Curve Data" report of the solved curve in curveState, on the
// screen work area (left there for the caller's wait) or on the printer,
// ended by a form feed. Stores turningPointStation when the curve has a high
// or low point.
void PrintVerticalCurveData(bool toPrinter);
