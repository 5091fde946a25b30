#include "shell/curve_state_values.h"
#include "compound/compound_geometry.h"
#include "compound/compound_report.h"
#include "screens/compound/compound_report_screen.h"
#include "shell/shared_state.h"
#include "numbers/angles.h"
#include "shell/color_settings.h"
#include "support/headless_fixture.h"

namespace {

using CompoundReportScreenTest = HeadlessTest;

// Sets arc n (1 to 3) of curveState to a radius and whole degrees, as the
// entries leave it: delta in radians, and its DMS form.
void SetArc(int n, double radius, double degrees) {
  static constexpr double CurveState::*radii[] = {&CurveState::radius1, &CurveState::radius2, &CurveState::radius3};
  static constexpr double CurveState::*deltas[] = {&CurveState::delta1, &CurveState::delta2, &CurveState::delta3};
  static constexpr DmsAngle CurveState::*dms[] = {&CurveState::delta1Dms, &CurveState::delta2Dms,
                                                  &CurveState::delta3Dms};
  curveState.*radii[n - 1] = radius;
  curveState.*deltas[n - 1] = (double)(degrees * DegToRad);
  curveState.*dms[n - 1] = {degrees, 0, 0};
}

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
  SetArc(1, 1000, 20);
  SetArc(2, 500, 30);
  CurveState& s = curveState;
  ASSERT_TRUE(SolveCompoundCurve(s, 2));
  ShowCompoundReport(CompoundReportLines(CompoundCurveOf(s), 2), 16);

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
  SetArc(1, 1000, 10);
  SetArc(2, 700, 15);
  SetArc(3, 500, 20);
  CurveState& s = curveState;
  ASSERT_TRUE(SolveCompoundCurve(s, 3));
  ShowCompoundReport(CompoundReportLines(CompoundCurveOf(s), 3), 22);
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Text(12, 1, 30), "   Arc Three:  Delta 3 =  20 d");
  EXPECT_EQ(Text(17, 1, 40), "     Tangent from PC to PI =   320.4288 ");
  EXPECT_EQ(Text(18, 1, 40), "     Tangent from PI to PT =   240.0525 ");
  EXPECT_EQ(Text(19, 1, 79), Rule());
}

}  // namespace
