#include "numbers/station_notation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numbers/feet_limit.h"
#include "numbers/real_format.h"

namespace {

// Whole kilometres, a plus and metres to the thousandth. The thousandths are
// counted as one whole number, so a rounding that reaches the next kilometre
// carries into it.
std::string MetricStation(double x) {
  const long double thousandths = std::trunc(std::fabs((long double)x) * 1000.0L + 0.5L);
  const bool negative = std::signbit(x) && thousandths != 0.0L;
  const long double kilometres = std::floor(thousandths / 1000000.0L);
  const long long rest = (long long)(thousandths - kilometres * 1000000.0L);
  char metres[48];
  std::snprintf(metres, sizeof metres, "+%03lld.%03lld", rest / 1000, rest % 1000);
  return (negative ? "-" : "") + FormatReal((double)kilometres, 1, 0) + metres;
}

}  // namespace

std::string LengthLimitRule(Units units) {
  if (units == Units::UsFeet)
    return "stations and lengths must be below 10000000000 ftUS (100000000+00.00), past which not every digit "
           "printed would be right";
  if (!IsMetric(units)) return FeetLimitRule;
  return "stations and lengths must be below 10000000000 m (10000000+000.000), past which not every digit printed "
         "would be right";
}

std::string FormatStation(double x, Units units) {
  // Never expected; the same mark as for any real, so no "nan" reaches a page.
  if (!std::isfinite(x)) return FormatReal(x, 0, 0);
  if (IsMetric(units)) return MetricStation(x);
  if (std::signbit(x) && x != 0.0) {
    std::string positive = FormatStation(-x);
    if (positive == "00+00.00") return positive;
    // A zero before the plus, so that the minus is not read as a missing
    // station: -0+07.41 types back in where -+07.41 would not.
    return (positive[0] == '+' ? "-0" : "-") + positive;
  }
  // Hundredths, half up, on the double as stored.
  double r = (double)(std::trunc((long double)x * 100.0L + 0.5L) / 100.0L);
  if (r == 0.0) return "00+00.00";
  // Below 1e13 ft the hundredths are whole and the fifteen digits below
  // give exactly these; counted as an integer they need no formatting of a
  // real, which a long table's stations would spend most of their time on.
  if (r < 1e13) {
    const long long hundredths = std::llround((long double)r * 100.0L);
    const long long stations = hundredths / 10000, feet = hundredths % 10000;
    char text[32];
    char* at = text;
    if (stations > 0) at = std::to_chars(at, text + sizeof text, stations).ptr;
    const char places[] = {'+', char('0' + feet / 1000), char('0' + feet / 100 % 10), '.', char('0' + feet / 10 % 10),
                           char('0' + feet % 10)};
    for (char ch : places) *at++ = ch;
    return std::string(text, at);
  }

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

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::size_t DigitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

}  // namespace

StationText ReadStation(std::string_view text, Units units) {
  const StationText refused;
  // The places after the plus: hundreds of feet or thousands of metres.
  const std::size_t places = IsMetric(units) ? 3 : 2;
  std::string number;
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') number += text[at++];
  const std::size_t stations = DigitsFrom(text, at);
  number += text.substr(at, stations);
  at += stations;
  if (at < text.size() && text[at] == '+') {
    ++at;
    const std::size_t feet = DigitsFrom(text, at);
    if (feet > places || (feet < places && at + feet < text.size())) return refused;
    if (stations == 0 && feet == 0) return refused;
    // The feet fill their places: 12+ is 12+00 and 12+3 is 12+30.
    number += std::string(text.substr(at, feet)) + std::string(places - feet, '0');
    at += feet;
  } else if (at == text.size()) {
    if (stations == 0) return refused;
    number += std::string(places, '0');  // a bare whole number counts whole stations
  }
  if (at < text.size()) {
    if (text[at] != '.') return refused;
    const std::size_t decimals = DigitsFrom(text, at + 1);
    if (at + 1 + decimals != text.size() || (number.find_first_of("0123456789") == std::string::npos && decimals == 0))
      return refused;
    number += text.substr(at);
  }
  double feet = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), feet);
  if (end != number.data() + number.size()) return refused;
  if (error == std::errc::result_out_of_range) return {StationReading::TooLarge, number[0] == '-' ? -HUGE_VAL : HUGE_VAL};
  if (error != std::errc()) return refused;
  if (!WithinFeetLimit(feet)) return {StationReading::TooLarge, feet};
  // -0 is 0, as the entry fields read it.
  return {StationReading::Feet, feet == 0.0 ? 0.0 : feet};
}
