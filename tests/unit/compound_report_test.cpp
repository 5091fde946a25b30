#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/curve_state_values.h"
#include "compound/compound_geometry.h"
#include "compound/compound_report.h"
#include "numbers/angles.h"

namespace {

std::string Rule() {
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "═";
  return rule;
}

std::string Pad(const std::string& text, int blanks) { return text + std::string(blanks, ' '); }

void SetArc(DmsAngle& dms, double& delta, double& radius, double r, double d, double m, double s) {
  dms = {d, m, s};
  delta = (double)(DmsToDecimal(d, m, s) * DegToRad);
  radius = r;
}

TEST(CompoundReportTest, TwoArcLines) {
  CurveState state;
  SetArc(state.delta1Dms, state.delta1, state.radius1, 1000, 20, 0, 0);
  SetArc(state.delta2Dms, state.delta2, state.radius2, 500, 30, 0, 0);
  ASSERT_TRUE(SolveCompoundCurve(state, 2));
  std::vector<std::string> expected = {
      Rule(),
      "     Arc One:  Delta 1 =  20 deg  0 min 0.00 sec ",
      Pad("              Radius 1 = 1000.0000", 26),
      Pad("             Tangent 1 =  176.3270", 26),
      Pad("          Arc Length 1 =  349.0659", 26),
      "     Arc Two:  Delta 2 =  30 deg  0 min 0.00 sec ",
      Pad("              Radius 2 =  500.0000", 26),
      Pad("             Tangent 2 =  133.9746", 26),
      Pad("          Arc Length 2 =  261.7994", 26),
      std::string(56, ' '),
      Pad("     Tangent from PC to PI =   378.8620", 20),
      Pad("     Tangent from PI to PT =   272.5167", 20),
      Rule(),
  };
  EXPECT_EQ(CompoundReportLines(CompoundCurveOf(state), 2), expected);
}

TEST(CompoundReportTest, ThreeArcLines) {
  CurveState state;
  SetArc(state.delta1Dms, state.delta1, state.radius1, 1000, 10, 0, 0);
  SetArc(state.delta2Dms, state.delta2, state.radius2, 700, 15, 0, 0);
  SetArc(state.delta3Dms, state.delta3, state.radius3, 500, 20, 0, 0);
  ASSERT_TRUE(SolveCompoundCurve(state, 3));
  std::vector<std::string> lines = CompoundReportLines(CompoundCurveOf(state), 3);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], Rule());
  EXPECT_EQ(lines[1], "     Arc One:  Delta 1 =  10 deg  0 min 0.00 sec ");
  EXPECT_EQ(lines[5], "     Arc Two:  Delta 2 =  15 deg  0 min 0.00 sec ");
  EXPECT_EQ(lines[9], "   Arc Three:  Delta 3 =  20 deg  0 min 0.00 sec ");
  EXPECT_EQ(lines[10], Pad("              Radius 3 =  500.0000", 26));
  EXPECT_EQ(lines[11], Pad("             Tangent 3 =   88.1635", 26));
  EXPECT_EQ(lines[12], Pad("          Arc Length 3 =  174.5329", 26));
  EXPECT_EQ(lines[13], std::string(56, ' '));
  EXPECT_EQ(lines[14], Pad("     Tangent from PC to PI =   320.4288", 20));
  EXPECT_EQ(lines[15], Pad("     Tangent from PI to PT =   240.0525", 20));
  EXPECT_EQ(lines[16], Rule());
}

// The angle lines show the parts as typed: seconds with two decimals, never
// carried into the minutes, and wide values take the room they need.
TEST(CompoundReportTest, AnglesAsTyped) {
  const struct {
    DmsAngle typed;
    std::string shown;
  } cases[] = {
      {{12, 30, 15.5}, " 12 deg 30 min 15.50 sec "},
      {{5, 7, 8.25}, "  5 deg  7 min 8.25 sec "},
      {{1, 59, 59.999}, "  1 deg 59 min 60.00 sec "},
      {{179, 0, 0.004}, "179 deg  0 min 0.00 sec "},
  };
  for (const auto& c : cases) {
    CurveState state;
    state.radius1 = state.radius2 = 100;
    state.delta1Dms = c.typed;
    state.delta2Dms = c.typed;
    std::vector<std::string> lines = CompoundReportLines(CompoundCurveOf(state), 2);
    EXPECT_EQ(lines[1], "     Arc One:  Delta 1 = " + c.shown);
    EXPECT_EQ(lines[5], "     Arc Two:  Delta 2 = " + c.shown);
  }
}

TEST(CompoundReportTest, WideLengthsTakeTheRoomTheyNeed) {
  CurveState state;
  state.radius1 = 123456.5;
  state.radius2 = 0.25;
  std::vector<std::string> lines = CompoundReportLines(CompoundCurveOf(state), 2);
  EXPECT_EQ(lines[2], Pad("              Radius 1 = 123456.5000", 26));
  EXPECT_EQ(lines[6], Pad("              Radius 2 =    0.2500", 26));
}

}  // namespace
