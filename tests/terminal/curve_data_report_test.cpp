#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "screen_steps.h"

namespace {

// The chord column of a deflection table row: the one after the seconds.
std::string Chord(const std::string& row) { return Fields(row).at(4); }

// A value of the report rounded to the table's three decimals.
std::string ThreeDecimals(const std::string& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", std::stod(value));
  return text;
}

// A PC a few thousandths short of 10+00 at 25 ft stations, in the real binary:
// the PC stands for 10+00 in the table, so its first chord runs to 10+25 and
// 10+00 is not a station of its own. The curve data report's 25 ft block
// counts the same stations and shows the same first and last chords.
TEST(CurveDataReportTerminalTest, TheReportAgreesWithTheTableAtAPcBesideAFullStation) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(SimpleCurveToPcPrompt(pane));
  pane.Send("9+99.996\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Increment (Distance Between Stations): ")) << pane.Row(15);
  pane.Send("25\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Offset Distance #1: ")) << pane.Row(15);
  pane.Send("0\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Do you need intermediate stations?")) << pane.Row(15);
  pane.Send("n");
  ASSERT_TRUE(RowStarts(pane, 5, "                │ General Curve Data")) << pane.Row(5);

  // The deflection table, page by page.
  pane.Send(Down + "\r");
  std::vector<std::string> table;
  for (int page = 0; page < 4; ++page) {
    ASSERT_TRUE(RowStarts(pane, 2, "     Station  Deg  Min  Sec     CL")) << pane.Row(2);
    ASSERT_TRUE(pane.WaitFor([&] {
      for (int row = 3; row <= 22; ++row)
        if (pane.Row(row).find("Hit any key to continue!") != std::string::npos) return true;
      return false;
    }));
    const std::vector<std::string> rows = ShownStationRows(pane, 3);
    ASSERT_FALSE(rows.empty());
    table.insert(table.end(), rows.begin(), rows.end());
    pane.Send("\r");
    if (Fields(rows.back())[0] == "15+23.59") break;
    ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(3) != rows.front(); })) << pane.Row(3);
  }
  ASSERT_EQ(table.size(), 22u);
  EXPECT_EQ(Fields(table[0])[0], "10+00.00");
  EXPECT_EQ(Fields(table[1])[0], "10+25.00");
  EXPECT_EQ(Fields(table.back())[0], "15+23.59");

  ASSERT_TRUE(RowStarts(pane, 5, "                │ General Curve Data")) << pane.Row(5);
  pane.Send("\x1B[A\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(13).find("25 ft inc") != std::string::npos; })) << pane.Row(13);
  EXPECT_NE(pane.Row(5).find("# of Sta. = 22 "), std::string::npos) << pane.Row(5);
  EXPECT_EQ(Fields(pane.Row(13)), (std::vector<std::string>{"25", "ft", "inc", "#", "of", "stations", "22"}));
  const std::vector<std::string> c1 = Fields(pane.Row(15)), c2 = Fields(pane.Row(17));
  ASSERT_EQ(c1.size(), 3u) << pane.Row(15);
  ASSERT_EQ(c2.size(), 3u) << pane.Row(17);
  EXPECT_EQ(c1[0], "c1");
  EXPECT_EQ(ThreeDecimals(c1[2]), Chord(table[1])) << pane.Row(15);
  EXPECT_EQ(c2[0], "c2");
  EXPECT_EQ(ThreeDecimals(c2[2]), Chord(table.back())) << pane.Row(17);
}

}  // namespace
