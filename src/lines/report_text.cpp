#include "lines/report_text.h"

#include "numbers/real_format.h"

std::string ReportRule() {
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "═";
  return rule;
}

std::string DmsText(const DmsAngle& angle, int secondsWidth, int secondsDecimals) {
  return FormatReal(angle.degrees, 3, 0) + " deg " + FormatReal(angle.minutes, 2, 0) + " min " +
         FormatReal(angle.seconds, secondsWidth, secondsDecimals) + " sec";
}
