/*
 * Screen tests for PickOne, which offers two curves for one tangent and middle ordinate and writes
 * the chosen one's radius and delta into curveState. The fixture seeds radius 77 and delta 7 so
 * tests can see whether a choice overwrote them. The tests cover drawing, arrow selection, keys
 * typed ahead, leaving by Escape or the close box, clicking a label, and the error shown when the
 * two lengths admit no curve.
 */
#include <cmath>

#include "shell/shared_state.h"
#include "screens/horizontal/pick_one.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"

namespace {

// Tangent and middle ordinate of the 30-degree curve of radius 1000 ft.
class PickOneTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
    curveState.tangent = 267.949192;
    curveState.middleOrdinate = 34.0741737;
    curveState.radius = 77;
    curveState.delta = 7;
  }
  // Output flag of PickOne. It is true after Escape, the close box or the error message, and false
  // after a curve is taken.
  bool cancel = false;
};

constexpr int MenuAttr = 0x70;      // black on light grey
constexpr int SelectedAttr = 0x20;  // black on green

// The box top is on row 14, and the two choices sit on rows 16 and 17, highlighted from column 14.
// Delta #2 is 163 + 1/60 + 50.70/3600 ≈ 163.0307 degrees, the value the later tests expect.
TEST_F(PickOneTest, OffersBothCurvesWithTheFirstSelected) {
  HeadlessSession session(machine);
  session.Start([&] { PickOne(cancel); });
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(14, 1, 3), "■══");
  EXPECT_EQ(Text(15, 3, 12), "Pick One: ");
  EXPECT_EQ(Text(16, 3, 47), "           Delta #1:   30 deg  0 min 0.00 sec");
  EXPECT_EQ(Text(17, 3, 48), "           Delta #2:  163 deg  1 min 50.70 sec");
  EXPECT_EQ(Attr(14, 16), SelectedAttr);
  EXPECT_EQ(Attr(14, 17), MenuAttr);
  EXPECT_EQ(Attr(25, 16), MenuAttr);  // the numbers stay on the background

  machine.Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_FALSE(cancel);
  EXPECT_NEAR(curveState.radius, 1000, 1e-4);
  EXPECT_NEAR(curveState.delta, 30, 1e-6);
}

TEST_F(PickOneTest, EitherArrowSwapsTheLines) {
  HeadlessSession session(machine);
  session.Start([&] { PickOne(cancel); });
  machine.Extended(80);
  session.Continue();
  EXPECT_EQ(Attr(14, 16), MenuAttr);
  EXPECT_EQ(Attr(14, 17), SelectedAttr);
  machine.Extended(80);
  session.Continue();
  EXPECT_EQ(Attr(14, 16), SelectedAttr);
  machine.Extended(72);
  session.Continue();
  EXPECT_EQ(Attr(14, 17), SelectedAttr);
  machine.Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_NEAR(curveState.delta, 163.0307, 1e-4);
  // The radius is checked against tangent / tan(delta/2); delta·π/360 is half the delta in
  // radians.
  EXPECT_NEAR(curveState.radius, 267.949192 / std::tan(curveState.delta * M_PI / 360), 1e-6);
}

// Both keys are queued before PickOne starts. Once Enter takes a line, PickOne must return without
// reading further, so the script is empty only when Enter is the second key.
TEST_F(PickOneTest, KeysTypedAheadAreTakenInOrder) {
  struct Case {
    int first, second;  // scan code 0: an ordinary key
    double delta;
  } cases[] = {
      {13, 80, 30},        // Enter takes line 1; the Down is for whoever reads next
      {80, 13, 163.0307},  // Down, then Enter on line 2
  };
  for (const Case& c : cases) {
    machine.ClearScript();
    for (int key : {c.first, c.second}) {
      if (key == 13)
        machine.Key(13);
      else
        machine.Extended(key);
    }
    RunUntilIdle([&] { PickOne(cancel); });
    EXPECT_FALSE(cancel);
    EXPECT_NEAR(curveState.delta, c.delta, 1e-4) << c.first;
    EXPECT_EQ(machine.ScriptEmpty(), c.second == 13) << c.first;
  }
}

// Escape leaves radius and delta as seeded and writes nothing into the message band on row 23.
TEST_F(PickOneTest, EscapeOrTheCloseBoxLeaveWithoutAMessage) {
  machine.Key(27);
  RunUntilIdle([&] { PickOne(cancel); });
  EXPECT_TRUE(cancel);
  EXPECT_EQ(curveState.radius, 77);
  EXPECT_EQ(curveState.delta, 7);
  EXPECT_EQ(Text(23, 3, 20), std::string(18, ' '));  // no message in the band

  cancel = false;
  // Column 1 of row 14 holds the close box ■ drawn at the box's top-left corner.
  machine.Click(1, 14);
  RunUntilIdle([&] { PickOne(cancel); });
  EXPECT_TRUE(cancel);
  EXPECT_EQ(curveState.delta, 7);
}

// Column 16 of row 17 falls on the Delta #2 label, so that curve is taken directly.
TEST_F(PickOneTest, AClickOnALabelTakesItsCurve) {
  machine.Click(16, 17);
  RunUntilIdle([&] { PickOne(cancel); });
  EXPECT_FALSE(cancel);
  EXPECT_NEAR(curveState.delta, 163.0307, 1e-4);
}

// A middle ordinate equal to the tangent gives lengths with no curve. The message waits on row 23
// for any key, then the row is cleared, cancel is set and radius stays as seeded.
TEST_F(PickOneTest, NoCurveShowsMessage105) {
  curveState.middleOrdinate = curveState.tangent;
  HeadlessSession session(machine);
  session.Start([&] { PickOne(cancel); });
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(23, 10, 59), "  Error with tangent and middle ordinate lengths  ");
  machine.Key(' ');
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_TRUE(cancel);
  EXPECT_EQ(Row(23), std::string(80, ' '));
  EXPECT_EQ(curveState.radius, 77);
}

}  // namespace
