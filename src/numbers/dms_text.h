#pragma once

#include <string>

#include "numbers/dms_angle.h"

// The widths of an angle's parts as text; the seconds also take decimals.
struct DmsWidths {
  int degrees = 3;
  int minutes = 2;
  int seconds = 2;
  int secondsDecimals = 3;
};

// "ddd deg mm min ss.sss sec": an angle as reports and messages word it.
std::string DmsText(const DmsAngle& angle, const DmsWidths& widths);

// "ddd deg mm min " and the seconds as w:d, then " sec", degrees 3 wide and
// minutes 2.
std::string DmsText(const DmsAngle& angle, int secondsWidth, int secondsDecimals);

// "  ddd  mm  ss.ss": an angle in a table's three columns, each after two blanks.
std::string DmsColumns(const DmsAngle& angle, const DmsWidths& widths);
