#include <gtest/gtest.h>

#include <string>

#include "tmux_pane.h"

namespace {

const std::string Down = "\x1B[B";
const std::string RangeMessage = "Station is not between PC & PT";

// A simple curve from its PC up to the intermediate-stations question, then a
// station far out of range typed as long as the field allows.
TEST(IntermediateStationsTerminalTest, ARangeMessageAfterALongValueKeepsInsideTheBox) {
  TmuxPane pane(80, 25);
  auto rowStarts = [&](int row, const std::string& start) {
    return pane.WaitFor([&] { return pane.Row(row).rfind(start, 0) == 0; });
  };
  ASSERT_TRUE(rowStarts(1, "    Horizontal")) << pane.Row(1);
  pane.Send("\x1Bh");
  ASSERT_TRUE(rowStarts(5, "   │ Radius")) << pane.Row(5);
  pane.Send(Down + Down + "\r");
  ASSERT_TRUE(rowStarts(3, "   │ Delta                  ► │ │ Delta")) << pane.Row(3);
  pane.Send("\r");
  ASSERT_TRUE(rowStarts(15, "║ Enter Radius in feet: ")) << pane.Row(15);
  pane.Send("1000\r");
  ASSERT_TRUE(rowStarts(15, "║ Enter Delta Angle: ")) << pane.Row(15);
  pane.Send("30\r0\r0\r");
  ASSERT_TRUE(rowStarts(15, "                    │ PC Station")) << pane.Row(15);
  pane.Send("\r");
  ASSERT_TRUE(rowStarts(15, "║ Enter PC Station: ")) << pane.Row(15);
  pane.Send("10+00\r100\r0\r");
  ASSERT_TRUE(rowStarts(15, "║ Do you need intermediate stations?")) << pane.Row(15);
  pane.Send("y");
  ASSERT_TRUE(rowStarts(15, "║ Enter Station: ")) << pane.Row(15);

  const std::string typed = "000000000000000000099999999+00";  // long, yet a station the program takes
  pane.Send(typed + "\r");
  ASSERT_TRUE(pane.WaitFor([&] { return (pane.Row(15) + pane.Row(17)).find(RangeMessage) != std::string::npos; }))
      << pane.Row(15) << "\n" << pane.Row(17);
  EXPECT_NE(pane.Row(15).find(typed), std::string::npos) << pane.Row(15);
  for (int row = 15; row <= 17; ++row) EXPECT_EQ(pane.Text(row, 77, 80), "║   ") << pane.Row(row);

  pane.Send(" ");
  ASSERT_TRUE(rowStarts(15, "║ Any more intermediate stations?")) << pane.Row(15);
  EXPECT_EQ(pane.Text(15, 50, 80), std::string(27, ' ') + "║   ");
  EXPECT_EQ(pane.Row(17), "║" + std::string(75, ' ') + "║   ");
  pane.Send("n");
  ASSERT_TRUE(rowStarts(6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);
}

}  // namespace
