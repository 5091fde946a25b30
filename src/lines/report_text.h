#pragma once

#include <string>

#include "numbers/dms_angle.h"

// Pieces every report writes the same way.

// The double rule across the work area: 79 "═".
std::string ReportRule();

// "ddd deg mm min " and the seconds as w:d, then " sec": an angle as the
// reports and messages write it.
std::string DmsText(const DmsAngle& angle, int secondsWidth, int secondsDecimals);
