#include <string>
#include <vector>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "stations/station_table.h"
#include "output/station_table_output.h"
#include "support/headless_fixture.h"

namespace {

const std::string noOffsetsHeading = "     Station  Deg  Min  Sec     CL";
const std::string boxTop = "╔═══════════════════════════╗";
const std::string boxMiddle = "║  Hit any key to continue! ║";
const std::string boxBottom = "╚═══════════════════════════╝";

std::string Pad(const std::string& text, std::size_t length) { return text + std::string(length - text.size(), ' '); }

// The printed lines, split at CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

class StationTableTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetMouseLayer();
    mousePresent = DetectMouse();
    colors = ColorSettings{};
    // R = 1000 ft; D by the arc definition.
    curveState.radius = 1000;
    curveState.degreeOfCurve = 5.7295779513;
  }

  void Stations(double first, double step, int count) {
    for (int i = 1; i <= count; ++i) stationList[i] = first + (i - 1) * step;
    curveState.stationCount = (int)count;
  }

  // Rows 3 to 2 + n of the rows window, each trimmed of trailing blanks.
  std::vector<std::string> PageRows(int n) const {
    std::vector<std::string> rows;
    for (int row = 3; row < 3 + n; ++row) {
      std::string text = Row(row);
      rows.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
    return rows;
  }

  bool PauseBoxBelow(int rows) const {
    return Text(3 + rows, 1, 29) == boxTop && Text(4 + rows, 1, 29) == boxMiddle &&
           Text(5 + rows, 1, 29) == boxBottom;
  }

  void Table(char mode, double reference = 1000) {
    TableMode m = (TableMode)mode;
    session.Start([this, m, reference] { shown = PrintStationTable(m, reference); });
  }

  // The table on a session of its own, for cases that each need a fresh run.
  static void Table(HeadlessSession& run, char mode, double reference = 1000) {
    TableMode m = (TableMode)mode;
    run.Start([m, reference] { PrintStationTable(m, reference); });
  }

  // The centre-line elevation of the last row the table gave out, as the
  // engine works it out.
  double LastCenterline(char mode) const {
    std::vector<double> stations;
    for (int i = 1; i <= curveState.stationCount; ++i) stations.push_back(stationList[i]);
    const StationTable table = BuildStationTable((TableMode)mode, StationTableCurveOf(curveState), stations, 1000);
    return table.rows.at(shown - 1).values[RowValue::Centerline];
  }

  HeadlessSession session{machine};
  std::size_t shown = 0;
};

TEST_F(StationTableTest, DeflectionsAndChordsOnTheScreen) {
  Stations(1000, 100, 3);
  Table('a');
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(2, 1, 80), Pad(noOffsetsHeading, 80));
  EXPECT_EQ(PageRows(3), (std::vector<std::string>{
                             "    10+00.00    0   0   0.00    0.000 [    0.000]",
                             "    11+00.00    2  51  53.24   99.958 [   99.958]",
                             "    12+00.00    5  43  46.48   99.958 [  199.667]",
                         }));
  EXPECT_TRUE(PauseBoxBelow(3));
  const int menuColors = colors.foregroundColor | (colors.backgroundColor & 7) << 4;
  EXPECT_EQ(Attr(6, 2), menuColors);
  EXPECT_EQ(Attr(6, 4), menuColors);
  EXPECT_EQ(Attr(1, 7), menuColors);
  machine.Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
}

TEST_F(StationTableTest, OffsetLinesGiveTheirChordColumns) {
  Stations(1000, 100, 2);
  const struct {
    char mode;
    double offset1, offset2;
    std::string row2;
  } cases[] = {
      {'a', 10, 0, "    11+00.00    2  51  53.24   98.959   99.958  100.958"},
      {'a', 10, 25, "    11+00.00    2  51  53.24   97.459   98.959   99.958  100.958  102.457"},
      {'b', 10, 0, "    11+00.00    2  51  53.24   98.959   99.958  100.958"},
      {'A', 10, 0, "    11+00.00    2  51  53.24   98.96   98.96   99.96   99.96  100.96  100.96"},
      {'c', 10, 0, "    11+00.00" + std::string(16, ' ') + "99.8334" + std::string(17, ' ') + "4.9958"},
  };
  for (const auto& c : cases) {
    curveState.offset1 = c.offset1;
    curveState.offset2 = c.offset2;
    HeadlessSession run(machine);
    Table(run, c.mode);
    EXPECT_EQ(PageRows(2)[1], c.row2) << c.mode << " " << c.offset2;
    machine.Key(13);
    run.Continue();
    EXPECT_TRUE(run.Finished());
  }
}

