#include <cmath>
#include <cstdio>
#include <string>

#include "screen/compound_flow_fixture.h"
#include "shell/keys.h"
#include "support/command_line_run.h"

// The curve placed by the known-station menu, then each arc staked.
namespace {

TEST_F(CompoundFlowTest, TwoArcStakedFromItsPc) {
  Open(1);
  TwoArcFigures();
  Keys("\r");  // leaves the report
  KnownPc("10+00");
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 349.0659 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("100");
  Run();
  EXPECT_TRUE(BandShows(" Radius = 1000.0000 ft"));
  Answer("0");
  Run();
  EXPECT_TRUE(BandShows(" PC = 10+00.00   PCC = 13+49.07"));
  Keys("n");
  Run();
  // The first arc's table: 10+00 to the PCC, waiting after its last row.
  EXPECT_NE(Row(2).find("Station  Deg  Min  Sec     CL"), std::string::npos);
  EXPECT_NE(Row(3).find("10+00.00"), std::string::npos);
  EXPECT_NE(Row(7).find("13+49.07"), std::string::npos);
  Keys("\r");
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 261.7994 ft"));
  Answer("100");
  Answer("0");
  Run();
  EXPECT_TRUE(BandShows(" PCC = 13+49.07   PT = 16+10.87"));
  Keys("n");
  Run();
  EXPECT_NE(Row(3).find("13+49.07"), std::string::npos);
  EXPECT_NE(Row(7).find("16+10.87"), std::string::npos);
  Keys("\r");
  Run();
  // Done: the pull-down has closed and nothing of the flow is left.
  EXPECT_FALSE(CompoundPullDownOpen());
  EXPECT_EQ(Text(15, 1, 79), std::string(79, ' '));
}

TEST_F(CompoundFlowTest, EscapeAtTheSecondIncrementStartsAgain) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Arc("100");
  Escape();  // the second arc's increment
  Run();
  EXPECT_TRUE(Asks("First Radius: "));
  EXPECT_FALSE(CompoundPullDownOpen());
  EXPECT_TRUE(BandShows(" Length of Arc = 261.7994 ft"));
  // The old arc's length leaves the band once the new curve is under way.
  Answer("1000");
  Run();
  EXPECT_TRUE(Asks("Second Radius: "));
  EXPECT_EQ(Row(23).find("Length of Arc"), std::string::npos);
}

TEST_F(CompoundFlowTest, EscapesInsideTheFirstArc) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Escape();  // increment: back to the known-station menu
  Run();
  EXPECT_EQ(Text(15, 23, 32), "PC Station");
  KnownPc("10+00");
  Answer("100");
  Escape();  // offset: back to the length message and the increment
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 349.0659 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("100");
  Answer("0");
  Escape();  // intermediate stations: back to the offset
  Run();
  EXPECT_TRUE(BandShows(" Radius = 1000.0000 ft"));
  EXPECT_TRUE(Asks("Enter Offset Distance #1: "));
}

TEST_F(CompoundFlowTest, EscapeAtTheThirdIncrementReturnsToTheSecondArc) {
  Open(2);
  ThreeArcFigures();
  Keys("\r");
  KnownPc("20+00");
  Arc("100");
  Arc("100");
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 174.5329 ft"));
  Escape();
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 183.2596 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("100");
  Answer("0");
  Run();
  EXPECT_TRUE(BandShows(" PCC = 21+74.53  PCC2 = 23+57.79"));
  Keys("n");
  Keys("\r");
  Arc("100");
  Run();
  EXPECT_FALSE(CompoundPullDownOpen());
}

// The offset is tested against the radius before the Escape is: a value
// above the radius typed and escaped is refused and asked again; an Escape on
// an empty field goes back to the increment.
TEST_F(CompoundFlowTest, AnOffsetAboveTheRadiusIsRefusedEvenWhenEscaped) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Answer("100");
  Keys("1000.5");
  Escape();
  Run();
  EXPECT_TRUE(BandShows("       Offset is larger than radius!              "));
  Keys("\r");
  Run();
  EXPECT_TRUE(BandShows(" Radius = 1000.0000 ft"));
  EXPECT_TRUE(Asks("Enter Offset Distance #1: "));
  Escape();
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 349.0659 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
}

TEST_F(CompoundFlowTest, EscapeAtTheSecondIncrementOfThreeReturnsToTheFirstArc) {
  Open(2);
  ThreeArcFigures();
  Keys("\r");
  KnownPc("20+00");
  Arc("100");
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 183.2596 ft"));
  Escape();
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 174.5329 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("100");
  Answer("0");
  Run();
  EXPECT_TRUE(BandShows(" PC = 20+00.00   PCC = 21+74.53"));
}

