/*
 * Tests the angle helpers: DecimalToDms splitting decimal degrees into degrees, minutes and
 * seconds with carries, DmsToDecimal adding them back, the trigonometric wrappers against
 * reference values, and the stored angle constants.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "numbers/angles.h"

namespace {

// Degrees and minutes are compared exactly and seconds within secondsTolerance; a tolerance of 0
// demands exact seconds.
struct DmsCase {
  double value;
  double degrees, minutes, seconds;
  double secondsTolerance;
};

// Lets gtest name a failing parameter by its input value.
void PrintTo(const DmsCase& c, std::ostream* out) { *out << c.value; }

class DecimalToDmsTest : public ::testing::TestWithParam<DmsCase> {};

TEST_P(DecimalToDmsTest, SplitsAndCarries) {
  const DmsCase& c = GetParam();
  double d, m, s;
  DecimalToDms(c.value, d, m, s);
  EXPECT_EQ(d, c.degrees);
  EXPECT_EQ(m, c.minutes);
  EXPECT_NEAR(s, c.seconds, c.secondsTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalToDmsTest,
    ::testing::Values(DmsCase{30.5, 30, 30, 0, 1e-9}, DmsCase{0.25, 0, 15, 0, 1e-9},
                      // 59.496 seconds: no carry
                      DmsCase{45.99986, 45, 59, 59.496, 1e-6},
                      // seconds carry into minutes, which carry into degrees
                      DmsCase{12.999999, 13, 0, 0, 0}, DmsCase{89.9999999, 90, 0, 0, 0},
                      // the extended product falls just under 20 minutes; the carry restores it
                      DmsCase{1.0 / 3.0, 0, 20, 0, 0}, DmsCase{5.0 / 3600.0, 0, 0, 5.0, 1e-9},
                      // negative values truncate toward zero and are never carried
                      DmsCase{-10.5, -10, -30, 0, 1e-9}));

// 59.99 seconds sits just under a minute, and it stays as 59 minutes 59.99 seconds rather than
// carrying to 11 degrees.
TEST(DecimalToDms, SecondsOfExactly59_995AreNotCarried) {
  double d, m, s;
  DecimalToDms(10.0 + 59.0 / 60.0 + 59.99 / 3600.0, d, m, s);
  EXPECT_EQ(d, 10);
  EXPECT_EQ(m, 59);
  EXPECT_NEAR(s, 59.99, 1e-6);
}

TEST(DmsToDecimal, AddsMinutesAndSeconds) {
  EXPECT_DOUBLE_EQ(DmsToDecimal(30, 15, 0), 30.25);
  EXPECT_DOUBLE_EQ(DmsToDecimal(30, 30, 0), 30.5);
  // 36 seconds is 36 / 3600 = 0.01 degree.
  EXPECT_NEAR(DmsToDecimal(0, 0, 36), 0.01, 1e-15);
}

TEST(Trigonometry, ReferenceValues) {
  EXPECT_DOUBLE_EQ(ArcSin(0.5), 0.5235987755982989);
  EXPECT_DOUBLE_EQ(ArcCos(0.5), 1.0471975511965976);
  // The arc cosine of zero must match the double nearest pi/2 exactly.
  EXPECT_EQ(ArcCos(0.0), 1.5707963267948966);
  EXPECT_DOUBLE_EQ(Power(2, 0.5), 1.414213562373095);
  // The tolerance allows about one unit in the last place near 1.
  EXPECT_NEAR(Tan((double)(Pi / 4)), 1.0, 2.3e-16);
  EXPECT_DOUBLE_EQ(ArcSin(-0.5), -0.5235987755982989);
}

TEST(AngleConstants, StoredValues) {
  EXPECT_EQ((double)DegToRad, 0.017453292519943295);
  EXPECT_EQ((double)ArcDefinitionConstant, 18000.0 / 3.141592653589793);
  // The two conversion constants must multiply to 1 within 1e-18.
  EXPECT_NEAR((double)(RadToDeg * DegToRad), 1.0, 1e-18);
}

}  // namespace
