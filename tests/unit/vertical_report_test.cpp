#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vertical/vertical_curve_data.h"
#include "vertical/vertical_solver.h"

namespace {

// PVC 10+00 at 100.00 with the given grades in percent over 400 ft.
VerticalCurve Curve(double g1, double g2) {
  VerticalCurve facts;
  facts.pvcStation = 1000;
  facts.pvcElevation = 100;
  facts.grade1Percent = g1;
  facts.grade2Percent = g2;
  facts.verticalLength = 400;
  facts.increment = 100;
  VerticalSolution s = SolveVerticalCurve(facts, VerticalAnchor::Pvc, VerticalVariant::GradesLength);
  EXPECT_EQ(s.fault, VerticalFault::None);
  return s.curve;
}

TEST(VerticalReportTest, TheReferenceCurve) {
  std::vector<std::string> expected = {
      "                            Vertical Curve Data              ",
      "PVC Station =   10+00.00 and PVC Grade =   100.0000",
      "PVI Station =   12+00.00 and PVI Grade =   104.0000",
      "PVT Station =   14+00.00 and PVT Grade =   102.0000",
      "",
      "Beginning Gradient in % =     2.0000",
      "   Ending Gradient in % =    -1.0000",
      "",
      "        Length of Curve =   400.0000",
      "",
      "Station of Point of Inflection =   12+66.67",
      "  Grade of Point of Inflection =   102.6667",
      "",
      "     Middle Ordinate =     1.5000",
      "Rate of Grade Change = -0.00007500",
  };
  VerticalCurve c = Curve(2, -1);
  EXPECT_EQ(VerticalCurveDataLines(c), expected);
  EXPECT_NEAR(TurningPointStation(c), 1266.6666666667, 1e-6);
}

TEST(VerticalReportTest, CurvesWithoutAHighOrLowPointSaySo) {
  const struct {
    double g1, g2;
    const char* middleOrdinate;
  } cases[] = {
      {2, 2, "     Middle Ordinate =     0.0000"},   // equal grades
      {2, 1, "     Middle Ordinate =     0.5000"},   // zero slope 800 ft after the PVC
      {-1, -3, "     Middle Ordinate =     1.0000"}, // zero slope before the PVC
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = VerticalCurveDataLines(Curve(c.g1, c.g2));
    ASSERT_EQ(lines.size(), 14u) << c.g1 << " " << c.g2;
    EXPECT_EQ(lines[10], "Curve does not have a high or low point");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], c.middleOrdinate);
  }
}

TEST(VerticalReportTest, ASagReportsItsLowPointBelowThePvc) {
  std::vector<std::string> lines = VerticalCurveDataLines(Curve(-2, 1));
  EXPECT_EQ(lines[10], "Station of Point of Inflection =   12+66.67");
  EXPECT_EQ(lines[11], "  Grade of Point of Inflection =    97.3333");
  EXPECT_EQ(lines[13], "     Middle Ordinate =    -1.5000");
  EXPECT_EQ(lines[14], "Rate of Grade Change = 0.00007500");
}

// +0.04 % to level over 400 ft: the zero slope is the PVT itself.
TEST(VerticalReportTest, ACurveEndingLevelHasItsHighPointAtThePvt) {
  std::vector<std::string> lines = VerticalCurveDataLines(Curve(0.04, 0));
  EXPECT_EQ(lines[10], "Station of Point of Inflection =   14+00.00");
  EXPECT_EQ(lines[11], "  Grade of Point of Inflection =   100.0800");
}

}  // namespace
