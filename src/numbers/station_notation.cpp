#include "numbers/station_notation.h"

#include <cmath>
#include <cstdlib>

#include "numbers/real_format.h"

std::string FormatStation(double x) {
  // Never expected; the same mark as for any real, so no "nan" reaches a page.
  if (!std::isfinite(x)) return FormatReal(x, 0, 0);
  if (std::signbit(x) && x != 0.0) {
    std::string positive = FormatStation(-x);
    return positive == "00+00.00" ? positive : "-" + positive;
  }
  // Hundredths, half up, on the double as stored.
  double r = (double)(std::trunc((long double)x * 100.0L + 0.5L) / 100.0L);
  if (r == 0.0) return "00+00.00";

  // " d.dddddddddddddE+eeee": the digits without blank and point, and e.
  std::string scientific = FormatScientific15(r);
  std::string digits = scientific.substr(1, 1) + scientific.substr(3, 14);
  int e = std::atoi(scientific.c_str() + scientific.find('E') + 1);
  switch (e) {
    case -2:
      return "+00.0" + digits.substr(0, 1);
    case -1:
      return "+00." + digits.substr(0, 2);
    case 0:
      return "+0" + digits.substr(0, 1) + "." + digits.substr(1, 2);
    case 1:
      return "+" + digits.substr(0, 2) + "." + digits.substr(2, 2);
    default:
      if (e < -2) return "00+00.00";
      // Past 15 significant digits the places left are zeros, so the value
      // written is still the station's.
      if ((int)digits.size() < e + 3) digits.resize(e + 3, '0');
      return digits.substr(0, e - 1) + "+" + digits.substr(e - 1, 2) + "." + digits.substr(e + 1, 2);
  }
}