TEST_F(CompoundFlowTest, OffsetEqualToTheRadiusIsAccepted) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Answer("100");
  Answer("1000.01");
  Run();
  EXPECT_TRUE(BandShows("       Offset is larger than radius!              "));
  Keys("\r");
  Run();
  EXPECT_TRUE(Asks("Enter Offset Distance #1: "));
  Answer("1000");
  Run();
  EXPECT_TRUE(BandShows(" PC = 10+00.00   PCC = 13+49.07"));
}

// The second arc is tested against its own radius, not the first one's.
TEST_F(CompoundFlowTest, EachArcTestsTheOffsetAgainstItsOwnRadius) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Arc("100", "600");
  Answer("100");
  Answer("600");
  Run();
  EXPECT_TRUE(BandShows("       Offset is larger than radius!              "));
}

TEST_F(CompoundFlowTest, EachArcGetsItsTableAfterAnEscapeInThePaging) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Answer("10");  // 36 rows: the table pauses after 14
  Answer("0");
  Keys("n");
  Run();
  EXPECT_NE(Row(18).find("Hit any key to continue!"), std::string::npos);
  Escape();
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 261.7994 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("100");
  Answer("0");
  Keys("n");
  Run();
  EXPECT_NE(Row(3).find("13+49.07"), std::string::npos);
}

TEST_F(CompoundFlowTest, OverflowOfStationsAsksTheIncrementAgain) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Answer("0.3");  // 349.07 / 0.3 is above 1000 increments
  Run();
  EXPECT_TRUE(BandShows("  OverFlow of Stations! Pick Another Increment!   "));
  Keys("\r");
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 349.0659 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("0.35");
  Run();
  EXPECT_TRUE(Asks("Enter Offset Distance #1: "));
}

// On paper an arc staked without an offset has neither the title nor the
// offset line; with one it has both, just before its table.
TEST_F(CompoundFlowTest, PrintedArcTitlesOnlyWithAnOffset) {
  Open(1, Key::CtrlEnter);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Arc("100", "0");
  Arc("100", "10");
  Run();
  const std::string& paper = machine.printerBytes;
  EXPECT_EQ(paper.find("****Arc from PC to PCC****"), std::string::npos);
  EXPECT_EQ(paper.find("Offset = 0"), std::string::npos);
  std::size_t title = paper.find("****Arc from PCC to PT****\r\nOffset = 10.0000\r\n");
  ASSERT_NE(title, std::string::npos);
  std::size_t firstTable = paper.find("     Station  Deg  Min  Sec     CL");
  std::size_t secondTable = paper.find("     Station  Deg  Min  Sec    -OS1   [-OS1 T]");
  ASSERT_NE(firstTable, std::string::npos);
  ASSERT_NE(secondTable, std::string::npos);
  EXPECT_LT(firstTable, title);
  EXPECT_LT(title, secondTable);
  EXPECT_NE(paper.find("13+49.07", firstTable), std::string::npos);
}

