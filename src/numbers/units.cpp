#include "numbers/units.h"

#include <cctype>

namespace {

struct UnitsInfo {
  Units units;
  const char* name;
  const char* shortName;
  const char* word;
  long double metres;
  double horizontalIncrement;
  double verticalIncrement;
};

constexpr UnitsInfo Table[] = {
    {Units::Feet, "feet", "ft", "feet", MetresPerFoot, 100.0, 100.0},
    {Units::UsFeet, "us-feet", "ftUS", "US survey feet", MetresPerUsSurveyFoot, 100.0, 100.0},
    {Units::Metres, "metres", "m", "metres", 1.0L, 20.0, 10.0},
};

const UnitsInfo& InfoOf(Units units) {
  for (const UnitsInfo& info : Table)
    if (info.units == units) return info;
  return Table[0];
}

struct Alias {
  const char* text;
  Units units;
};

constexpr Alias Aliases[] = {
    {"feet", Units::Feet},          {"foot", Units::Feet},           {"ft", Units::Feet},
    {"us-feet", Units::UsFeet},     {"us-foot", Units::UsFeet},      {"us-ft", Units::UsFeet},
    {"ftus", Units::UsFeet},        {"survey-feet", Units::UsFeet},  {"metres", Units::Metres},
    {"meters", Units::Metres},      {"metre", Units::Metres},        {"meter", Units::Metres},
    {"m", Units::Metres},
};

}  // namespace

long double MetresPer(Units units) { return InfoOf(units).metres; }
const char* UnitsName(Units units) { return InfoOf(units).name; }
const char* UnitsShortName(Units units) { return InfoOf(units).shortName; }
const char* UnitsWord(Units units) { return InfoOf(units).word; }
double DefaultHorizontalIncrement(Units units) { return InfoOf(units).horizontalIncrement; }
double DefaultVerticalIncrement(Units units) { return InfoOf(units).verticalIncrement; }

std::optional<Units> ReadUnits(std::string_view text) {
  std::string lower;
  for (char ch : text) lower += (char)std::tolower((unsigned char)ch);
  for (const Alias& alias : Aliases)
    if (lower == alias.text) return alias.units;
  return std::nullopt;
}
