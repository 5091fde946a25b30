#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "screens/spiral/spiral_layout.h"
#include "spiral/spiral_report.h"
#include "support/headless_fixture.h"

namespace {

class SpiralFlowTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = false;
  }
  // PI 50+00, delta 30 0 0, D 5 0 0, Ls 200, then the increment.
  void TypeExample(const std::string& increment) {
    machine.Type("50\r30\r0\r0\r5\r0\r0\r200\r" + increment + "\r");
  }
  bool RowsBlank(int first, int last) {
    for (int r = first; r <= last; ++r)
      if (Row(r) != std::string(80, ' ')) return false;
    return true;
  }
  std::string Box(int row) { return Text(row, 1, 29); }
};

// The blank-separated fields of a row.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

const char* const heading = "  Station      Deflection      L. Chord    S. Chord     Tangent      Offset  ";

TEST_F(SpiralFlowTest, ReportThenBothTablesOnTheScreen) {
  HeadlessSession session(machine);
  TypeExample("50");
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(3, 1, 65), "  P.I. Station:    50+00.00" + std::string(38, ' '));
  EXPECT_EQ(Text(4, 1, 65), "  delta:          30 deg  0 min 0.000 sec                        ");
  EXPECT_EQ(Text(7, 1, 44), "  delta circle:   20 deg  0 min 0.000 sec   ");
  EXPECT_EQ(Text(8, 1, 32), "  radius:         1145.9156 feet");
  EXPECT_EQ(Text(9, 1, 42), "  TS:              45+92.59 Tangent Spiral");
  EXPECT_EQ(Text(10, 1, 40), "  SC:              47+92.59 Spiral Curve");
  EXPECT_EQ(Text(11, 1, 40), "  CS:              51+92.59 Curve Spiral");
  EXPECT_EQ(Text(12, 1, 42), "  ST:              53+92.59 Spiral Tangent");
  EXPECT_EQ(Text(13, 1, 27), "  LC:              199.9323");
  EXPECT_EQ(Text(14, 1, 27), "  LT:              133.3866");
  EXPECT_EQ(Text(15, 1, 41), "  ST:               66.7151 Short Tangent");
  EXPECT_EQ(Text(16, 1, 27), "   p:                1.4540");
  EXPECT_EQ(Text(17, 1, 27), "   k:               99.9746");
  EXPECT_TRUE(RowsBlank(18, 20));

  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(2, 1, 77), heading);
  EXPECT_EQ(Text(23, 8, 73), "                   Stations from TS to SC                         ");
  EXPECT_EQ(Text(3, 1, 77), "  45+92.59    0    0   0.00      0.0000      0.0000      0.0000      0.0000  ");
  EXPECT_EQ(Text(4, 1, 51), "  46+00.00    0    0   8.24      7.4114      7.4114");
  EXPECT_EQ(Text(8, 1, 77), "  47+92.59    1   39  59.61    199.9323     42.5867    199.8477      5.8146  ");
  EXPECT_EQ(Box(9), "╔═══════════════════════════╗");
  EXPECT_EQ(Box(10), "║  Hit any key to continue! ║");
  EXPECT_EQ(Box(11), "╚═══════════════════════════╝");

  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(23, 8, 73), "                   Stations from CS to ST                         ");
  EXPECT_EQ(Text(3, 1, 12), "  53+92.59  ");
  EXPECT_EQ(Text(4, 1, 12), "  53+50.00  ");
  // The CS row closes the leaving spiral with the same LC, X and Y.
  EXPECT_EQ(Text(8, 1, 40), "  51+92.59    1   39  59.61    199.9323 ");
  EXPECT_EQ(Text(8, 54, 77), "  199.8477      5.8146  ");
  EXPECT_EQ(Box(9), "╔═══════════════════════════╗");

  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_TRUE(RowsBlank(3, 20));
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(SpiralFlowTest, EscapeAtTheReportStillGoesOnToTheTables) {
  HeadlessSession session(machine);
  TypeExample("50");
  machine.Pause(50).Key(27);
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(2, 1, 77), heading);
  EXPECT_EQ(Text(3, 1, 10), "  45+92.59");
}

TEST_F(SpiralFlowTest, EscapeAtTheIncrementAsksTheSpiralLengthAgain) {
  HeadlessSession session(machine);
  machine.Type("50\r30\r0\r0\r5\r0\r0\r200\r").Key(27);
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(15, 3, 34), "Enter Length of Spiral in feet: ");
  machine.Type("100\r50\r");
  session.Continue();
  // Ls 100: theta s 2 deg 30 min.
  EXPECT_EQ(Text(6, 1, 41), "  theta spiral:    2 deg 30 min 0.000 sec");
}

