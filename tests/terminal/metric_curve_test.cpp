#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "screen_steps.h"

namespace {

// `curvecalc --units metres`: a 300 m curve of 25 degrees from 1+200.000 at
// 20 m, its prompts and stations in metres on the screen, and its printed
// rows those of the command in metres.
TEST(MetricCurve, PromptsStationsAndPrintedRowsInMetres) {
  TmuxPane pane(80, 25, "xterm-256color", false, "", "", "--units metres");
  ASSERT_TRUE(RunSteps(pane, {
      {"", 1, "    Horizontal"},
      {"\x1Bh", 5, "   │ Radius"},
      {Down + Down + "\r", 3, "   │ Delta                  ► │ │ Delta"},
      {"\r", 15, "║ Enter Radius in metres: "},
      {"300\r", 15, "║ Enter Delta Angle: "},
      {"25\r0\r0\r", 15, "                    │ PC Station"},
      {"\r", 15, "║ Enter PC Station: "},
      {"1+200\r", 15, "║ Enter Increment (Distance Between Stations): "},
      {"20\r", 15, "║ Enter Offset Distance #1: "},
      {"0\r", 15, "║ Do you need intermediate stations?"},
  }));
  EXPECT_NE(pane.Row(23).find("PC = 1+200.000   PT = 1+330.900"), std::string::npos) << pane.Row(23);
  pane.Send("n");
  ASSERT_TRUE(RowStarts(pane, 6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);
  pane.Send(Down + "\r");
  ASSERT_TRUE(RowStarts(pane, 2, " Station (m)  Deg  Min  Sec     CL")) << pane.Row(2);
  EXPECT_EQ(Fields(pane.Row(4))[0], "1+220.000") << pane.Row(4);
  pane.Send(" ");
  ASSERT_TRUE(RowStarts(pane, 6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);

  // Ctrl-J: the same table to the printer.
  pane.Send("\n");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.ReadFile("LPT1.PRN").find('\f') != std::string::npos; }))
      << pane.ReadFile("LPT1.PRN");
  const std::vector<std::string> printed = PrintedStationRows(pane.ReadFile("LPT1.PRN"));
  ASSERT_EQ(printed.size(), 8u) << pane.ReadFile("LPT1.PRN");
  EXPECT_EQ(Fields(printed.back())[0], "1+330.900");

  const char* binary = std::getenv("CURVECALC_BINARY");
  const std::string command = ShellQuote(binary != nullptr ? binary : CURVECALC_BINARY) +
                              " horizontal --radius 300 --delta 25 --pc 1+200 --increment 20 --units metres"
                              " --show deflections --format text";
  EXPECT_EQ(PrintedStationRows(RunCommand(command)), printed);

  pane.Send("\x1B");
  EXPECT_TRUE(pane.WaitForRow(6, std::string(80, ' '))) << pane.Row(6);
  pane.Send("\x1Bx");
  EXPECT_EQ(pane.WaitForExit(), 0);
}

}  // namespace
