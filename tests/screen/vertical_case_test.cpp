/*
 * These tests drive the vertical-curve case menu in a headless session and check what it draws,
 * stores and prints. Open runs the menu alone for one anchor letter, while OpenFromBar starts the
 * whole program and reaches the menu through a scripted Alt-V, Downs and Enter. Each test queues
 * keys, clicks and pauses on machine, and Go lets the session run on that input. The test then
 * reads screen text and attributes, the shared curveState and pendingBarItem, and the bytes sent
 * to the printer. Input must be queued before the Go that is to consume it.
 */
#include <memory>
#include <string>
#include <vector>

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"
#include "screens/vertical/vertical_case.h"
#include "screens/vertical/vertical_case_menu.h"
#include "shell/keys.h"

namespace {

// Returns an empty string when times is zero or less; the box-drawing pieces are multi-byte, so
// std::string(n, c) could not build these rules.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The case menu of one anchor, run step by step.
class VerticalCaseTest : public HeadlessTest {
 protected:
  // These globals are shared across tests and are asserted on later, so each test starts from
  // known values.
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
    caseBackedOut = false;
    pendingBarItem = 0;
  }
  // The running session is destroyed before the base fixture's own teardown runs.
  void TearDown() override {
    session.reset();
    HeadlessTest::TearDown();
  }

  // A new run of the menu; what an earlier run left unread is dropped.
  void Open(char anchor) {
    // The old session goes first, then the script is cleared, so keys a test queues after Open
    // reach only the new run.
    session.reset();
    machine.ClearScript();
    session = std::make_unique<HeadlessSession>(machine);
    // The anchor letter is cast straight to VerticalAnchor, and it is captured by value because
    // the lambda runs inside the session.
    session->Start([anchor] { VerticalCaseMenu(static_cast<VerticalAnchor>(anchor)); });
  }
  // The program from its start: Alt-V, the anchor's item, Enter.
  void OpenFromBar(char anchor) {
    // The keys are queued before the session exists, so the program meets Alt-V, the Downs and
    // Enter as its first input.
    session.reset();
    machine.ClearScript();
    ResetShellState();
    // mousePresent is set again after ResetShellState, so the program sees a mouse.
    mousePresent = true;
    machine.Extended(Key::AltV).Pause(50);
    // One Down per letter before the anchor: none for 'a', one for 'b', two for 'c'.
    for (char a = 'a'; a < anchor; ++a) machine.Extended(Key::Down);
    machine.Key(13).Pause(50);
    session = std::make_unique<HeadlessSession>(machine);
    session->Start([] { RunProgram(); });
  }
  // Each check looks for the top-left corner of a box on row 2: columns 57–59 for the case menu,
  // 33–35 for the Vertical pull-down.
  bool CaseMenuShown() { return Text(2, 57, 59) == " ┌─"; }
  bool VerticalPullDownShown() { return Text(2, 33, 35) == " ┌─"; }
  void Go() { session->Continue(); }
  bool Closed() const { return session->Finished(); }

  // The entry box's prompt on row 15.
  bool Asks(const std::string& prompt) { return Text(15, 3, 2 + (int)prompt.size()) == prompt; }

  // Table rows on screen rows 3 on: station, centre line and the constants.
  std::vector<std::string> TableRows(int count, int width) {
    std::vector<std::string> rows;
    // Table row r is on screen row 3 + r, read from column 1 over width columns.
    for (int r = 0; r < count; ++r) rows.push_back(Text(3 + r, 1, width));
    return rows;
  }

  // Null until Open or OpenFromBar creates it; Go and Closed need it set.
  std::unique_ptr<HeadlessSession> session;
};

// PVC 10+00 at 100, +2 % to -1 % over 400 ft, stations every 100 ft.
const char* const referenceFacts = "10\r100\r2\r-1\r400\r100\r";

// Each elevation is 100 + 0.02x − 0.0000375x², with the rate (−0.01 − 0.02) / 400 = −0.000075 per
// ft. At 11+00, x = 100: 100 + 2 − 0.375 = 101.625.
const std::vector<std::string> referenceRows = {
    "    10+00.00    100.0000",
    "    11+00.00    101.6250",
    "    12+00.00    102.5000",
    "    13+00.00    102.6250",
    "    14+00.00    102.0000",
};