TEST_F(SpiralFlowTest, ZeroIncrementListsTheTwoEndsOfEachSpiral) {
  HeadlessSession session(machine);
  TypeExample("0");
  machine.Pause(50).Key(13);
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(3, 1, 10), "  45+92.59");
  EXPECT_EQ(Text(4, 1, 63), "  47+92.59    1   39  59.61    199.9323    199.9323    199.8477");
  EXPECT_EQ(Box(5), "╔═══════════════════════════╗");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(3, 1, 10), "  53+92.59");
  EXPECT_EQ(Text(4, 1, 10), "  51+92.59");
  EXPECT_EQ(Box(5), "╔═══════════════════════════╗");
}

TEST_F(SpiralFlowTest, EscapeAtTheEnteringPageStillShowsTheLeavingTable) {
  HeadlessSession session(machine);
  TypeExample("10");  // 22 rows in each table
  machine.Pause(50).Key(13);
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(3, 1, 10), "  45+92.59");
  EXPECT_EQ(Text(16, 1, 10), "  47+20.00");
  EXPECT_EQ(Box(17), "╔═══════════════════════════╗");
  machine.Pause(50).Key(27);
  session.Continue();
  EXPECT_EQ(Text(23, 8, 73), "                   Stations from CS to ST                         ");
  EXPECT_EQ(Text(3, 1, 10), "  53+92.59");
  EXPECT_EQ(Box(17), "╔═══════════════════════════╗");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(3, 1, 10), "  52+60.00");  // rows 15-22 of the leaving table
  EXPECT_EQ(Text(10, 1, 10), "  51+92.59");
  EXPECT_EQ(Box(11), "╔═══════════════════════════╗");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
}

TEST_F(SpiralFlowTest, AFourteenRowTablePausesOnce) {
  HeadlessSession session(machine);
  TypeExample("16");  // TS, 46+08 ... 47+84, SC
  machine.Pause(50).Key(13);
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(16, 1, 10), "  47+92.59");
  EXPECT_EQ(Box(17), "╔═══════════════════════════╗");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(23, 8, 73), "                   Stations from CS to ST                         ");
}

TEST_F(SpiralFlowTest, ATsBeforeTheStartListsItsStationsInOrder) {
  HeadlessSession session(machine);
  machine.Type("1\r30\r0\r0\r5\r0\r0\r200\r50\r").Pause(50).Key(13);
  session.Start([] { SpiralCurveLayout(false); });
  const char* stations[] = {"  -3+07.41  ", "  -3+00.00  ", "  -2+50.00  ", "  -2+00.00  ", "  -1+50.00  ",
                            "  -1+07.41  "};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(3 + i, 1, 12), stations[i]) << i;
  // The SC still closes the spiral with the report's LC, X and Y.
  EXPECT_EQ(Text(8, 28, 77), "    199.9323     42.5867    199.8477      5.8146  ");
}

TEST_F(SpiralFlowTest, RowsOfLongStationsKeepToOneLineEach) {
  HeadlessSession session(machine);
  machine.Type("20000\r30\r0\r0\r5\r0\r0\r200\r10\r").Pause(50).Key(13);
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(3, 1, 78), "  19995+92.59    0    0   0.00      0.0000      0.0000      0.0000      0.0000");
  EXPECT_EQ(Text(4, 1, 13), "  19996+00.00");
  EXPECT_EQ(Text(9, 1, 13), "  19996+50.00");
  EXPECT_EQ(Text(16, 1, 13), "  19997+20.00");
  EXPECT_EQ(Box(17), "╔═══════════════════════════╗");
}

// A PI of 99999999+99.99 puts the leaving spiral past ten billion feet: each
// row still keeps to one line and shows every digit of every number.
TEST_F(SpiralFlowTest, RowsPastTenBillionFeetLoseBlanksNotDigits) {
  HeadlessSession session(machine);
  machine.Type("9999999999.99\r30\r0\r0\r5\r0\r0\r200\r50\r").Pause(50).Key(13).Pause(50).Key(13);
  session.Start([] { SpiralCurveLayout(false); });
  const SpiralCurve curve = ComputeSpiralCurve({9999999999.99, 30.0, 5.0, 200.0});
  const std::vector<SpiralTableRow> rows = SpiralTableRows(curve, 50, true);
  ASSERT_EQ(Text(3, 1, 16), "100000003+92.58 ");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string shown = Row(3 + (int)i);
    EXPECT_EQ(shown.substr(79), " ") << shown;
    EXPECT_EQ(Fields(shown), Fields(rows[i].text)) << shown;
  }
  EXPECT_EQ(Box(3 + (int)rows.size()), "╔═══════════════════════════╗");
}

