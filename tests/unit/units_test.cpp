#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/station_notation.h"
#include "numbers/units.h"

namespace {

TEST(Units, NamesReadBackAndAliases) {
  for (Units units : {Units::Feet, Units::UsFeet, Units::Metres}) {
    EXPECT_EQ(ReadUnits(UnitsName(units)), units) << UnitsName(units);
    EXPECT_EQ(ReadUnits(UnitsShortName(units)), units) << UnitsShortName(units);
  }
  const struct {
    const char* text;
    Units units;
  } cases[] = {{"meters", Units::Metres}, {"M", Units::Metres},      {"Metre", Units::Metres},
               {"FT", Units::Feet},       {"foot", Units::Feet},     {"US-Feet", Units::UsFeet},
               {"ftUS", Units::UsFeet},   {"us-ft", Units::UsFeet}};
  for (const auto& c : cases) EXPECT_EQ(ReadUnits(c.text), c.units) << c.text;
  for (const char* text : {"", "yards", "metres ", " m", "km", "feetx", "us feet"})
    EXPECT_FALSE(ReadUnits(text).has_value()) << "'" << text << "'";
}

TEST(Units, ExactFactorsWordsAndIncrements) {
  EXPECT_EQ(MetresPer(Units::Feet), 0.3048L);
  EXPECT_EQ(MetresPer(Units::Metres), 1.0L);
  // 1200/3937 m: a US survey foot is two parts in a million longer.
  EXPECT_NEAR((double)(MetresPer(Units::UsFeet) / MetresPer(Units::Feet) - 1.0L), 2.0e-6, 1e-9);
  EXPECT_EQ((double)(MetresPer(Units::UsFeet) * 3937.0L), 1200.0);
  EXPECT_STREQ(UnitsWord(Units::UsFeet), "US survey feet");
  EXPECT_STREQ(UnitsWord(Units::Metres), "metres");
  EXPECT_EQ(DefaultHorizontalIncrement(Units::Feet), 100.0);
  EXPECT_EQ(DefaultVerticalIncrement(Units::Feet), 100.0);
  EXPECT_EQ(DefaultHorizontalIncrement(Units::Metres), 20.0);
  EXPECT_EQ(DefaultVerticalIncrement(Units::Metres), 10.0);
}

// The feet notation is the same in every unit but metres, byte for byte.
TEST(StationNotationByUnits, FeetAndUsFeetAreTheFeetNotation) {
  for (double x : {0.0, 0.004, 0.05, 7.41, 99.996, 1234.5, 100000.0, -7.41, -155.0, 9999999999.99})
    for (Units units : {Units::Feet, Units::UsFeet}) {
      EXPECT_EQ(FormatStation(x, units), FormatStation(x)) << x;
      const StationText typed = ReadStation(FormatStation(x), units);
      EXPECT_EQ(typed.feet, ReadStation(FormatStation(x)).feet) << x;
    }
}

TEST(StationNotationByUnits, MetresWritten) {
  const struct {
    double metres;
    const char* text;
  } cases[] = {
      {0.0, "0+000.000"},          {0.0004, "0+000.000"},        {-0.0004, "0+000.000"},
      {0.0005, "0+000.001"},       {12.3, "0+012.300"},          {999.9995, "1+000.000"},
      {999.9994, "0+999.999"},     {1000.0, "1+000.000"},        {1234.567, "1+234.567"},
      {1200.0, "1+200.000"},       {12345.6789, "12+345.679"},   {-12.345, "-0+012.345"},
      {-1234.5, "-1+234.500"},     {-999.9996, "-1+000.000"},    {9999999999.999, "9999999+999.999"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatStation(c.metres, Units::Metres), c.text) << c.metres;
  EXPECT_EQ(FormatStation(std::nan(""), Units::Metres), "?");
}

TEST(StationNotationByUnits, MetresTyped) {
  const struct {
    const char* text;
    double metres;
  } cases[] = {
      {"1", 1000},           {"1+", 1000},        {"1+2", 1200},      {"1+23", 1230},        {"1+234", 1234},
      {"1+234.567", 1234.567}, {"+034", 34},      {"+034.5", 34.5},   {"0+000.000", 0},      {"1234.5", 1234.5},
      {"-0+012.345", -12.345}, {"-1", -1000},     {"12+345.679", 12345.679},
  };
  for (const auto& c : cases) {
    const StationText read = ReadStation(c.text, Units::Metres);
    EXPECT_EQ(read.reading, StationReading::Feet) << c.text;
    EXPECT_EQ(read.feet, c.metres) << c.text;
  }
  // A feet station's two places are no metric station: 12+34.56 is refused.
  for (const char* text : {"12+34.56", "1+2345", "1+2.5", "+", "1+234.5.6", "1e3"})
    EXPECT_EQ(ReadStation(text, Units::Metres).reading, StationReading::NotAStation) << text;
}

TEST(StationNotationByUnits, MetresReadBackAndLimits) {
  for (double x : {-1234.5678, -12.345, 0.0, 0.0006, 999.9995, 1234.567, 9999999999.9})
    EXPECT_EQ(FormatStation(ReadStation(FormatStation(x, Units::Metres), Units::Metres).feet, Units::Metres),
              FormatStation(x, Units::Metres))
        << x;
  EXPECT_EQ(ReadStation("10000000+000", Units::Metres).reading, StationReading::TooLarge);
  EXPECT_EQ(ReadStation("9999999+999.999", Units::Metres).reading, StationReading::Feet);
  EXPECT_EQ(ReadStation("-10000000", Units::Metres).reading, StationReading::TooLarge);
  EXPECT_NE(LengthLimitRule(Units::Metres).find("10000000+000.000"), std::string::npos);
  EXPECT_NE(LengthLimitRule(Units::Feet).find("100000000+00.00"), std::string::npos);
}

}  // namespace