// Scan code 80 is Down and 72 is Up, so four Downs from item 1 visit items 2, 3 and 4 and then
// wrap back to 1.
TEST_F(VerticalCaseTest, MenuBoxAndTheHelpOfTheCurrentItem) {
  Open('a');
  EXPECT_EQ(Text(2, 57, 80), " ┌" + Repeat("─", 20) + "┐ ");
  EXPECT_EQ(Text(3, 57, 79), " │ g1:g2:length      │ ");
  EXPECT_EQ(Text(6, 57, 79), " │ g2:length:point   │ ");
  EXPECT_EQ(Text(7, 57, 80), " └" + Repeat("─", 20) + "┘ ");
  // Attr takes the column first, then the row: column 59 on rows 3 to 6 holds the four items'
  // pointer cells.
  EXPECT_EQ(Attr(59, 3), 0x20);  // the current item on the pointer colour
  EXPECT_EQ(Attr(59, 4), 0x70);
  EXPECT_EQ(Text(23, 8, 72), "g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent ");
  EXPECT_EQ(Text(24, 8, 72), "length = vertical curve length                                   ");
  const struct {
    int downs;
    const char* row23;
    const char* row24;
  } cases[] = {
      {1, "g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent ",
       "point = known point on curve and its elevation                   "},
      {1, "g1 = gradient of 1st tangent   length = vertical curve length    ",
       "point = known point on curve and its elevation                   "},
      {1, "g2 = gradient of 2nd tangent   length = vertical curve length    ",
       "point = known point on curve and its elevation                   "},
      {1, "g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent ",
       "length = vertical curve length                                   "},  // wrapped to item 1
  };
  // Each pass queues its Downs and then runs, so the help band is checked after every single move.
  for (const auto& c : cases) {
    for (int i = 0; i < c.downs; ++i) machine.Extended(80);
    Go();
    EXPECT_EQ(Text(23, 8, 72), c.row23);
    EXPECT_EQ(Text(24, 8, 72), c.row24);
  }
  machine.Extended(72);  // Up from item 1: item 4
  Go();
  EXPECT_EQ(Attr(59, 6), 0x20);
  // Escape (27) closes the menu without asking the bar for another menu, so pendingBarItem stays
  // 0.
  machine.Key(27);
  Go();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Row(23), std::string(80, ' '));  // the band cleared on closing
  EXPECT_EQ(pendingBarItem, 0);
}

// Alt-V (47), Left (75) and Right (77) leave the menu open. Each other Alt scan code closes it and
// leaves the number of its bar item in pendingBarItem.
TEST_F(VerticalCaseTest, AltLettersAskTheBarForAnotherMenuButNotVertical) {
  const struct {
    int scanCode;
    int barItem;
  } cases[] = {{35, 1}, {46, 2}, {20, 4}, {24, 5}, {18, 6}};
  for (const auto& c : cases) {
    // pendingBarItem is cleared on each pass so a value left by the previous case cannot pass the
    // check.
    pendingBarItem = 0;
    Open('b');
    machine.Extended(47).Extended(75).Extended(77);  // Alt-V, Left, Right: nothing
    Go();
    EXPECT_FALSE(Closed());
    machine.Extended(c.scanCode);
    Go();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(pendingBarItem, c.barItem);
  }
}

