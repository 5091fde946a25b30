#include <gtest/gtest.h>

#include <string>

#include "screen_steps.h"

namespace {

// A simple curve staked from its PC, in the real binary: Horizontal, Radius,
// Delta, the two values, the PC, increment and offsets, no intermediate
// stations, then the deflection table on the screen and on the printer.
TEST(HorizontalTypicalRun, DeflectionTableOnTheScreenThenInThePrinterFile) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(SimpleCurveToPcPrompt(pane));
  EXPECT_EQ(pane.Text(23, 10, 61), "Tangent = 267.9492 ft    Length of Arc = 523.5988 ft");
  pane.Send("10+00\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Increment (Distance Between Stations): ")) << pane.Row(15);
  pane.Send("100\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Offset Distance #1: ")) << pane.Row(15);
  pane.Send("0\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Do you need intermediate stations?")) << pane.Row(15);
  EXPECT_EQ(pane.Text(23, 15, 44), " PC = 10+00.00   PT = 15+23.60");
  pane.Send("n");
  ASSERT_TRUE(RowStarts(pane, 6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);

  pane.Send(Down + "\r");
  ASSERT_TRUE(RowStarts(pane, 2, "     Station  Deg  Min  Sec     CL")) << pane.Row(2);
  EXPECT_EQ(pane.Text(4, 1, 49), "    11+00.00    2  51  53.24   99.958 [   99.958]");
  EXPECT_EQ(pane.Text(9, 1, 49), "    15+23.60   15   0   0.00   23.598 [  517.638]");
  pane.Send(" ");
  ASSERT_TRUE(RowStarts(pane, 6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);

  // Ctrl-J is Ctrl-Enter: the same table to the printer.
  pane.Send("\n");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.ReadFile("LPT1.PRN").find('\f') != std::string::npos; }))
      << pane.ReadFile("LPT1.PRN");
  const std::string printed = pane.ReadFile("LPT1.PRN");
  EXPECT_NE(printed.find("     Station  Deg  Min  Sec     CL"), std::string::npos) << printed;
  EXPECT_NE(printed.find("    11+00.00    2  51  53.24   99.958 [   99.958]  \r\n"), std::string::npos) << printed;

  pane.Send("\x1B");
  EXPECT_TRUE(pane.WaitForRow(6, std::string(80, ' '))) << pane.Row(6);
  EXPECT_EQ(pane.Row(2), std::string(80, ' '));  // the pull-down closed too
  pane.Send("\x1Bx");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

}  // namespace
