/*
 * Screen and printer tests for CurveDataReport. It shows a framed header of stations and curve
 * elements, followed by chord blocks for increments from 25 ft up to 100 ft. On screen, one block
 * shows at a time with a wait for a key, and Escape at a wait ends the report. With printerTarget
 * set, the whole report goes to the printer as CR LF lines ending with a form feed. A failing
 * first write sends nothing.
 */
#include <string>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "screens/horizontal/curve_data_output.h"
#include "horizontal/curve_elements.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"

namespace {

// R = 1000 ft and delta = 30 degrees, stationed from a PC at 10+00 at 100 ft.
class CurveDataReportTest : public HeadlessTest {
 protected:
  // stationCount is set directly to 7 rather than built, and the header echoes it. The stations
  // come from the computed elements: tangent 267.95 gives PI 12+67.95, and arc 523.60 gives PT
  // 15+23.60.
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
    curveState.radius = 1000;
    curveState.delta = 30;
    ComputeCurveElements();
    curveState.pcStation = 1000;
    curveState.piStation = 1000 + curveState.tangent;
    curveState.ptStation = 1000 + curveState.lengthOfCurve;
    curveState.increment = 100;
    curveState.stationCount = 7;
  }
};

// A line of 79 ═ characters framing the header (rows 2 and 12) and closing each block on row 19.
std::string Rule() {
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "═";
  return rule;
}

// Station counts per block: stations 1000 to 1500 every 25 ft are 21, plus the PT, giving 22. At
// 50 ft that gives 11 + 1 = 12, and at 100 ft 6 + 1 = 7. A 25-ft arc of radius 1000 has chord
// 2000·sin(0.0125) ≈ 24.9993, and c2 is the chord of the closing 23.60-ft subchord.
TEST_F(CurveDataReportTest, ScreenShowsTheHeaderAndOneBlockAtATime) {
  HeadlessSession session(machine);
  session.Start([] { CurveDataReport(); });
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(2, 1, 79), Rule());
  EXPECT_EQ(Text(3, 1, 61), "                            Horizontal Curve Data            ");
  EXPECT_EQ(Text(4, 1, 50), "  P.C. Station = 10+00.00  P.T. Station = 15+23.60");
  EXPECT_EQ(Text(5, 1, 57), "  P.I. Station = 12+67.95  # of Sta. = 7  Inc. = 100.0000");
  EXPECT_EQ(Text(11, 1, 61), "  External  = 35.27618 ft    Middle Ordinate  = 34.07417 ft  ");
  EXPECT_EQ(Text(12, 1, 79), Rule());
  // The 25-ft block, its first line ending in five blanks.
  EXPECT_EQ(Text(13, 1, 39), " 25 ft inc        # of stations 22     ");
  EXPECT_EQ(Text(15, 1, 26), "  c1 =          24.9993   ");  // a PC on a full station: s1 is the whole increment
  EXPECT_EQ(Text(16, 1, 26), " c25 =          24.9993   ");
  EXPECT_EQ(Text(17, 1, 26), "  c2 =          23.5982   ");
  EXPECT_EQ(Text(18, 1, 26), "Press any key to continue!");
  EXPECT_EQ(Text(19, 1, 79), Rule());

  machine.Key(' ');
  session.Continue();
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(13, 1, 39), " 50 ft inc        # of stations 12     ");
  EXPECT_EQ(Text(16, 1, 26), " c50 =          49.9948   ");

  // Two keys pass a block between 50 and 100 ft without checking it. The pause lets the first key
  // be read at its own wait.
  machine.Key(' ').Pause(10).Key(' ');
  session.Continue();
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(13, 1, 38), "100 ft inc        # of stations 7     ");
  EXPECT_EQ(Text(15, 1, 26), "  c1 =          99.9583   ");
  EXPECT_EQ(Text(16, 1, 26), "c100 =          99.9583   ");

  machine.Key(' ');
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(Row(3), std::string(80, ' '));  // the work area is cleared
  EXPECT_TRUE(machine.pointerVisible);
}

// Escape is read at the first wait. The report returns without waiting again, leaves CancelFlag
// false and uses up the queued script.
TEST_F(CurveDataReportTest, EscapeAtTheFirstWaitEndsAfterTheFirstBlock) {
  machine.Key(27);
  EXPECT_EQ(RunUntilIdle([] { CurveDataReport(); }), -2);  // no further wait
  EXPECT_FALSE(CancelFlag);
  EXPECT_TRUE(machine.ScriptEmpty());
}

// With offset1 = 5, each block line names the offset and each chord line has three columns. Those
// columns match the middle chord scaled by 995/1000 and 1005/1000, for example 99.9583 × 0.995 ≈
// 99.4585.
TEST_F(CurveDataReportTest, PrinterGetsEveryBlockAndAFormFeed) {
  curveState.offset1 = 5;
  printerTarget = true;
  EXPECT_EQ(RunUntilIdle([] { CurveDataReport(); }), -2);
  const std::string& bytes = machine.printerBytes;
  const std::string expectedStart =
      "                            Horizontal Curve Data            \r\n"
      "  P.C. Station = 10+00.00  P.T. Station = 15+23.60\r\n"
      "  P.I. Station = 12+67.95  # of Sta. = 7  Inc. = 100.0000\r\n";
  EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(bytes.find("  Middle Ordinate  = 34.07417 ft  \r\n  \r\n  \r\n 25 ft inc   Offset 1 = 5.0000  # of "
                       "stations 22\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("c100 =       99.4585     99.9583    100.4581   \r\n"), std::string::npos);
  // The form feed ends the report without a line end.
  const std::string ending = "  c2 =       23.4802     23.5982     23.7162   \r\n \r\n \r\n\f";
  ASSERT_GE(bytes.size(), ending.size());
  EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
  EXPECT_EQ(Text(4, 1, 20), std::string(20, ' '));  // nothing on the screen
}

TEST_F(CurveDataReportTest, PrinterFailureAtTheTitleSendsNothing) {
  printerTarget = true;
  // Makes the first printer write fail. Exactly one write is attempted, no bytes arrive, and the
  // pointer is shown again afterwards.
  machine.failPrinterFromWrite = 1;
  machine.Pause(50).Key(' ');  // after the box shows: one typed before it would not close it
  EXPECT_EQ(RunUntilIdle([] { CurveDataReport(); }), -2);
  EXPECT_EQ(machine.printerBytes, "");
  EXPECT_EQ(machine.printerWrites, 1);
  EXPECT_TRUE(machine.pointerVisible);
}

}  // namespace
