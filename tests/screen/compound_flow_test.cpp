#include <string>

#include "screen/compound_flow_fixture.h"
#include "shell/keys.h"

namespace {

TEST_F(CompoundFlowTest, TwoArcReportOnTheScreen) {
  Open(1);
  TwoArcFigures();
  Run();
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Text(3, 1, 79), std::string(79, ' '));
  const char* const lines[] = {
      "     Arc One:  Delta 1 =  20 deg  0 min 0.00 sec ",
      "              Radius 1 = 1000.0000",
      "             Tangent 1 =  176.3270",
      "          Arc Length 1 =  349.0659",
      "     Arc Two:  Delta 2 =  30 deg  0 min 0.00 sec ",
      "              Radius 2 =  500.0000",
      "             Tangent 2 =  133.9746",
      "          Arc Length 2 =  261.7994",
      "",
      "     Tangent from PC to PI =   378.8620",
      "     Tangent from PI to PT =   272.5167",
  };
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Text(4 + i, 1, 79), Pad(lines[i], 79)) << "row " << 4 + i;
  EXPECT_EQ(Text(15, 1, 79), Rule());
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(CompoundFlowTest, ThreeArcReportOnTheScreenAndThePrinter) {
  Open(2, Key::CtrlEnter);
  ThreeArcFigures();
  Run();
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Text(12, 1, 79), Pad("   Arc Three:  Delta 3 =  20 deg  0 min 0.00 sec ", 79));
  EXPECT_EQ(Text(14, 1, 79), Pad("             Tangent 3 =   88.1635", 79));
  EXPECT_EQ(Text(17, 1, 79), Pad("     Tangent from PC to PI =   320.4288", 79));
  EXPECT_EQ(Text(18, 1, 79), Pad("     Tangent from PI to PT =   240.0525", 79));
  EXPECT_EQ(Text(19, 1, 79), Rule());

  // Every line but the rules, then the form feed.
  std::string expected;
  const char* const printed[] = {
      "     Arc One:  Delta 1 =  10 deg  0 min 0.00 sec ",
      "              Radius 1 = 1000.0000                          ",
      "             Tangent 1 =   87.4887                          ",
      "          Arc Length 1 =  174.5329                          ",
      "     Arc Two:  Delta 2 =  15 deg  0 min 0.00 sec ",
      "              Radius 2 =  700.0000                          ",
      "             Tangent 2 =   92.1567                          ",
      "          Arc Length 2 =  183.2596                          ",
      "   Arc Three:  Delta 3 =  20 deg  0 min 0.00 sec ",
      "              Radius 3 =  500.0000                          ",
      "             Tangent 3 =   88.1635                          ",
      "          Arc Length 3 =  174.5329                          ",
      "                                                        ",
      "     Tangent from PC to PI =   320.4288                    ",
      "     Tangent from PI to PT =   240.0525                    ",
  };
  for (const char* line : printed) expected += std::string(line) + "\r\n";
  expected += "\f\r\n";
  EXPECT_EQ(machine.printerBytes, expected);
}

TEST_F(CompoundFlowTest, SecondsShowWithTwoDecimalsAsTyped) {
  Open(1);
  Answer("1000");
  Answer("500");
  Angle("12", "30", "15.5");
  Angle("30", "5", "59.999");
  Run();
  EXPECT_EQ(Text(4, 1, 51), "     Arc One:  Delta 1 =  12 deg 30 min 15.50 sec  ");
  EXPECT_EQ(Text(8, 1, 51), "     Arc Two:  Delta 2 =  30 deg  5 min 60.00 sec  ");
}

TEST_F(CompoundFlowTest, EscapeAtTheFirstPromptKeepsThePullDownOpen) {
  Open(1);
  Escape();
  Run();
  EXPECT_TRUE(CompoundPullDownOpen());
  EXPECT_EQ(Text(15, 3, 16), "              ");
}

TEST_F(CompoundFlowTest, EscapeAtTheFirstThreeArcPromptKeepsThePullDownOpen) {
  Open(2);
  Escape();
  Run();
  EXPECT_TRUE(CompoundPullDownOpen());
  // Still on the three-arc item: Enter starts it again.
  Keys("\r");
  Answer("1000");
  Answer("700");
  Run();
  EXPECT_TRUE(Asks("Third Radius: "));
}

TEST_F(CompoundFlowTest, EscapesStepBackThroughTheEntries) {
  Open(2);
  Answer("1000");
  Answer("700");
  Escape();  // third radius: back to the second
  Run();
  EXPECT_TRUE(Asks("Second Radius: "));
  Answer("700");
  Answer("500");
  Angle("10");
  Escape();  // second angle: back to the first
  Run();
  EXPECT_TRUE(Asks("Enter Delta Angle One: "));
  Escape();  // first angle: back to the third radius
  Run();
  EXPECT_TRUE(Asks("Third Radius: "));
}

// Angles that sum to a half turn leave no PI: "Error in Data", then the last
// angle is asked again; nothing reaches the report.
TEST_F(CompoundFlowTest, AnglesOfAHalfTurnAreRefused) {
  Open(1);
  Answer("1000");
  Answer("500");
  Angle("90");
  Angle("90");
  Run();
  EXPECT_TRUE(BandShows("            Error in Data                         "));
  EXPECT_NE(Text(2, 1, 79), Rule());
  Keys("\r");
  Run();
  EXPECT_TRUE(Asks("Enter Delta Angle Two: "));
  Angle("89", "59", "59");
  Run();
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Row(13).find("nan"), std::string::npos);
  EXPECT_EQ(Row(13).find("inf"), std::string::npos);
}

TEST_F(CompoundFlowTest, ThreeAnglesOfAHalfTurnGoBackToTheThird) {
  Open(2);
  Answer("1000");
  Answer("700");
  Answer("500");
  Angle("60");
  Angle("60");
  Angle("70");
  Keys("\r");
  Run();
  EXPECT_TRUE(Asks("Enter Delta Angle Three: "));
}

TEST_F(CompoundFlowTest, PrinterFailureOnTheReportReturnsToTheMenuBar) {
  ReportToAFailingPrinter(1);
  EXPECT_FALSE(BandShows("Check Your Printer"));
  EXPECT_EQ(machine.printerBytes, "");
  EXPECT_EQ(Text(2, 1, 79).find("═"), std::string::npos);
}

// A printer that fails in the middle of the report is treated as at its
// first line: one box, nothing more sent, back to the menu bar.
TEST_F(CompoundFlowTest, PrinterFailureLaterInTheReportEndsItTheSameWay) {
  ReportToAFailingPrinter(3);
  EXPECT_EQ(machine.printerBytes,
            "     Arc One:  Delta 1 =  20 deg  0 min 0.00 sec \r\n"
            "              Radius 1 = 1000.0000                          \r\n");
}

}  // namespace
