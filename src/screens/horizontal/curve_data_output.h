#pragma once

// The horizontal curve data report (horizontal/curve_data_report.h) of the
// curve in curveState: to the printer when printerTarget is set, else on the
// screen one increment at a time.
void CurveDataReport();
