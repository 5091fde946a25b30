#include <gtest/gtest.h>

#include <string>

#include "screen_steps.h"

namespace {

const std::string RangeMessage = "Station is not between PC & PT";

// A simple curve from its PC up to the intermediate-stations question, then a
// station far out of range typed as long as the field allows.
TEST(IntermediateStationsTerminalTest, ARangeMessageAfterALongValueKeepsInsideTheBox) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(SimpleCurveToPcPrompt(pane));
  pane.Send("10+00\r100\r0\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Do you need intermediate stations?")) << pane.Row(15);
  pane.Send("y");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Station: ")) << pane.Row(15);

  const std::string typed = "000000000000000000099999999+00";  // long, yet a station the program takes
  pane.Send(typed + "\r");
  ASSERT_TRUE(pane.WaitFor([&] { return (pane.Row(15) + pane.Row(17)).find(RangeMessage) != std::string::npos; }))
      << pane.Row(15) << "\n" << pane.Row(17);
  EXPECT_NE(pane.Row(15).find(typed), std::string::npos) << pane.Row(15);
  for (int row = 15; row <= 17; ++row) EXPECT_EQ(pane.Text(row, 77, 80), "║   ") << pane.Row(row);

  pane.Send(" ");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Any more intermediate stations?")) << pane.Row(15);
  EXPECT_EQ(pane.Text(15, 50, 80), std::string(27, ' ') + "║   ");
  EXPECT_EQ(pane.Row(17), "║" + std::string(75, ' ') + "║   ");
  pane.Send("n");
  ASSERT_TRUE(RowStarts(pane, 6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);
}

}  // namespace
