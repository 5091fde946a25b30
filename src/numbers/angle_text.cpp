#include "numbers/angle_text.h"

#include <cmath>
#include <cstdlib>
#include <regex>

#include "numbers/angles.h"

namespace {

// Digits with at most one point and an optional power of ten; no
// hexadecimal, no inf or nan.
bool PlainDecimal(const std::string& text) {
  static const std::regex form(R"(([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  return std::regex_match(text, form);
}

AngleText Refused(const std::string& why) {
  AngleText angle;
  angle.refusal = why;
  return angle;
}

}  // namespace

AngleText ReadAngleText(std::string_view typed) {
  // Blanks between the parts (30d 15m) are only spacing.
  std::string text;
  for (char ch : typed)
    if (ch != ' ' && ch != '\t') text += ch;
  if (!text.empty() && text[0] == '-') return Refused("an angle cannot be negative");
  bool tooLarge = false;
  auto toDouble = [&](const std::string& digits) {
    const double value = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(value)) tooLarge = true;
    return value;
  };
  AngleText angle;
  if (PlainDecimal(text)) {
    angle.decimal = toDouble(text);
    if (tooLarge) return Refused("is too large");
    DecimalToDms(angle.decimal, angle.dms.degrees, angle.dms.minutes, angle.dms.seconds);
    angle.read = true;
    return angle;
  }
  // Degrees, then optional minutes (whole, or decimal when no seconds follow)
  // and seconds, in one of three spellings.
  static const std::string minutes = R"(([0-9]+(?:\.[0-9]*)?))";
  static const std::string seconds = R"(([0-9]+(?:\.[0-9]*)?))";
  static const std::regex forms[] = {
      std::regex("([0-9]+)d(?:" + minutes + "(?:m(?:" + seconds + "s?)?)?)?"),
      std::regex("([0-9]+):" + minutes + "(?::" + seconds + ")?"),
      std::regex("([0-9]+)\u00b0(?:" + minutes + "(?:(?:'|\u2032)(?:" + seconds + "(?:\"|\u2033)?)?)?)?"),
  };
  for (const std::regex& form : forms) {
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) continue;
    auto part = [&](int k) { return parts[k].matched ? toDouble(parts[k].str()) : 0.0; };
    angle.dms = {part(1), part(2), part(3)};
    if (tooLarge) return Refused("is too large");
    if (angle.dms.minutes >= 60.0 || angle.dms.seconds >= 60.0) return Refused("minutes and seconds must be below 60");
    const bool decimalMinutes = angle.dms.minutes != std::floor(angle.dms.minutes);
    if (decimalMinutes && parts[3].matched) return Refused("minutes with a fraction take no seconds");
    angle.decimal = DmsToDecimal(angle.dms.degrees, angle.dms.minutes, angle.dms.seconds);
    // Decimal minutes are written back as whole minutes and seconds.
    if (decimalMinutes) {
      const double whole = std::floor(angle.dms.minutes);
      angle.dms.seconds = (angle.dms.minutes - whole) * 60.0;
      angle.dms.minutes = whole;
    }
    angle.read = true;
    return angle;
  }
  return Refused("is not an angle (write 30.5, 30d15m20.5s, 30:15:20.5 or 30\u00b015'20.5\")");
}
