/*
 * Screen tests for the horizontal-curve output menu, run headlessly. Each test starts OutputMenu
 * or KnownStationMenu in a HeadlessSession, queues keys, clicks and pauses on the fake machine,
 * then resumes with Continue and checks screen cells, attributes, printer bytes and shared curve
 * state. The fixture builds one stationed simple curve, so both menu items have data to show or
 * print. Ctrl+Enter or the right button sends an item to the printer, and Enter sends it to the
 * screen. Escape or the close box returns with horizontalCancel cleared.
 */
#include <string>

#include "shell/curve_state_values.h"
#include "lines/codes.h"
#include "shell/shared_state.h"
#include "horizontal/curve_elements.h"
#include "screens/horizontal/curve_stationing.h"
#include "screens/horizontal/output_menu.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "support/headless_fixture.h"
#include "shell/keys.h"

namespace {

// Attribute the tests expect on the cells of the highlighted menu item.
constexpr int Selected = 0x20;

// A stationed curve: R = 1000, delta = 30 from a PC at 10+00, every 100 ft.
class OutputMenuTest : public HeadlessTest {
 protected:
  // The order matters here. ComputeCurveElements must run after radius and delta are set, because
  // the PI and PT stations come from the tangent and lengthOfCurve it fills in. For example, PI =
  // 1000 + 267.95 gives 12+67.95, and PT = 1000 + 523.60 gives 15+23.60. BuildStationList then
  // gets the increment and the PC–PT range, writes the subchords through its last two arguments
  // and returns the count.
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
    CurveState& c = curveState;
    c.radius = 1000;
    c.delta = 30;
    ComputeCurveElements();
    c.pcStation = 1000;
    c.piStation = 1000 + c.tangent;
    c.ptStation = 1000 + c.lengthOfCurve;
    c.increment = 100;
    c.stationCount = BuildStationList(100, c.pcStation, c.ptStation, true, c.firstSubchord, c.lastSubchord);
  }
};

// First line of the Tangent Offsets table, checked both at the start of printer output and on
// screen row 2.
const std::string offsetHeading = "     Station    Offset along Tangent (x)     Offset to Curve (y)";

// Text takes (row, first column, last column) inclusive, while Attr takes (column, row). The box
// spans rows 4 to 9 with the close box ■ at column 17. The first item on row 5 starts selected,
// and rows 23 and 24 carry the print hints.
TEST_F(OutputMenuTest, DrawsItsBoxAndTheHowToPrintLines) {
  HeadlessSession session(machine);
  session.Start([] { OutputMenu(); });
  std::string rule;
  for (int i = 0; i < 45; ++i) rule += "─";
  EXPECT_EQ(Text(4, 16, 64), " ■" + rule + "┐ ");
  EXPECT_EQ(Text(9, 16, 64), " └" + rule + "┘ ");
  EXPECT_EQ(Text(5, 16, 64), " │ General Curve Data                          │ ");
  EXPECT_EQ(Text(8, 16, 64), " │ Tangent Offsets                             │ ");
  EXPECT_EQ(Attr(20, 5), Selected);
  EXPECT_EQ(Text(23, 8, 72), "      To print:  Hold down the control key and press enter       ");
  EXPECT_EQ(Text(24, 8, 72), "  To print with mouse:  Point & press the right mouse button     ");
}

TEST_F(OutputMenuTest, TangentOffsetsGoToTheScreenOrThePrinter) {
  HeadlessSession session(machine);
  session.Start([] { OutputMenu(); });
  // Up from the first item lands on the last one, Tangent Offsets on row 8, as the checks below
  // show. Ctrl+Enter then prints it, and the pause gives the menu loop time to poll.
  machine.Extended(Key::Up).Key(Key::CtrlEnter).Pause(50);
  session.Continue();
  EXPECT_EQ(machine.printerBytes.substr(0, offsetHeading.size()), offsetHeading);
  EXPECT_EQ(Attr(20, 8), Selected);  // the same item, the box drawn again
  EXPECT_EQ(Text(8, 16, 64), " │ Tangent Offsets                             │ ");

  // Emptying the capture lets the second half show that plain Enter writes to the screen only.
  machine.printerBytes.clear();
  machine.Key(Key::Enter).Pause(50);
  session.Continue();
  EXPECT_EQ(Text(2, 1, (int)offsetHeading.size()), offsetHeading);
  EXPECT_EQ(machine.printerBytes, "");
}

