#pragma once

#include <string>
#include <vector>

#include "vertical/vertical_curve.h"
#include "lines/printed_document.h"

// The station of the high or low point: the PVC plus the distance to the
// zero slope.
double TurningPointStation(const VerticalCurve& curve);

// Stores the station of the high or low point in the curve when it has one,
// as the report does before it is shown.
void RecordTurningPointStation(VerticalCurve& curve);

// The "Vertical Curve Data" report of a solved curve (grades as fractions),
// from its title to the rate of grade change, the empty lines included; the
// screen's rule and the printer's form feed are the caller's.
std::vector<std::string> VerticalCurveDataLines(const VerticalCurve& curve);

// The printed report: the same lines, ended by a form feed.
PrintedDocument PrintedVerticalCurveData(const VerticalCurve& curve);