TEST_F(SpiralFlowTest, SpiralsTurningMoreThanTheDeltaAreRefused) {
  HeadlessSession session(machine);
  // Delta 9 degrees against two spirals of 5 degrees each.
  machine.Type("50\r9\r0\r0\r5\r0\r0\r200\r50\r");
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(23, 10, 59), "            Error in Data                         ");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(15, 3, 34), "Enter Length of Spiral in feet: ");
  EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));  // the message is gone
  // Escape steps back to D, D back to delta, delta back to the PI, and out.
  machine.Key(27).Pause(50).Key(27).Pause(50).Key(27).Pause(50).Key(27);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(menuKey, 114);
}

// A PI so large that two spirals of 200 ft would vanish beside it: only
// another PI can help, so that is what is asked again, as soon as it is typed.
TEST_F(SpiralFlowTest, APiBeyondNumbersAsksThePiAgain) {
  HeadlessSession session(machine);
  machine.Type("100000000000000000000\r");
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(23, 10, 59), "            Error in Data                         ");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(15, 3, 21), "Enter PI Station: _");
  TypeExample("50");
  session.Continue();
  EXPECT_EQ(Text(9, 1, 42), "  TS:              45+92.59 Tangent Spiral");
}

TEST_F(SpiralFlowTest, TooManyStationsAskTheIncrementAgain) {
  HeadlessSession session(machine);
  TypeExample("0.1");  // 2000 increments on a spiral
  session.Start([] { SpiralCurveLayout(false); });
  EXPECT_EQ(Text(23, 10, 59), "  OverFlow of Stations! Pick Another Increment!   ");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_TRUE(StartsWith(Text(15, 3, 60), "Enter Increment (Distance Between Stations): "));
  // The four values typed before stand: the same curve as the example.
  machine.Type("50\r");
  session.Continue();
  EXPECT_EQ(Text(4, 1, 65), "  delta:          30 deg  0 min 0.000 sec                        ");
  EXPECT_EQ(Text(9, 1, 42), "  TS:              45+92.59 Tangent Spiral");
  EXPECT_EQ(Text(12, 1, 42), "  ST:              53+92.59 Spiral Tangent");
}

// Every printed line ends in CR LF; the report ends with a form feed on a
// line of its own, each table with a bare form feed.
std::string PrinterLines(std::initializer_list<const char*> lines) {
  std::string bytes;
  const char* separator = "";
  for (const char* line : lines) {
    bytes += separator;
    bytes += line;
    separator = "\r\n";
  }
  return bytes;
}

const std::string examplePrinted = PrinterLines({
      "                                                                 ",
      "  P.I. Station:    50+00.00                                      ",
      "  delta:          30 deg  0 min 0.00 sec                        ",
      "  degree:          5 deg  0 min 0.00 sec                        ",
      "  theta spiral:    5 deg  0 min 0.00 sec                        ",
      "  delta circle:   20 deg  0 min 0.00 sec                        ",
      "  radius:         1145.9156 feet                                 ",
      "  TS:              45+92.59 Tangent Spiral                       ",
      "  SC:              47+92.59 Spiral Curve                         ",
      "  CS:              51+92.59 Curve Spiral                         ",
      "  ST:              53+92.59 Spiral Tangent                       ",
      "  LC:              199.9323 Chord Distance - TS to SC            ",
      "  LT:              133.3866 Long Tangent                         ",
      "  ST:               66.7151 Short Tangent                        ",
      "   p:                1.4540 Offset Dist./Circular Curve Produced ",
      "   k:               99.9746 /Dist. TS to PC of Curve Produced    ",
      "\f",
      "  Station      Deflection      L. Chord    S. Chord     Tangent      Offset  ",
      "  45+92.59    0    0   0.00      0.0000      0.0000      0.0000      0.0000  ",
      "  46+00.00    0    0   8.24      7.4114      7.4114      7.4114      0.0003  ",
      "  46+50.00    0    8  14.41     57.4113     49.9999     57.4111      0.1376  ",
      "  47+00.00    0   28  50.57    107.4084     49.9993    107.4046      0.9012  ",
      "  47+50.00    1    1  56.66    157.3909     49.9983    157.3654      2.8359  ",
      "  47+92.59    1   39  59.61    199.9323     42.5867    199.8477      5.8146  ",
      "\f  Station      Deflection      L. Chord    S. Chord     Tangent      Offset  ",
      "  53+92.59    0    0   0.00      0.0000      0.0000      0.0000      0.0000  ",
      "  53+50.00    0    4  32.07     42.5886     42.5886     42.5885      0.0562  ",
      "  53+00.00    0   21  25.89     92.5872     49.9995     92.5854      0.5772  ",
      "  52+50.00    0   50  49.68    142.5761     49.9986    142.5606      2.1079  ",
      "  52+00.00    1   32  43.25    192.5326     49.9972    192.4625      5.1922  ",
      "  51+92.59    1   39  59.61    199.9323      7.4114    199.8477      5.8146  ",
      "\f",
});

