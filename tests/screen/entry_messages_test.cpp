#include "shell/shared_state.h"
#include "entry/help_band.h"
#include "entry/message_band.h"
#include "output/printer_output.h"
#include "entry/value_entry.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"

namespace {

class BandTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
  }
  std::string Frame(int row) { return Text(row, 3, 76); }
};

const std::string rule = [] {
  std::string text;
  for (int i = 0; i < 72; ++i) text += "─";
  return text;
}();

TEST_F(BandTest, StationResultIsWrittenFromColumn15AndReturns) {
  curveState.pcStation = 1234.56;
  curveState.ptStation = 1500;
  ShowMessage('c');
  EXPECT_EQ(Frame(22), "┌" + rule + "┐");
  EXPECT_EQ(Text(23, 15, 44), " PC = 12+34.56   PT = 15+00.00");
  EXPECT_EQ(Text(23, 3, 14), "│           ");
  EXPECT_EQ(Frame(25), "└" + rule + "┘");
  EXPECT_EQ(Attr(15, 23), 0x70);  // black on light grey
}

TEST_F(BandTest, ResultsWithValuesInTheirWidths) {
  const struct {
    MessageCode code;
    int column;
    std::string text;
    bool waits;
  } cases[] = {
      {'a', 20, " Length of Arc = 523.5988 ft", false},
      {'b', 24, " Radius = 1000.0000 ft", false},
      {'d', 10, "Tangent = 267.9492 ft    Length of Arc = 523.5988 ft", false},
      {'A', 8, "            12.5000 deg ", true},
      {'z', 8, "           12 deg 30 min 15.5000 sec ", true},
      {'D', 8, "     The Area of the Triangle is     6.0000 square units ", true},
  };
  curveState.lengthOfCurve = 523.598776;
  curveState.radius = 1000;
  curveState.tangent = 267.949192;
  curveState.delta = 12.5;
  curveState.deltaDms = {12, 30, 15.5};
  curveState.triangleArea = 6;
  for (const auto& c : cases) {
    if (c.waits) machine.Key(' ');
    EXPECT_EQ(RunUntilIdle([&] { ShowMessage(c.code); }), -2) << c.code;
    EXPECT_EQ(Text(23, c.column, c.column + (int)c.text.size() - 1), c.text) << c.code;
    EXPECT_TRUE(machine.ScriptEmpty()) << c.code;  // a waiting code took its key
  }
}

TEST_F(BandTest, SecondsBelowTenTakeSixCharacters) {
  curveState.deltaDms = {30, 30, 5};
  machine.Key(' ');
  RunUntilIdle([] { ShowMessage('z'); });
  EXPECT_EQ(Text(23, 8, 43), "           30 deg 30 min 5.0000 sec ");
  EXPECT_EQ(Text(24, 8, 72), std::string(65, ' '));
}

TEST_F(BandTest, ErrorWaitsAndEscapeSetsCancelFlag) {
  HeadlessSession session(machine);
  session.Start([] { ShowMessage('f'); });
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(Text(23, 10, 59), "  OverFlow of Stations! Pick Another Increment!   ");
  machine.Key(27);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_TRUE(CancelFlag);
}

TEST_F(BandTest, TwoLineErrorAndAMouseButtonEndsTheWait) {
  machine.Click(40, 10);
  RunUntilIdle([] { ShowMessage('g'); });
  EXPECT_EQ(Text(23, 10, 57), "  Length of arc cannot be longer or equal to    ");
  EXPECT_EQ(Text(24, 10, 57), "       twice the tangent distance!              ");
  EXPECT_FALSE(CancelFlag);
}

TEST_F(BandTest, ASecondMessageReplacesTheFirst) {
  curveState.lengthOfCurve = 100;
  curveState.pcStation = 1;
  curveState.ptStation = 2;
  ShowMessage('d');
  ShowMessage('c');
  EXPECT_EQ(Text(23, 4, 75), std::string(11, ' ') + " PC = +01.00   PT = +02.00" + std::string(35, ' '));
}