// The compound arcs' combined chords and the two offset lines at a station
// of 99999999+99.99: every row stays on its own line, short of the 80th
// column where the text window wraps, and shows every digit of its numbers.
TEST_F(StationTableTest, RowsAtTheLongestStationsKeepToOneLineEach) {
  const struct {
    char mode;
    double offset1, offset2;
    std::string row2;
  } cases[] = {
      {'A', 10, 0, "99999999+99.99    2  51  53.24   98.96   98.96   99.96   99.96  100.96  100.96"},
      {'a', 10, 25, "99999999+99.99    2  51  53.24   97.459   98.959   99.958  100.958  102.457"},
      {'b', 10, 25, "99999999+99.99    2  51  53.24   97.459   98.959   99.958  100.958  102.457"},
  };
  for (const auto& c : cases) {
    Stations(9999999899.99, 100, 3);
    curveState.offset1 = c.offset1;
    curveState.offset2 = c.offset2;
    HeadlessSession run(machine);
    Table(run, c.mode, 9999999899.99);
    EXPECT_EQ(PageRows(3)[1], c.row2) << c.mode;
    for (int row = 3; row <= 5; ++row) EXPECT_EQ(Text(row, 80, 80), " ") << c.mode << " " << row;
    EXPECT_EQ(Text(5, 1, 14), "100000000+99.9") << c.mode;
    EXPECT_TRUE(PauseBoxBelow(3)) << c.mode;
    machine.Key(13);
    run.Continue();
    EXPECT_TRUE(run.Finished());
  }
}

TEST_F(StationTableTest, HelpBandShowsTheOffsets) {
  Stations(1000, 100, 2);
  const struct {
    char mode;
    double offset1, offset2;
    std::string row23;  // columns 8-72
  } cases[] = {
      {'a', 10, 12.5, Pad("    Offset #1 = 10.0000     Offset #2 = 12.5000       ", 65)},
      {'c', 10, 0, Pad("    Offset #1 = 10.0000     Offset #2 = 0.0000       ", 65)},
      {'A', 10, 0, Pad("                   Offset #1 = 10.0000                   ", 65)},
      {'g', 12, 24, Pad("    Offset #1 = 12.0000     Offset #2 = 24.0000       ", 65)},
  };
  for (const auto& c : cases) {
    ResetCrt();
    curveState.offset1 = c.offset1;
    curveState.offset2 = c.offset2;
    curveState.transitionBeginOffset = c.offset1;
    curveState.transitionEndOffset = c.offset2;
    curveState.pcStation = 1000;
    curveState.ptStation = 1100;
    curveState.transitionBegin = 1000;
    curveState.transitionEnd = 1100;
    HeadlessSession run(machine);
    Table(run, c.mode);
    EXPECT_EQ(Text(23, 8, 72), c.row23) << c.mode;
    EXPECT_EQ(Text(22, 3, 3), "┌") << c.mode;
    machine.Key(13);
    run.Continue();
  }
}

TEST_F(StationTableTest, NoHelpBandWithoutOffsetsOrForElevations) {
  Stations(1000, 100, 2);
  for (char m : {'a', 'y'}) {
    ResetCrt();
    curveState.offset1 = m == 'y' ? 10 : 0;
    HeadlessSession run(machine);
    Table(run, m);
    EXPECT_EQ(Row(22), std::string(80, ' ')) << m;
    EXPECT_EQ(Row(23), std::string(80, ' ')) << m;
    machine.Key(13);
    run.Continue();
  }
}

