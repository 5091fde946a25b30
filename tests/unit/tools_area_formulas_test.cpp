#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/real_format.h"
#include "tools/area_formulas.h"

namespace {

struct HeronCase {
  double a, b, c;
  bool valid;
  const char* area;
};

void PrintTo(const HeronCase& k, std::ostream* out) { *out << k.a << ", " << k.b << ", " << k.c; }

class HeronTest : public ::testing::TestWithParam<HeronCase> {};

TEST_P(HeronTest, AreaOrRefusal) {
  const HeronCase& k = GetParam();
  HeronResult r = HeronArea(k.a, k.b, k.c);
  EXPECT_EQ(r.valid, k.valid);
  if (k.valid) {
    EXPECT_EQ(FormatReal(r.area, 10, 4), k.area);
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, HeronTest,
                         ::testing::Values(HeronCase{3, 4, 5, true, "    6.0000"},
                                           // flat: the product is 0, not an error
                                           HeronCase{1, 2, 3, true, "    0.0000"},
                                           HeronCase{3, 2, 1, true, "    0.0000"},
                                           // flat with sides that are not whole: the product is
                                           // taken with the stored semi-perimeter, which keeps it 0
                                           HeronCase{0.01, 0.03, 0.04, true, "    0.0000"},
                                           HeronCase{0.01, 0.04, 0.05, true, "    0.0000"},
                                           HeronCase{1, 2, 4, false, ""}, HeronCase{0, 3, 3, true, "    0.0000"},
                                           HeronCase{0, 3, 4, false, ""}, HeronCase{0, 0, 0, true, "    0.0000"},
                                           // too large to multiply out: refused, never infinite
                                           HeronCase{1e300, 1e300, 1e300, false, ""}));

TEST(HeronTest, ProductOfTheImpossibleTriangle) {
  HeronResult r = HeronArea(1, 2, 4);
  EXPECT_EQ(r.semiPerimeter, 3.5);
  EXPECT_EQ(r.product, -6.5625);
}

TEST(SectorTest, QuarterCircleAndAnnulus) {
  EXPECT_EQ(FormatReal(SectorAreaOf(100, 90), 10, 4), " 7853.9816");
  EXPECT_EQ(FormatReal(AnnulusAreaOf(50, 100, 90), 10, 4), " 5890.4862");
  EXPECT_EQ(FormatReal(AnnulusAreaOf(75, 75, 90), 10, 4), "    0.0000");
}

TEST(AngleArithmeticTest, SumAndDifferenceAreNotReduced) {
  EXPECT_EQ(AngleSumOf(200, 200), 400);
  EXPECT_EQ(AngleDifferenceOf(10, 30.25), 20.25);
  EXPECT_EQ(AngleDifferenceOf(30.25, 10), 20.25);
  EXPECT_EQ(AngleDifferenceOf(12.5, 12.5), 0.0);
}

}  // namespace