TEST_F(BandTest, UndefinedCodesDrawTheEmptyFrame) {
  ShowMessage('c');
  ShowMessage('F');
  EXPECT_EQ(Frame(23), "│" + std::string(72, ' ') + "│");
  ShowHelp('e');
  EXPECT_EQ(Frame(24), "│" + std::string(72, ' ') + "│");
}

TEST_F(BandTest, HelpLinesAndOffsets) {
  curveState.offset1 = 10;
  curveState.offset2 = 12.5;
  ShowHelp('f');
  EXPECT_EQ(Text(23, 8, 72), "    Offset #1 = 10.0000     Offset #2 = 12.5000       " + std::string(11, ' '));
  EXPECT_EQ(Text(24, 8, 72), std::string(65, ' '));
  ShowHelp('h');
  EXPECT_EQ(Text(23, 8, 72), "      To print:  Hold down the control key and press enter       ");
  EXPECT_EQ(Text(24, 8, 72), "  To print with mouse:  Point & press the right mouse button     ");
}

TEST_F(BandTest, OnlyNoticeJWaits) {
  HeadlessSession session(machine);
  session.Start([] { ShowHelp('j'); });
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(Text(23, 8, 73), " Ending Station Cannot be less than or equal to Beginning Station ");
  machine.Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
}

TEST_F(BandTest, WaitTakesOneKeyLeavingKeysTypedAheadAndMovesThePointer) {
  machine.Extended(72).Key(27).Key('x');
  bool escaped = true;
  RunUntilIdle([&] { WaitKeyOrButton(escaped); });
  EXPECT_FALSE(escaped);  // the arrow, both its codes
  EXPECT_EQ(machine.mouse.x, 80);
  EXPECT_EQ(machine.mouse.y, 144);
  RunUntilIdle([&] { WaitKeyOrButton(escaped); });
  EXPECT_TRUE(escaped);
  EXPECT_FALSE(machine.ScriptEmpty());  // the 'x' is left
}

TEST_F(BandTest, WaitWithoutMouseIgnoresButtons) {
  mousePresent = false;
  machine.Click(1, 1).Pause(5).Key('k');
  bool escaped = true;
  RunUntilIdle([&] { WaitKeyOrButton(escaped); });
  EXPECT_FALSE(escaped);
  EXPECT_TRUE(machine.ScriptEmpty());
}

class PrinterTest : public BandTest {};

TEST_F(PrinterTest, ACompleteReportEndsWithAFormFeed) {
  PrinterReport report;
  EXPECT_TRUE(report.Line("Heading"));
  EXPECT_TRUE(report.Line());
  EXPECT_TRUE(report.FormFeed());
  EXPECT_EQ(machine.printerBytes, "Heading\r\n\r\n\f\r\n");
}

TEST_F(PrinterTest, FailureAtTheFirstLineShowsTheBoxAndSendsNothingElse) {
  machine.failPrinterFromWrite = 1;
  HeadlessSession session(machine);
  bool first = true, second = true;
  session.Start([&] {
    PrinterReport report;
    first = report.Line("Heading");
    second = report.Line("more");
    report.FormFeed();
  });
  EXPECT_EQ(Text(23, 3, 76), "│                       Check Your Printer                               │");
  EXPECT_EQ(Text(24, 3, 76), "│                         Printer Error!                                 │");
  machine.Key(' ');
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(machine.printerWrites, 1);
  EXPECT_EQ(machine.printerBytes, "");
  EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));  // the band was cleared
}

TEST_F(PrinterTest, FailureLaterStopsTheReportAndKeepsWhatWasPrinted) {
  machine.failPrinterFromWrite = 3;
  machine.Key(' ');
  int accepted = 0;
  RunUntilIdle([&] {
    PrinterReport report;
    for (int i = 0; i < 10; ++i) accepted += report.Line("row") ? 1 : 0;
    report.FormFeed();
  });
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(machine.printerBytes, "row\r\nrow\r\n");
  EXPECT_EQ(machine.printerWrites, 3);
}

}  // namespace
