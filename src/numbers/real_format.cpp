#include "numbers/real_format.h"

#include <atomic>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<long> nonFiniteFormats = 0;
}

long NonFiniteFormatCount() { return nonFiniteFormats; }

std::string FormatReal(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (width < 0) width = 0;
  if (width > 255) width = 255;
  if (decimals > 60) decimals = 60;
  char buffer[400];
  if (!std::isfinite(value)) {
    ++nonFiniteFormats;
    // Never expected on screen; keep the field width so layouts hold.
    std::snprintf(buffer, sizeof buffer, "%*s", width, "?");
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // A value that rounds to zero is written without a sign.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  if ((int)text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string FormatScientific15(double value) {
  if (!std::isfinite(value)) ++nonFiniteFormats;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14E", std::fabs(value));
  std::string text = buffer;  // d.ddddddddddddddE+xx
  std::size_t e = text.find('E');
  int exponent = std::atoi(text.c_str() + e + 1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(value < 0 ? "-" : " ") + text.substr(0, e) + exp;
}
