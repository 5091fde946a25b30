#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include <cmath>

#include "numbers/station_notation.h"
#include "numbers/real_format.h"

namespace {

struct RealCase {
  double value;
  int width, decimals;
  const char* text;
};

TEST(FormatReal, FixedPointRightAligned) {
  const RealCase cases[] = {
      {12.5, 9, 4, "  12.5000"}, {3.14159, 0, 2, "3.14"},     {12345.678, 4, 2, "12345.68"},
      {7.6, 3, 0, "  8"},        {-2.5, 8, 3, "  -2.500"},     {-0.00001, 7, 4, " 0.0000"},
      {0.0, 5, 1, "  0.0"},      {99.9583, 10, 4, "   99.9583"}, {1e6, 3, 0, "1000000"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(FormatScientific15, FifteenDigitsAndFourDigitExponent) {
  EXPECT_EQ(FormatScientific15(1234.56), " 1.23456000000000E+0003");
  EXPECT_EQ(FormatScientific15(0.05), " 5.00000000000000E-0002");
}

TEST(FormatStation, Notation) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0, "00+00.00"},        {0.004, "00+00.00"},    {0.01, "+00.01"},       {0.05, "+00.05"},
      {0.5, "+00.50"},        {0.99, "+00.99"},       {5.25, "+05.25"},       {12.5, "+12.50"},
      {99.994, "+99.99"},     {99.996, "1+00.00"},    {100, "1+00.00"},       {123.45, "1+23.45"},
      {1234.5, "12+34.50"},   {1234.56, "12+34.56"},  {100000, "1000+00.00"}, {-123.45, "-1+23.45"},
      {-0.001, "00+00.00"},   {4592.5886, "45+92.59"},
      // Before 0+00: a zero stands before a bare plus.
      {-7.41, "-0+07.41"},    {-0.05, "-0+00.05"},    {-99.994, "-0+99.99"},  {-155, "-1+55.00"},
      // Past 15 significant digits: rounded to 15, then zeros.
      {9999999999999.99, "99999999999+99.99"}, {1e13, "100000000000+00.00"},
      {12345678901234.5, "123456789012+34.50"}, {1e17, "1000000000000000+00.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatStation(c.x), c.text) << c.x;
}

// Any whole number of hundredths up to 1e13 ft is written with exactly its
// digits: stations, two places of feet, two of hundredths.
TEST(FormatStation, EveryHundredthIsWrittenExactly) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const long long limit = i % 4 == 0 ? 100000LL : i % 4 == 1 ? 100000000LL : 1000000000000000LL;
    const long long hundredths = (long long)(random() % (unsigned long long)limit);
    if (hundredths == 0) continue;
    const long long stations = hundredths / 10000, feet = hundredths % 10000;
    char expected[40];
    std::snprintf(expected, sizeof expected, "%s+%02lld.%02lld",
                  stations > 0 ? std::to_string(stations).c_str() : "", feet / 100, feet % 100);
    ASSERT_EQ(FormatStation((double)hundredths / 100.0), expected) << hundredths;
  }
}

TEST(FormatStation, NoNaNOrInfinityIsWritten) {
  for (double x : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(FormatStation(x), "?") << x;
}

TEST(FormatStation, HalvesAreDecidedOnTheStoredDouble) {
  // 1.005 is stored just below the half-hundredth.
  EXPECT_EQ(FormatStation(1.005), "+01.00");
  EXPECT_EQ(FormatStation(0.125), "+00.13");
}

}  // namespace