// The right button over row 5 prints the General Curve Data report: its 61-character title line
// followed by CR LF. The menu keeps running afterwards.
TEST_F(OutputMenuTest, RightButtonOnGeneralCurveDataPrintsTheReport) {
  HeadlessSession session(machine);
  session.Start([] { OutputMenu(); });
  machine.Click(30, 5, HeadlessBackend::RightButton).Pause(50);
  session.Continue();
  EXPECT_EQ(machine.printerBytes.substr(0, 63),
            "                            Horizontal Curve Data            \r\n");
  EXPECT_FALSE(session.Finished());
}

// A person's click lasts 50 to 200 ms, over which the menu passes many times.
TEST_F(OutputMenuTest, AClickHeldOverSeveralPassesRunsItsItemOnce) {
  HeadlessSession session(machine);
  session.Start([] { OutputMenu(); });
  // One press held across four polling passes and then released must fire the item only once.
  machine.Press(30, 5, HeadlessBackend::RightButton).Pause(50).Pause(50).Pause(50).Release().Pause(50);
  session.Continue();
  std::size_t copies = 0;
  // Counts every occurrence of the title; ++at restarts the search one character past each match.
  for (std::size_t at = 0; (at = machine.printerBytes.find("Horizontal Curve Data", at)) != std::string::npos; ++at)
    ++copies;
  EXPECT_EQ(copies, 1u);
  EXPECT_FALSE(session.Finished());

  // On the screen the table stays until a key or a new click ends it.
  machine.Press(30, 8).Pause(50).Pause(50).Pause(50).Release().Pause(50);
  session.Continue();
  EXPECT_EQ(Text(2, 1, (int)offsetHeading.size()), offsetHeading);
  // Blank cells where the box's top-left corner was show the menu is hidden while the table is up.
  EXPECT_EQ(Text(4, 16, 17), "  ");
  // A click on row 12 ends the table, and the menu box is drawn again.
  machine.Click(30, 12);
  session.Continue();
  EXPECT_EQ(Text(8, 16, 64), " │ Tangent Offsets                             │ ");
}

// horizontalCancel is preset to true so each exit path has to clear it. A return value of -2 means
// OutputMenu returned, and row 23 must be cleared of the hint text.
TEST_F(OutputMenuTest, TheCloseBoxOrEscapeLeaveWithTheCancelFlagClear) {
  for (bool byMouse : {false, true}) {
    horizontalCancel = true;
    if (byMouse)
      machine.Click(17, 4);
    else
      machine.Key(Key::Escape);
    EXPECT_EQ(RunUntilIdle([] { OutputMenu(); }), -2);
    EXPECT_FALSE(horizontalCancel);
    EXPECT_EQ(Text(23, 1, 80), std::string(80, ' '));
  }
}

// Sets up a compound curve directly and opens the known-station menu with letter 'b'. Row 23
// staying blank means no tangent-and-arc choice is offered. The expected stations fit 1300 −
// 500×0.4 = 1100, then 1100 − 1000×0.1 = 1000, then 1000 + 150 = 1150.
TEST_F(OutputMenuTest, KnownStationMenuOfACompoundCurveDerivesItsPoints) {
  CurveState& c = curveState;
  c.radius1 = 1000, c.delta1 = 0.1;
  c.radius2 = 500, c.delta2 = 0.4;
  c.tangentPcPi = 150;
  bool cancel = true;
  HeadlessSession session(machine);
  session.Start([&] { KnownStationMenu(cancel, 'b'); });
  EXPECT_EQ(Text(23, 3, 20), std::string(18, ' '));  // no tangent and arc for a compound curve
  machine.Extended(Key::Up).Key(Key::Enter).Pause(50);
  session.Continue();
  machine.Type("13+00\r").Pause(50);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_FALSE(cancel);
  EXPECT_NEAR(c.pccStation, 1100, 1e-9);
  EXPECT_NEAR(c.pcStation, 1000, 1e-9);
  EXPECT_NEAR(c.piStation, 1150, 1e-9);
}

}  // namespace
