#include "cli/cli_values.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "cli/cli_errors.h"
#include "numbers/angle_text.h"
#include "numbers/angles.h"
#include "numbers/feet_limit.h"
#include "numbers/station_notation.h"
#include "plan/bearing.h"

namespace {

[[noreturn]] void Refuse(const std::string& option, const std::string& text, const std::string& why) {
  throw UsageError(option + " '" + text + "': " + why);
}

// Digits with at most one point and an optional power of ten (1e3, 2.5E-1);
// no hexadecimal, no inf or nan.
bool PlainDecimal(const std::string& text) {
  static const std::regex form(R"(([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  return std::regex_match(text, form);
}

}  // namespace

double ParseNumber(const std::string& option, const std::string& text, bool minusAllowed) {
  std::string digits = text;
  bool negative = false;
  if (!digits.empty() && digits[0] == '-') {
    if (!minusAllowed) Refuse(option, text, "cannot be negative");
    negative = true;
    digits.erase(0, 1);
  } else if (!digits.empty() && digits[0] == '+') {
    digits.erase(0, 1);
  }
  if (!PlainDecimal(digits)) Refuse(option, text, "is not a number");
  const double value = std::strtod(digits.c_str(), nullptr);
  if (!WithinFeetLimit(value)) throw CheckFailure(option + " '" + text + "': is too large: " + FeetLimitRule);
  // -0 is 0, as the entry fields read it.
  return negative && value != 0.0 ? -value : value;
}

double ParseStation(const std::string& option, const std::string& text, Units units) {
  const StationText station = ReadStation(text, units);
  if (station.reading == StationReading::TooLarge)
    throw CheckFailure(option + " '" + text + "': is too large: " + LengthLimitRule(units));
  if (station.reading != StationReading::Feet)
    Refuse(option, text,
           IsMetric(units) ? "is not a station in metres (write 1+234.567, 1 for 1+000, or 1234.567 in metres)"
           : units == Units::UsFeet ? "is not a station (write 12+34.56, 12 for 12+00, or 1234.56 in US survey feet)"
                                    : "is not a station (write 12+34.56, 12 for 12+00, or 1234.56 in feet)");
  return station.feet;
}

AngleValue ParseAngle(const std::string& option, const std::string& typed) {
  const AngleText read = ReadAngleText(typed);
  if (!read.read) Refuse(option, typed, read.refusal);
  return {read.decimal, read.dms};
}

double ParseBearing(const std::string& option, const std::string& text) {
  static const std::regex form(R"(\s*([NSns])\s*(\S.*?)\s*([EWew])\s*)");
  std::smatch parts;
  if (!std::regex_match(text, parts, form)) Refuse(option, text, "is not a bearing (write N 45d30m E or S 12.5 W)");
  AngleValue angle;
  try {
    angle = ParseAngle(option, parts[2].str());
  } catch (const UsageError&) {
    Refuse(option, text, "is not a bearing: the angle between the letters does not parse");
  }
  if (angle.decimal > 90.0) Refuse(option, text, "the angle of a bearing is at most 90 degrees");
  const bool north = std::toupper((unsigned char)parts[1].str()[0]) == 'N';
  const bool east = std::toupper((unsigned char)parts[3].str()[0]) == 'E';
  return (double)AzimuthOfBearing({north, angle.decimal, east});
}

double ParseGrade(const std::string& option, const std::string& text) {
  // A grade may carry its percent sign.
  const bool percent = !text.empty() && text.back() == '%';
  return ParseNumber(option, percent ? text.substr(0, text.size() - 1) : text, true);
}

std::pair<std::string, std::string> SplitPair(const std::string& option, const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
    Refuse(option, text, "needs two values separated by a comma");
  return {text.substr(0, comma), text.substr(comma + 1)};
}