TEST_F(StationTableTest, TangentOffsets) {
  Stations(1000, 100, 2);
  Table('c');
  EXPECT_EQ(Text(2, 1, 79), Pad("     Station    Offset along Tangent (x)     Offset to Curve (y)", 79));
  EXPECT_EQ(PageRows(2)[0], "    10+00.00" + std::string(17, ' ') + "0.0000" + std::string(17, ' ') + "0.0000");
  EXPECT_EQ(Text(4, 27, 35), "  99.8334");
  EXPECT_EQ(Text(4, 50, 58), "   4.9958");
}

TEST_F(StationTableTest, TrapezoidalTransition) {
  curveState.transitionBegin = 1000;
  curveState.transitionEnd = 1200;
  curveState.transitionBeginOffset = 12;
  curveState.transitionEndOffset = 24;
  Stations(1000, 50, 5);
  Table('g');
  EXPECT_EQ(Text(2, 1, 79), Pad("     Station        Offset      Distance         Total", 79));
  const std::string four(4, ' ');
  EXPECT_EQ(PageRows(5), (std::vector<std::string>{
                             "    10+00.00       12.0000        0.0000        0.0000",
                             "    10+50.00       15.0000       50.0899       50.0899",
                             "    11+00.00       18.0000       50.0899      100.1798",
                             "    11+50.00       21.0000       50.0899      150.2698",
                             "    12+00.00       24.0000       50.0899      200.3597",
                         }));
}

TEST_F(StationTableTest, VerticalCurveWithOneGradeConstant) {
  curveState.pvcStation = 1000;
  curveState.grade1 = 0.02;
  curveState.rateOfGradeChange = -0.0001;
  curveState.baseElevation = 100;
  curveState.gradeConstant1 = 0.5;
  Stations(1000, 100, 5);
  Table('y');
  EXPECT_EQ(Text(2, 1, 79), Pad("     Station    Centerline  Constant#1", 79));
  EXPECT_EQ(PageRows(5), (std::vector<std::string>{
                             "    10+00.00    100.0000    100.5000",
                             "    11+00.00    101.5000    102.0000",
                             "    12+00.00    102.0000    102.5000",
                             "    13+00.00    101.5000    102.0000",
                             "    14+00.00    100.0000    100.5000",
                         }));
  machine.Key(13);
  session.Continue();
  EXPECT_EQ(shown, 5u);
  EXPECT_DOUBLE_EQ(LastCenterline('y'), 100.0);  // the last row's
}

TEST_F(StationTableTest, FourteenRowsMakeOnePause) {
  Stations(1000, 100, 14);
  Table('a');
  EXPECT_EQ(PageRows(14).back().substr(0, 12), "    23+00.00");
  EXPECT_TRUE(PauseBoxBelow(14));
  machine.Key(' ');
  session.Continue();
  EXPECT_TRUE(session.Finished());
}

TEST_F(StationTableTest, FifteenRowsMakeTwoPauses) {
  Stations(1000, 100, 15);
  Table('a');
  EXPECT_TRUE(PauseBoxBelow(14));
  machine.Key(' ');
  session.Continue();
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(PageRows(1)[0].substr(0, 12), "    24+00.00");
  EXPECT_TRUE(PauseBoxBelow(1));
  EXPECT_EQ(Row(7), std::string(80, ' '));  // the first page is gone
  EXPECT_EQ(Text(2, 1, 34), noOffsetsHeading);  // the heading stays
  machine.Key(' ');
  session.Continue();
  EXPECT_TRUE(session.Finished());
}

TEST_F(StationTableTest, EscapeAtTheFirstPauseEndsTheTable) {
  Stations(1000, 100, 30);
  Table('a');
  machine.Key(27);
  session.Continue();
  EXPECT_TRUE(session.Finished());  // no second page, no further pause
  EXPECT_FALSE(CancelFlag);
}