TEST_F(VerticalCaseTest, TheReferenceCurveOnTheScreen) {
  OpenFromBar('a');
  // The Enter at the pull-down was queued by OpenFromBar; this Enter runs item 1 (g1:g2:length).
  // The final 0 ends the grade constants after #1.
  machine.Key(13).Pause(50).Type(referenceFacts).Type("0\r");
  Go();
  EXPECT_EQ(Text(4, 1, 61), "                            Vertical Curve Data              ");
  // The PVI lies L/2 = 200 ft past the PVC, at 12+00, and its elevation is 100 + 0.02 × 200 = 104.
  EXPECT_EQ(Text(6, 1, 51), "PVI Station =   12+00.00 and PVI Grade =   104.0000");
  // The turning point is where the grade is zero: x = 0.02 / 0.000075 = 266.67 ft, so it sits at
  // 12+66.67.
  EXPECT_EQ(Text(14, 1, 43), "Station of Point of Inflection =   12+66.67");
  EXPECT_EQ(Text(18, 1, 34), "Rate of Grade Change = -0.00007500");
  machine.Pause(50).Key(13);
  Go();
  EXPECT_TRUE(Text(15, 3, 38) == "Do you need intermediate stations?  ");
  machine.Type("n");
  Go();
  EXPECT_EQ(Text(2, 1, 26), "     Station    Centerline");
  EXPECT_EQ(TableRows(5, 24), referenceRows);
  // 400 ft at 100 ft increments gives 4 intervals, and so 5 stations.
  EXPECT_EQ(curveState.stationCount, 5);
  machine.Pause(50).Key(13);
  Go();
  // A finished case closes its menu and the pull-down: the bar waits.
  EXPECT_FALSE(Closed());
  EXPECT_FALSE(CaseMenuShown());
  EXPECT_FALSE(VerticalPullDownShown());
  EXPECT_EQ(Row(23), std::string(80, ' '));
  // Plain Enter runs the case for the screen, so no printer target is set and no bytes are sent.
  EXPECT_FALSE(printerTarget);
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(VerticalCaseTest, CtrlEnterSendsTheReportAndTheTableToThePrinter) {
  OpenFromBar('a');
  // Key 10 (Ctrl-Enter) runs item 1 for the printer. Constant #1 is 0.5, and the 0 ends the
  // constants at #2.
  machine.Key(10).Pause(50).Type(referenceFacts).Type("0.5\r0\r");
  Go();
  // No wait after a printed report: the dialog comes at once.
  EXPECT_TRUE(Text(15, 3, 38) == "Do you need intermediate stations?  ");
  machine.Type("n");
  Go();
  EXPECT_FALSE(CaseMenuShown());
  EXPECT_FALSE(VerticalPullDownShown());
  EXPECT_TRUE(printerTarget);
  const std::string& bytes = machine.printerBytes;
  EXPECT_EQ(bytes.find("                            Vertical Curve Data              \r\n"), 0u);
  std::size_t table = bytes.find("     Station    Centerline  Constant#1");
  ASSERT_NE(table, std::string::npos);
  EXPECT_NE(bytes.find("Rate of Grade Change = -0.00007500\r\n\f\r\n"), std::string::npos);
  // The form feed ending the report must come before the table, so the report has its own page.
  EXPECT_LT(bytes.find("\f"), table);  // the report's page is ejected before the table
  // The constant column is the centre line plus 0.5: 102.625 + 0.5 = 103.125.
  EXPECT_NE(bytes.find("    13+00.00    102.6250    103.1250  \r\n", table), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n");
}

// A failed printer shows its box for the report and again for the table; the
// case still goes through its stations and ends.
TEST_F(VerticalCaseTest, WithoutAPrinterTheCaseShowsTheBoxAndGoesOn) {
  // The printer fails from its first write onward, so neither the report nor the table is sent.
  machine.failPrinterFromWrite = 1;
  Open('a');
  machine.Key(10).Pause(50).Type(referenceFacts).Type("0\r");
  Go();
  EXPECT_EQ(Text(23, 3, 44), "│                       Check Your Printer");
  machine.Pause(50).Key(13);
  Go();
  EXPECT_EQ(Text(15, 3, 38), "Do you need intermediate stations?  ");
  machine.Type("n");
  Go();
  EXPECT_EQ(Text(24, 3, 42), "│                         Printer Error!");
  machine.Pause(50).Key(13);
  Go();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(VerticalCaseTest, RightClickOnAnItemRunsItForThePrinter) {
  Open('a');
  // The items sit on rows 3 to 6, so row 5 is item 3; the right button runs that item for the
  // printer.
  machine.Click(60, 5, HeadlessBackend::RightButton);  // g1:length:point
  Go();
  EXPECT_TRUE(Asks("PVC Station: "));
  // The known point 11+00 at 101.625 lies on the reference curve, so the case derives the same
  // ending grade of −1 %.
  machine.Type("10\r100\r2\r400\r11\r101.625\r100\r0\r");
  Go();
  machine.Type("n");
  Go();
  EXPECT_TRUE(Closed());
  EXPECT_NE(machine.printerBytes.find("   Ending Gradient in % =    -1.0000\r\n"), std::string::npos);
}

// 90,100 ft at 100 ft increments is 901 increments, which is refused. At 101 ft it is about 892
// increments, which is accepted. 90,000 / 100 is exactly 900, which is accepted.
TEST_F(VerticalCaseTest, NineHundredIncrementsAreAcceptedAndMoreAreRefused) {
  OpenFromBar('a');
  machine.Key(13).Pause(50).Type("10\r100\r2\r-1\r90100\r100\r0\r");
  Go();
  EXPECT_EQ(Text(23, 10, 59), "  OverFlow of Stations! Pick Another Increment!   ");
  machine.Pause(50).Key(13);
  Go();
  EXPECT_TRUE(Asks("Enter Increment (Distance Between Stations): "));
  machine.Type("101\r0\r");
  Go();
  EXPECT_EQ(Text(12, 1, 36), "        Length of Curve = 90100.0000");

  Open('a');
  machine.Key(13).Pause(50).Type("10\r100\r2\r-1\r90000\r100\r0\r");
  Go();
  EXPECT_EQ(Text(12, 1, 36), "        Length of Curve = 90000.0000");
}

TEST_F(VerticalCaseTest, GradeConstantOneZeroSkipsTheOthers) {
  OpenFromBar('a');
  // Nonzero values are planted in constants #2 to #4 to show that a zero constant #1 clears them
  // rather than leaving them in place.
  curveState.gradeConstant2 = 5;
  curveState.gradeConstant3 = 6;
  curveState.gradeConstant4 = 7;
  machine.Key(13).Pause(50).Type(referenceFacts);
  Go();
  EXPECT_TRUE(Asks("Enter Grade Constant #1: "));
  machine.Type("0\r");
  Go();
  EXPECT_EQ(Text(4, 29, 47), "Vertical Curve Data");  // straight to the report
  EXPECT_EQ(curveState.gradeConstant2, 0.0);
  EXPECT_EQ(curveState.gradeConstant3, 0.0);
  EXPECT_EQ(curveState.gradeConstant4, 0.0);
  machine.Pause(50).Key(13).Pause(50).Type("n");
  Go();
  // With all constants zero, the table has only the station and centre-line columns, and columns
  // 27 to 79 stay blank.
  EXPECT_EQ(Text(2, 1, 79), "     Station    Centerline" + std::string(53, ' '));
}

TEST_F(VerticalCaseTest, EscapeInTheStationsDialogAsksGradeConstantFourAgain) {
  OpenFromBar('a');
  // Four constants are entered, so the table later carries four extra columns: 100 + 0.5, + 0.25,
  // − 0.125 and + 1 at 10+00.
  machine.Key(13).Pause(50).Type(referenceFacts).Type("0.5\r0.25\r-0.125\r1\r");
  Go();
  std::vector<std::string> report;
  // Report rows 2 to 19 are kept so the report drawn after re-entering constant #4 can be compared
  // line for line.
  for (int row = 2; row <= 19; ++row) report.push_back(Row(row));
  machine.Pause(50).Key(13).Pause(50).Key(27);
  Go();
  EXPECT_TRUE(Asks("Enter Grade Constant #4: "));
  // The grades are checked in percent again after Escape, so the second solve starts from the
  // entered values.
  EXPECT_DOUBLE_EQ(curveState.grade1Percent, 2.0);  // back in percent
  EXPECT_DOUBLE_EQ(curveState.grade2Percent, -1.0);
  machine.Type("1\r");
  Go();
  for (int row = 2; row <= 19; ++row) EXPECT_EQ(Row(row), report[row - 2]) << row;
  machine.Pause(50).Key(13).Pause(50).Type("n");
  Go();
  EXPECT_EQ(TableRows(5, 72), (std::vector<std::string>{
                                  "    10+00.00    100.0000    100.5000    100.2500     99.8750    101.0000",
                                  "    11+00.00    101.6250    102.1250    101.8750    101.5000    102.6250",
                                  "    12+00.00    102.5000    103.0000    102.7500    102.3750    103.5000",
                                  "    13+00.00    102.6250    103.1250    102.8750    102.5000    103.6250",
                                  "    14+00.00    102.0000    102.5000    102.2500    101.8750    103.0000",
                              }));
}

TEST_F(VerticalCaseTest, IntermediateStationsBetweenPvcAndPvtJoinTheTable) {
  Open('a');
  machine.Key(13).Pause(50).Type(referenceFacts).Type("0\r");
  Go();
  // The "y" answers the dialog; 15 means 15+00, which lies past the PVT at 14+00, so it is
  // refused.
  machine.Pause(50).Key(13).Pause(50).Type("y15\r");
  Go();
  EXPECT_NE(Row(15).find("Station is not between PVC & PVT"), std::string::npos);
  machine.Pause(50).Key(13).Pause(50).Type("y11+25\r");
  Go();
  EXPECT_EQ(Text(15, 3, 38), "Any more intermediate stations?     ");
  machine.Type("n");
  Go();
  // 11+25 joins the table in station order. There x = 125: 100 + 2.5 − 0.0000375 × 15625 ≈
  // 101.9141.
  EXPECT_EQ(TableRows(6, 24), (std::vector<std::string>{
                                  "    10+00.00    100.0000",
                                  "    11+00.00    101.6250",
                                  "    11+25.00    101.9141",
                                  "    12+00.00    102.5000",
                                  "    13+00.00    102.6250",
                                  "    14+00.00    102.0000",
                              }));
}

// Escape at the report's wait is remembered: the intermediate stations are
// still offered, and then the case goes back the same way.
TEST_F(VerticalCaseTest, EscapeAtTheReportAsksGradeConstantFourAgain) {
  Open('c');
  // The PVT at 14+00 and 102 with the same grades and length puts the PVC at 10+00 and 100, which
  // is the reference curve reached from the other end.
  machine.Key(13).Pause(50).Type("14\r102\r2\r-1\r400\r100\r0\r");
  Go();
  EXPECT_EQ(Text(5, 1, 51), "PVC Station =   10+00.00 and PVC Grade =   100.0000");
  machine.Pause(50).Key(27);
  Go();
  EXPECT_EQ(Text(15, 3, 38), "Do you need intermediate stations?  ");
  machine.Type("n");
  Go();
  EXPECT_TRUE(Asks("Enter Grade Constant #4: "));
  machine.Type("0\r");
  Go();
  EXPECT_EQ(Text(5, 1, 51), "PVC Station =   10+00.00 and PVC Grade =   100.0000");
  machine.Pause(50).Key(13).Pause(50).Type("n");
  Go();
  EXPECT_EQ(TableRows(5, 24), referenceRows);
}

TEST_F(VerticalCaseTest, EscapeStepsBackOneEntryAndAtTheFirstKeepsTheMenuOpen) {
  OpenFromBar('b');
  // Item 2 is g1:g2:point. After the PVI station and elevation are typed, the first Escape is met
  // at the g1 prompt.
  machine.Extended(80).Key(13).Pause(50).Type("12\r104\r").Key(27);
  Go();
  EXPECT_TRUE(Asks("PVI Elevation: "));
  machine.Key(27);
  Go();
  EXPECT_TRUE(Asks("PVI Station: "));
  machine.Key(27);
  Go();
  EXPECT_TRUE(CaseMenuShown());
  EXPECT_TRUE(VerticalPullDownShown());
  // Escape at the first entry only steps back to the menu, so caseBackedOut stays false.
  EXPECT_FALSE(caseBackedOut);
  EXPECT_EQ(Text(4, 57, 79), " │ g1:g2:point       │ ");  // repainted, still on item 2
  EXPECT_EQ(Attr(59, 4), 0x20);
  EXPECT_EQ(Text(24, 8, 53), "point = known point on curve and its elevation");
  EXPECT_EQ(Row(15), std::string(80, ' '));  // the entry box cleared
  machine.Key(13);
  Go();
  EXPECT_TRUE(Asks("PVI Station: "));
  // The Pause lets the first Escape leave the case before the second one closes its menu and the
  // pull-down.
  machine.Key(27).Pause(50).Key(27);  // out of the case, then of its menu
  Go();
  EXPECT_FALSE(CaseMenuShown());
  EXPECT_FALSE(VerticalPullDownShown());
}

TEST_F(VerticalCaseTest, EachCaseAsksOnlyItsOwnFacts) {
  const struct {
    char anchor;
    int item;
    std::vector<std::string> prompts;
  } cases[] = {
      {'a', 2, {"PVC Station: ", "PVC Elevation: ", "g1 %  ", "g2 %  ", "Enter Station of Known Point: ",
                "Enter Known Point Elevation: ", "Enter Increment (Distance Between Stations): "}},
      {'b', 3, {"PVI Station: ", "PVI Elevation: ", "g1 %  ", "Length of Curve (ft): ",
                "Enter Station of Known Point: ", "Enter Known Point Elevation: "}},
      {'c', 4, {"PVT Station: ", "PVT Elevation: ", "g2 %  ", "Length of Curve (ft): ",
                "Enter Station of Known Point: ", "Enter Known Point Elevation: "}},
  };
  for (const auto& c : cases) {
    Open(c.anchor);
    // Item n is reached with n − 1 Downs from item 1.
    for (int i = 1; i < c.item; ++i) machine.Extended(80);
    machine.Key(13).Pause(50);
    for (const std::string& prompt : c.prompts) {
      Go();
      EXPECT_TRUE(Asks(prompt)) << c.anchor << c.item << " " << prompt << " | " << Row(15);
      // Each prompt is answered with 1 so the case moves on to its next entry.
      machine.Type("1\r");
    }
  }
}

TEST_F(VerticalCaseTest, AZeroLengthIsRefusedByTheEntry) {
  Open('a');
  machine.Key(13).Pause(50).Type("10\r100\r2\r-1\r0\r");
  Go();
  // The zero is refused as it is entered: the message shows on row 17, and after a key the same
  // prompt is asked again.
  EXPECT_EQ(Text(17, 3, 50), "Length cannot be zero! <Hit any key to continue>");
  machine.Pause(50).Key(13);
  Go();
  EXPECT_TRUE(Asks("Length of Curve (ft): "));
}

TEST_F(VerticalCaseTest, AFaultShowsItsMessageAndEndsTheCase) {
  const struct {
    char anchor;
    int item;
    const char* keys;
    int column;
    const char* message;
  } cases[] = {
      {'b', 1, "1\r104\r2\r-1\r400\r100\r0\r", 8, "              PVC station cannot be negative!                    "},
      {'a', 3, "10\r100\r2\r400\r10\r100\r100\r0\r", 8,
       "      Known Station cannot be less than or equal to the PVC      "},
      {'b', 2, "12\r104\r2\r2\r11\r101.625\r100\r0\r", 10, "            Error in Data                         "},
      {'a', 2, "10\r100\r2\r-1\r11\r102\r100\r0\r", 8, "            Known point cannot be the PVC                        "},
      {'a', 2, "10\r100\r2\r-1\r11\r103\r100\r0\r", 8, "           Length of Curve is less than or equal to zero!        "},
      // the point 15+00 lies beyond the PVT at 14+00
      {'a', 3, "10\r100\r2\r400\r15\r101\r100\r0\r", 10, "            Error in Data                         "},
  };
  for (const auto& c : cases) {
    Open(c.anchor);
    for (int i = 1; i < c.item; ++i) machine.Extended(80);
    machine.Key(13).Pause(50).Type(c.keys);
    Go();
    std::string message = c.message;
    // The message is compared from its own column over its own length, since the messages start at
    // columns 8 and 10.
    EXPECT_EQ(Text(23, c.column, c.column + (int)message.size() - 1), message) << c.anchor << c.item;
    machine.Pause(50).Key(13);
    Go();
    EXPECT_TRUE(Closed()) << c.anchor << c.item;
    // Each fault closes the case, clears its band and prints nothing.
    EXPECT_EQ(Row(23), std::string(80, ' '));
    EXPECT_EQ(machine.printerBytes, "");
  }
}

TEST_F(VerticalCaseTest, MouseClosesOnAClickElsewhereButNotOverTheVerticalItems) {
  Open('a');
  // Clicks over the Vertical pull-down's items are ignored, while a click anywhere else closes the
  // menu.
  machine.Click(40, 4);  // over the Vertical pull-down's items
  Go();
  EXPECT_FALSE(Closed());
  machine.Click(10, 12);
  Go();
  EXPECT_TRUE(Closed());

  Open('a');
  // The left button runs the item for the screen; row 4 is item 2, whose help shows at once.
  machine.Click(70, 4);  // g1:g2:point for the screen
  Go();
  EXPECT_TRUE(Asks("PVC Station: "));
  EXPECT_EQ(Text(24, 8, 53), "point = known point on curve and its elevation");
}

}  // namespace