TEST_F(SpiralFlowTest, PrinterGetsTheReportAndTablesAndTheScreenNothing) {
  TypeExample("50");
  EXPECT_EQ(RunUntilIdle([] { SpiralCurveLayout(true); }), -2);
  EXPECT_EQ(machine.printerBytes, examplePrinted);
  EXPECT_TRUE(RowsBlank(2, 20));
}

TEST_F(SpiralFlowTest, AFullPrintedPageEndsWithTwoFormFeeds) {
  TypeExample("3.8");  // 55 rows in each table
  EXPECT_EQ(RunUntilIdle([] { SpiralCurveLayout(true); }), -2);
  const std::string& p = machine.printerBytes;
  std::size_t tables = p.find("\f\r\n") + 3;
  std::string rest = p.substr(tables);
  std::size_t first = rest.find('\f');
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(rest.substr(first, 2), "\f\f");
  std::string entering = rest.substr(0, first);
  int lines = 0;
  for (std::size_t at = entering.find("\r\n"); at != std::string::npos; at = entering.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 56);  // the heading and 55 rows
  EXPECT_EQ(p.substr(p.size() - 6), "  \r\n\f\f");
}

TEST_F(SpiralFlowTest, PrinterFailureLaterEndsTheOutputWithTheReportNeverOnTheScreen) {
  machine.failPrinterFromWrite = 18;  // the entering table's heading, after the report
  TypeExample("50");
  HeadlessSession session(machine);
  session.Start([] { SpiralCurveLayout(true); });
  EXPECT_EQ(Text(24, 3, 76), "│                         Printer Error!                                 │");
  EXPECT_TRUE(RowsBlank(2, 20));
  EXPECT_EQ(machine.printerBytes.substr(machine.printerBytes.size() - 3), "\f\r\n");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(machine.printerWrites, 18);
}

TEST_F(SpiralFlowTest, PrinterFailureAtTheFirstLineSendsNothing) {
  machine.failPrinterFromWrite = 1;
  TypeExample("50");
  HeadlessSession session(machine);
  session.Start([] { SpiralCurveLayout(true); });
  EXPECT_EQ(Text(23, 3, 76), "│                       Check Your Printer                               │");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(machine.printerBytes, "");
}

// From the menu bar: Alt-T, Down to " Spiral Curve Layout    ", Enter or
// Ctrl-Enter.
class SpiralMenuTest : public SpiralFlowTest {
 protected:
  void SetUp() override {
    SpiralFlowTest::SetUp();
    ResetShellState();
    machine.mouseInstalled = false;
  }
  void ChooseSpiral(int key) {
    machine.Extended(20).Pause(50);
    for (int k = 1; k < 9; ++k) machine.Extended(80).Pause(50);
    machine.Key(key).Pause(50);
  }
};

TEST_F(SpiralMenuTest, OnTheScreen) {
  HeadlessSession session(machine);
  ChooseSpiral(13);
  TypeExample("50");
  session.Start([] { RunProgram(); });
  EXPECT_EQ(Text(9, 1, 42), "  TS:              45+92.59 Tangent Spiral");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(8, 1, 77), "  47+92.59    1   39  59.61    199.9323     42.5867    199.8477      5.8146  ");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(3, 1, 10), "  53+92.59");
  machine.Pause(50).Key(13).Pause(50);
  session.Continue();
  // Back at the bar with Tools closed.
  EXPECT_FALSE(session.Finished());
  EXPECT_TRUE(RowsBlank(2, 21));
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(SpiralMenuTest, ToThePrinterWithNothingOnTheScreen) {
  HeadlessSession session(machine);
  ChooseSpiral(10);
  TypeExample("50");
  session.Start([] { RunProgram(); });
  EXPECT_FALSE(session.Finished());
  EXPECT_TRUE(RowsBlank(2, 21));
  EXPECT_EQ(machine.printerBytes, examplePrinted);
}

TEST_F(SpiralMenuTest, EscapeAtThePiPromptEndsTheLayout) {
  HeadlessSession session(machine);
  ChooseSpiral(13);
  machine.Key(27).Pause(50);
  session.Start([] { RunProgram(); });
  EXPECT_FALSE(session.Finished());
  EXPECT_TRUE(RowsBlank(13, 21));
  EXPECT_EQ(machine.printerBytes, "");
  // Nothing was asked after the PI.
  EXPECT_EQ(curveState.spiralLength, 0.0);
  // The Tools pull-down closed with the layout.
  EXPECT_TRUE(RowsBlank(2, 12));
}

}  // namespace