TEST_F(StationTableTest, RowsAfterAnEscapedPageAreNotWorkedOut) {
  curveState.pvcStation = 1000;
  curveState.grade1 = 0.01;
  curveState.baseElevation = 100;
  Stations(1000, 100, 30);
  Table('y');
  EXPECT_EQ(PageRows(14).back(), "    23+00.00    113.0000");
  machine.Key(27);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(shown, 14u);
  EXPECT_DOUBLE_EQ(LastCenterline('y'), 113.0);  // row 14 was the last
  EXPECT_FALSE(CancelFlag);
}

TEST_F(StationTableTest, EscapeAtTheLastPauseChangesNothing) {
  Stations(1000, 100, 3);
  Table('a');
  machine.Key(27);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_FALSE(CancelFlag);
}

TEST_F(StationTableTest, LeavesTheWorkAreaClearedWithItsWindowAndThePointerShown) {
  Stations(1000, 100, 3);
  for (int row = 1; row <= 25; ++row) {
    GotoXY(1, row);
    Write(std::string(80, 'x'));
  }
  CancelFlag = true;
  Table('a');
  machine.Click(5, 5);
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_EQ(Text(1, 1, 80), std::string(80, 'x'));
  for (int row = 2; row <= 20; ++row) {
    EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(Attr(40, row), 0) << row;
  }
  EXPECT_EQ(Text(21, 1, 80), std::string(80, 'x'));
  EXPECT_FALSE(CancelFlag);
  EXPECT_TRUE(pointerShown);
  Write("Q");
  EXPECT_EQ(Text(2, 1, 1), "Q");  // window 1,2,80,20 with the cursor home
}

class PrintedStationTableTest : public StationTableTest {
 protected:
  void Print(char mode) {
    TableMode m = (TableMode)mode;
    double reference = 1000;
    EXPECT_EQ(RunUntilIdle([&] { PrintStationTable(m, reference); }), -2);
  }
};

TEST_F(PrintedStationTableTest, ShortTableEndsWithAFormFeed) {
  Stations(1000, 100, 3);
  Print('d');
  EXPECT_EQ(Lines(machine.printerBytes), (std::vector<std::string>{
                                             Pad(noOffsetsHeading, 45),
                                             "    10+00.00    0   0   0.00    0.000 [    0.000]  ",
                                             "    11+00.00    2  51  53.24   99.958 [   99.958]  ",
                                             "    12+00.00    5  43  46.48   99.958 [  199.667]  ",
                                             "\f",
                                         }));
  EXPECT_FALSE(CancelFlag);
  EXPECT_EQ(Row(3), std::string(80, ' '));
}

TEST_F(PrintedStationTableTest, OffsetsLineComesFirstWithTheSecondOffsetAsZero) {
  Stations(1000, 100, 2);
  curveState.offset1 = 10;
  Print('e');
  std::vector<std::string> lines = Lines(machine.printerBytes);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "    Offset #1 = 10.0000     Offset #2 = 0.0000       ");
  EXPECT_EQ(lines[1], Pad("     Station  Deg  Min  Sec    -OS1      CL      +OS1", 55));
  EXPECT_EQ(lines[3], "    11+00.00    2  51  53.24   98.959   99.958  100.958  ");
  EXPECT_EQ(Row(23), std::string(80, ' '));  // no help band on the printer
}

TEST_F(PrintedStationTableTest, PrintedHeadingsMatchTheirStoredLengths) {
  Stations(1000, 100, 1);
  curveState.pcStation = 1000;
  curveState.ptStation = 1200;
  curveState.transitionBegin = 1000;
  curveState.transitionEnd = 1200;
  const struct {
    char mode;
    double offset1, offset2, constant1, constant2;
    std::size_t length;  // of the column line, the last heading line
  } cases[] = {
      {'d', 10, 20, 0, 0, 72}, {'e', 10, 0, 0, 0, 55}, {'d', 0, 0, 0, 0, 45}, {'D', 10, 0, 0, 0, 79},
      {'D', 0, 0, 0, 0, 45},   {'f', 0, 0, 0, 0, 65},  {'h', 12, 24, 0, 0, 79}, {'z', 0, 0, 0, 0, 81},
      {'z', 0, 0, 0.5, 0, 81}, {'z', 0, 0, 0.5, 1, 79},
  };
  for (const auto& c : cases) {
    machine.printerBytes.clear();
    curveState.offset1 = c.offset1;
    curveState.offset2 = c.offset2;
    curveState.transitionBeginOffset = c.offset1;
    curveState.transitionEndOffset = c.offset2;
    curveState.gradeConstant1 = c.constant1;
    curveState.gradeConstant2 = c.constant2;
    Print(c.mode);
    std::vector<std::string> lines = Lines(machine.printerBytes);
    ASSERT_GE(lines.size(), 3u) << c.mode;
    EXPECT_EQ(lines[lines.size() - 3].size(), c.length) << c.mode;
    EXPECT_EQ(lines.back(), "\f") << c.mode;
  }
}

