#include "compound/compound_geometry.h"
#include "compound/compound_report.h"
#include "core/shared_state.h"
#include "geometry/angles.h"
#include "shell/color_settings.h"
#include "support/headless_fixture.h"

namespace {

using CompoundReportScreenTest = HeadlessTest;

std::string Rule() {
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "═";
  return rule;
}

// The first rule fills its row, so the cursor wraps and the line break after
// it leaves row 3 blank; the closing rule ends on the window's last row
// without scrolling the report.
TEST_F(CompoundReportScreenTest, TwoArcReportFillsRowsTwoToFifteen) {
  Window(1, 1, 80, 25);
  TextBackground(4);
  ClrScr();
  CurveState& s = curveState;
  s.radius1 = 1000;
  s.delta1 = (double)(20 * DegToRad);
  s.delta1Dms = {20, 0, 0};
  s.radius2 = 500;
  s.delta2 = (double)(30 * DegToRad);
  s.delta2Dms = {30, 0, 0};
  ASSERT_TRUE(SolveCompoundCurve(s, 2));
  ShowCompoundReport(CompoundReportLines(s, 2), 16);

  int menuColors = (colors.backgroundColor & 7) << 4 | colors.foregroundColor;
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Text(3, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Text(4, 1, 50), "     Arc One:  Delta 1 =  20 deg  0 min 0.00 sec  ");
  EXPECT_EQ(Text(6, 1, 40), "             Tangent 1 =  176.3270      ");
  EXPECT_EQ(Text(8, 1, 40), "     Arc Two:  Delta 2 =  30 deg  0 min ");
  EXPECT_EQ(Text(12, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Text(13, 1, 40), "     Tangent from PC to PI =   378.8620 ");
  EXPECT_EQ(Text(14, 1, 40), "     Tangent from PI to PT =   272.5167 ");
  EXPECT_EQ(Text(15, 1, 79), Rule());
  EXPECT_EQ(Text(16, 1, 79), std::string(79, ' '));
  for (int row = 2; row <= 16; ++row) EXPECT_EQ(Attr(79, row), menuColors) << row;
  EXPECT_EQ(Attr(80, 10), 0x47);  // outside the window
  EXPECT_EQ(Attr(1, 17), 0x47);
}

TEST_F(CompoundReportScreenTest, ThreeArcReportEndsOnRowNineteen) {
  CurveState& s = curveState;
  s.radius1 = 1000;
  s.delta1 = (double)(10 * DegToRad);
  s.delta1Dms = {10, 0, 0};
  s.radius2 = 700;
  s.delta2 = (double)(15 * DegToRad);
  s.delta2Dms = {15, 0, 0};
  s.radius3 = 500;
  s.delta3 = (double)(20 * DegToRad);
  s.delta3Dms = {20, 0, 0};
  ASSERT_TRUE(SolveCompoundCurve(s, 3));
  ShowCompoundReport(CompoundReportLines(s, 3), 22);
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Text(12, 1, 30), "   Arc Three:  Delta 3 =  20 d");
  EXPECT_EQ(Text(17, 1, 40), "     Tangent from PC to PI =   320.4288 ");
  EXPECT_EQ(Text(18, 1, 40), "     Tangent from PI to PT =   240.0525 ");
  EXPECT_EQ(Text(19, 1, 79), Rule());
}

}  // namespace
