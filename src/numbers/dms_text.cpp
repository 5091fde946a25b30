#include "numbers/dms_text.h"

#include "numbers/real_format.h"

std::string DmsText(const DmsAngle& angle, const DmsWidths& widths) {
  return FormatReal(angle.degrees, widths.degrees, 0) + " deg " + FormatReal(angle.minutes, widths.minutes, 0) +
         " min " + FormatReal(angle.seconds, widths.seconds, widths.secondsDecimals) + " sec";
}

std::string DmsText(const DmsAngle& angle, int secondsWidth, int secondsDecimals) {
  return DmsText(angle, DmsWidths{3, 2, secondsWidth, secondsDecimals});
}

std::string DmsColumns(const DmsAngle& angle, const DmsWidths& widths) {
  return "  " + FormatReal(angle.degrees, widths.degrees, 0) + "  " + FormatReal(angle.minutes, widths.minutes, 0) +
         "  " + FormatReal(angle.seconds, widths.seconds, widths.secondsDecimals);
}