TEST_F(PrintedStationTableTest, VerticalTableGetsItsHeadingAndConstantColumn) {
  curveState.pvcStation = 1000;
  curveState.grade1 = 0.02;
  curveState.rateOfGradeChange = -0.0001;
  curveState.baseElevation = 100;
  curveState.gradeConstant1 = 0.5;
  Stations(1000, 100, 2);
  Print('z');
  EXPECT_EQ(Lines(machine.printerBytes), (std::vector<std::string>{
                                             Pad("     Station    Centerline  Constant#1", 81),
                                             "    10+00.00    100.0000    100.5000  ",
                                             "    11+00.00    101.5000    102.0000  ",
                                             "\f",
                                         }));
}

// Form feeds after each row that closes a page of 55 and after the last row.
std::vector<int> FormFeedsAfterRows(const std::vector<std::string>& lines, int headingLines) {
  std::vector<int> after;
  int rows = 0;
  for (std::size_t i = headingLines; i < lines.size(); ++i) {
    if (lines[i] == "\f")
      after.push_back(rows);
    else
      ++rows;
  }
  return after;
}

TEST_F(PrintedStationTableTest, PagesOfFiftyFiveRows) {
  const struct {
    int rows;
    std::vector<int> formFeedsAfter;
  } cases[] = {
      {54, {54}},
      {55, {55, 55}},
      {56, {55, 56}},
      {110, {55, 110, 110}},
  };
  for (const auto& c : cases) {
    machine.printerBytes.clear();
    Stations(1000, 10, c.rows);
    Print('d');
    EXPECT_EQ(FormFeedsAfterRows(Lines(machine.printerBytes), 1), c.formFeedsAfter) << c.rows;
  }
}

TEST_F(PrintedStationTableTest, NoPrinterAtTheFirstLine) {
  Stations(1000, 100, 3);
  GotoXY(1, 5);
  Write("output menu");
  machine.failPrinterFromWrite = 1;
  HeadlessSession run(machine);
  Table(run, 'd');
  ASSERT_FALSE(run.Finished());
  EXPECT_NE(Row(23).find("Check Your Printer"), std::string::npos);
  EXPECT_NE(Row(24).find("Printer Error!"), std::string::npos);
  machine.Key(27);
  run.Continue();
  ASSERT_TRUE(run.Finished());
  EXPECT_EQ(machine.printerBytes, "");
  EXPECT_EQ(Text(5, 1, 11), "output menu");  // the screen is left as it was
  EXPECT_EQ(Row(23), std::string(80, ' '));  // the band is cleared
  EXPECT_FALSE(CancelFlag);
}

TEST_F(PrintedStationTableTest, PrinterFailingInTheMiddleEndsTheTable) {
  Stations(1000, 100, 10);
  machine.failPrinterFromWrite = 4;  // heading and two rows go out
  HeadlessSession run(machine);
  Table(run, 'd');
  ASSERT_FALSE(run.Finished());
  EXPECT_NE(Row(23).find("Check Your Printer"), std::string::npos);
  machine.Key(13);
  run.Continue();
  ASSERT_TRUE(run.Finished());
  EXPECT_EQ(Lines(machine.printerBytes).size(), 3u);
  EXPECT_EQ(machine.printerWrites, 4);  // nothing tried after the failure
  EXPECT_FALSE(CancelFlag);
  EXPECT_EQ(Row(23), std::string(80, ' '));
}

}  // namespace
