/*
 * These tests check the vertical-curve report drawn by PrintVerticalCurveData, both on the screen
 * and for the printer. SetUp solves the reference curve and stores it in curveState, and each test
 * then calls the report with false for the screen or true for the printer. The checks cover the
 * window layout and colours, the exact bytes sent to the printer, and what happens when the
 * printer fails.
 */
#include <string>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"
#include "screens/vertical/vertical_curve_data_output.h"
#include "vertical/vertical_solver.h"

namespace {

class VerticalReportScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
    // The reference curve: PVC 10+00 at 100.00, +2 % to -1 % over 400 ft.
    VerticalCurve facts;
    facts.pvcStation = 1000;
    facts.pvcElevation = 100;
    facts.grade1Percent = 2;
    facts.grade2Percent = -1;
    facts.verticalLength = 400;
    // The facts anchor the curve at the PVC with the grades and length given, and only the solved
    // curve is kept in curveState.
    StoreVerticalCurve(curveState, SolveVerticalCurve(facts, VerticalAnchor::Pvc, VerticalVariant::GradesLength).curve);
    // -1 marks the turning point as unset, so the test can see that the screen report fills it in.
    curveState.turningPointStation = -1;
  }
};

TEST_F(VerticalReportScreenTest, ScreenReportStartsWithTheRuleOnRow2) {
  // Rows 2 to 20 are filled with x so the test can see which cells the report clears and which it
  // leaves alone.
  for (int row = 2; row <= 20; ++row) {
    GotoXY(1, row);
    Write(std::string(80, 'x'));
  }
  PrintVerticalCurveData(false);
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "═";
  EXPECT_EQ(Text(2, 1, 79), rule);
  EXPECT_EQ(Text(3, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Text(4, 1, 61), "                            Vertical Curve Data              ");
  EXPECT_EQ(Text(5, 1, 51), "PVC Station =   10+00.00 and PVC Grade =   100.0000");
  EXPECT_EQ(Text(7, 1, 51), "PVT Station =   14+00.00 and PVT Grade =   102.0000");
  EXPECT_EQ(Text(14, 1, 43), "Station of Point of Inflection =   12+66.67");
  EXPECT_EQ(Text(15, 1, 43), "  Grade of Point of Inflection =   102.6667");
  EXPECT_EQ(Text(18, 1, 34), "Rate of Grade Change = -0.00007500");
  EXPECT_EQ(Text(19, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Text(5, 80, 80), "x");  // the window ends at column 79
  EXPECT_EQ(Attr(1, 5), 0x70);      // foreground on background
  EXPECT_EQ(Attr(60, 5), 0x00);     // the rest of the window cleared black
  // The turning point is 0.02 / 0.000075 = 800/3 ≈ 266.67 ft past the PVC at 1000, which is
  // 12+66.67.
  EXPECT_DOUBLE_EQ(curveState.turningPointStation, 1000 + 800.0 / 3);
}

TEST_F(VerticalReportScreenTest, PrinterGetsTheLinesWithoutTheRuleAndAFormFeed) {
  // true sends the report to the printer, so only printerBytes should change.
  PrintVerticalCurveData(true);
  const std::string expected =
      "                            Vertical Curve Data              \r\n"
      "PVC Station =   10+00.00 and PVC Grade =   100.0000\r\n"
      "PVI Station =   12+00.00 and PVI Grade =   104.0000\r\n"
      "PVT Station =   14+00.00 and PVT Grade =   102.0000\r\n"
      "\r\n"
      "Beginning Gradient in % =     2.0000\r\n"
      "   Ending Gradient in % =    -1.0000\r\n"
      "\r\n"
      "        Length of Curve =   400.0000\r\n"
      "\r\n"
      "Station of Point of Inflection =   12+66.67\r\n"
      "  Grade of Point of Inflection =   102.6667\r\n"
      "\r\n"
      "     Middle Ordinate =     1.5000\r\n"
      "Rate of Grade Change = -0.00007500\r\n"
      "\f\r\n";
  EXPECT_EQ(machine.printerBytes, expected);
  EXPECT_EQ(Row(2), std::string(80, ' '));  // nothing on the screen
}

TEST_F(VerticalReportScreenTest, PrinterFailureOnTheTitleShowsTheBoxAndSendsNothingMore) {
  // The very first write fails, so the title is the only write attempted.
  machine.failPrinterFromWrite = 1;
  // The Pause holds the Enter back until the box is up, because a key typed earlier would not
  // close it.
  machine.Pause(50).Key(13);  // after the box shows: one typed before it would not close it
  EXPECT_EQ(RunUntilIdle([] { PrintVerticalCurveData(true); }), -2);
  EXPECT_EQ(machine.printerBytes, "");
  EXPECT_EQ(machine.printerWrites, 1);
  EXPECT_EQ(Row(23).find("Check Your Printer"), std::string::npos);  // the band cleared after the key
}

}  // namespace