TEST_F(CompoundFlowTest, ThreeArcTitlesOnPaper) {
  Open(2, Key::CtrlEnter);
  ThreeArcFigures();
  Keys("\r");
  KnownPc("20+00");
  Arc("100", "5");
  Arc("100", "5");
  Arc("100", "5");
  Run();
  const std::string& paper = machine.printerBytes;
  std::size_t first = paper.find("****Arc from PC to PCC1****\r\nOffset = 5.0000\r\n");
  std::size_t second = paper.find("****Arc from PCC1 to PCC2****\r\nOffset = 5.0000\r\n");
  std::size_t third = paper.find("****Arc from PCC2 to PT****\r\nOffset = 5.0000\r\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
}

// Each arc offers intermediate stations over its own stretch and names it
// when a station falls outside; one inside joins that arc's table.
TEST_F(CompoundFlowTest, IntermediateStationsBelongToTheirArc) {
  const struct {
    std::string outside, message, inside, row;
  } arcs[] = {
      {"24+00", "Station is not between PC & PCC", "20+50", "20+50.00"},
      {"21+00", "Station is not between PCC & PCC2", "22+50", "22+50.00"},
      {"23+00", "Station is not between PCC2 & PT", "24+75", "24+75.00"},
  };
  Open(2);
  ThreeArcFigures();
  Keys("\r");
  KnownPc("20+00");
  for (const auto& arc : arcs) {
    Answer("100");
    Answer("0");
    Keys("y");
    Answer(arc.outside);
    Run();
    EXPECT_NE(Row(15).find(arc.message), std::string::npos) << arc.message;
    Keys("\r");
    Keys("y");
    Answer(arc.inside);
    Keys("n");
    Run();
    bool listed = false;
    for (int row = 3; row <= 16; ++row) listed = listed || Row(row).find(arc.row) != std::string::npos;
    EXPECT_TRUE(listed) << arc.row;
    Keys("\r");
  }
  Run();
  EXPECT_FALSE(CompoundPullDownOpen());
}

TEST_F(CompoundFlowTest, EscapeAtTheKnownStationAsksTheLastAngleAgain) {
  Open(1);
  TwoArcFigures();
  Keys("\r");
  Escape();
  Run();
  EXPECT_TRUE(Asks("Enter Delta Angle Two: "));
  Angle("30");
  Keys("\r");  // the report again
  Run();
  EXPECT_EQ(Text(15, 23, 32), "PC Station");
}

TEST_F(CompoundFlowTest, ThreeArcEscapeAtTheKnownStationAsksTheThirdAngle) {
  Open(2);
  ThreeArcFigures();
  Keys("\r");
  Escape();
  Run();
  EXPECT_TRUE(Asks("Enter Delta Angle Three: "));
}

// Inside a later arc of three, Escape stays with that arc.
TEST_F(CompoundFlowTest, EscapesInsideTheSecondOfThreeArcs) {
  Open(2);
  ThreeArcFigures();
  Keys("\r");
  KnownPc("20+00");
  Arc("100");
  Answer("100");
  Escape();  // offset: back to this arc's length message
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 183.2596 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  Answer("100");
  Answer("0");
  Escape();  // intermediate stations: back to this arc's offset
  Run();
  EXPECT_TRUE(BandShows(" Radius = 700.0000 ft"));
  EXPECT_TRUE(Asks("Enter Offset Distance #1: "));
}

// The report took twelve printer writes; the first arc's title is the
// thirteenth. A printer that fails there shows its box once, that arc gets
// no printed table, and the flow goes on to the next arc.
TEST_F(CompoundFlowTest, PrinterFailureOnAnArcTitleSkipsItsPrintedTable) {
  machine.failPrinterFromWrite = 13;
  Open(1, Key::CtrlEnter);
  TwoArcFigures();
  Keys("\r");
  KnownPc("10+00");
  Arc("100", "10");
  Run();
  EXPECT_TRUE(BandShows("Check Your Printer"));
  Keys("\r");
  Run();
  EXPECT_TRUE(BandShows(" Length of Arc = 261.7994 ft"));
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  EXPECT_EQ(machine.printerBytes.find("****Arc from PC to PCC****"), std::string::npos);
}

}  // namespace

namespace {

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// C in a radius field chooses the chord definition for the whole curve: the
// report says so, each arc is stationed along 100-ft chords and deflects by
// its own chord D, row for row as the command line stations it.
TEST_F(CompoundFlowTest, ChordDefinitionChosenInARadiusField) {
  Open(1);
  Run();
  EXPECT_TRUE(Asks("First Radius: ")) << Row(15);
  EXPECT_NE(Row(16).find("(arc definition)   C = chord definition, A = arc definition"), std::string::npos) << Row(16);
  Keys("c");
  Run();
  EXPECT_NE(Row(16).find("(chord definition)"), std::string::npos) << Row(16);
  TwoArcFigures();
  Run();
  bool noted = false;
  for (int row = 2; row <= 16; ++row) noted = noted || Row(row).find("Stationed along 100-ft chords") != std::string::npos;
  EXPECT_TRUE(noted);
  Keys("\r");
  KnownPc("10+00");
  Run();
  // 100 ft of stations for every D of delta, D = 2 asin(50 / R).
  const double degree = 2.0 * std::asin(50.0 / 1000.0) * 180.0 / std::acos(-1.0);
  char length[32];
  std::snprintf(length, sizeof length, "%.4f", 100.0 * 20.0 / degree);
  EXPECT_TRUE(BandShows(std::string(" Length of Arc = ") + length + " ft")) << Row(23);
  Answer("100");
  Answer("0");
  Keys("n");
  Run();
  const CommandLineRun cli = RunCurvecalc({"compound", "--radius", "1000", "--delta", "20", "--radius", "500",
                                           "--delta", "30", "--pc", "10+00", "--degree-definition", "chord",
                                           "--show", "stations"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  int compared = 0;
  for (const std::string& line : SplitLines(cli.out, "\n")) {
    if (line.find("+00.00") == std::string::npos && line.find("13+48.92") == std::string::npos) continue;
    for (int row = 3; row <= 12; ++row)
      if (Row(row).find(line.substr(0, 12)) != std::string::npos) {
        EXPECT_EQ(Trimmed(Row(row)), Trimmed(line));
        ++compared;
      }
    if (line.find("13+48.92") != std::string::npos) break;
  }
  EXPECT_GE(compared, 4) << cli.out;
}

}  // namespace
