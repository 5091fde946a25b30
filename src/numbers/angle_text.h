#pragma once

#include <string>
#include <string_view>

#include "numbers/dms_angle.h"

// An angle as typed: decimal degrees (30.5) or degrees, minutes and seconds
// written 30d15m20.5s, 30:15:20.5 or 30°15'20.5" (typographic primes too),
// blanks allowed between the parts, the unit of the last part may be left off
// (30d15) and minutes may carry a fraction when no seconds follow (45d30.5m).
// The one reading for the command line and the readers of files.
struct AngleText {
  bool read = false;
  double decimal = 0.0;
  DmsAngle dms;        // as typed; from the decimal value when typed in degrees
  std::string refusal;  // why not, when not read: "is not an angle (write ...)"
};

AngleText ReadAngleText(std::string_view typed);
