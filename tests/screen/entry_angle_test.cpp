#include <string>

#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"

namespace {

std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

const std::string labels = "║ Degree <enter>     Minute <enter>      Second <enter>                     ║";
const std::string boxSide = "║" + std::string(75, ' ') + "║";
const std::string tooLarge23 = "│           The Delta Angle cannot be greater than or equal to           │";
const std::string tooLarge24 = "│                             180 degrees!                               │";
const std::string minSec23 = "│             Angle minutes & seconds cannot be greater than or          │";
const std::string minSec24 = "│                            equal to 60!                                │";

class AngleEntryTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
  }
  void Enter(PromptCode code) { EnterDmsAngle(degrees, minutes, seconds, decimal, code, cancel, false); }
  // Runs a whole entry from typed keys; true when it returned.
  bool EnterTyped(PromptCode code, const std::string& keys) {
    machine.Type(keys);
    return RunUntilIdle([&] { Enter(code); }) == -2;
  }
  // The band as the error boxes leave it, rows 23 and 24.
  std::string Band(int row) { return Text(row, 3, 76); }

  double degrees = -1, minutes = -1, seconds = -1, decimal = -1;
  bool cancel = true;
};

TEST_F(AngleEntryTest, DrawsItsBoxAndReturnsTheDecimalAngle) {
  ASSERT_TRUE(EnterTyped('a', "30\r15\r0\r"));
  EXPECT_FALSE(cancel);
  EXPECT_EQ(degrees, 30);
  EXPECT_EQ(minutes, 15);
  EXPECT_EQ(seconds, 0);
  EXPECT_DOUBLE_EQ(decimal, 30.25);
  EXPECT_EQ(Text(14, 1, 77), "■" + Repeat("═", 75) + "╗");
  EXPECT_EQ(Text(15, 1, 77), "║ Enter Delta Angle: " + std::string(55, ' ') + "║");
  EXPECT_EQ(Text(16, 1, 77), "║ Deg: 30   Min: 15   Sec: 0" + std::string(48, ' ') + "║");
  EXPECT_EQ(Text(17, 1, 77), labels);
  EXPECT_EQ(Text(18, 1, 77), "╚" + Repeat("═", 75) + "╝");
}

TEST_F(AngleEntryTest, AcceptedAnglesAndTheCodesWithoutTheLimit) {
  const struct {
    PromptCode code;
    std::string keys;
    double decimal;
  } cases[] = {
      {'a', "179\r59\r59.9\r", 179 + 59 / 60.0L + 59.9L / 3600},
      {'c', "10\r59\r59.99\r", 10 + 59 / 60.0L + 59.99L / 3600},
      {'b', "180\r0\r0\r", 180},
      {'e', "180\r0\r0\r", 180},
      {'f', "359\r0\r0\r", 359},
      {'d', "0\r0\r0.5\r", 0.5L / 3600},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(EnterTyped(c.code, c.keys)) << c.keys;
    EXPECT_FALSE(cancel);
    EXPECT_DOUBLE_EQ(decimal, c.decimal) << c.keys;
    EXPECT_EQ(Band(23), std::string(74, ' ')) << c.keys;  // no box shown
  }
}

TEST_F(AngleEntryTest, RefusedAnglesShowTheirBoxThenAskAgain) {
  const struct {
    PromptCode code;
    std::string keys;
    const std::string& row23;
    const std::string& row24;
  } cases[] = {
      {'a', "180\r0\r0\r", tooLarge23, tooLarge24},
      {'c', "179\r60\r0\r", tooLarge23, tooLarge24},  // 180 exactly: the limit is checked first
      {'d', "200\r70\r0\r", tooLarge23, tooLarge24},
      {'b', "200\r70\r0\r", minSec23, minSec24},
      {'a', "10\r60\r0\r", minSec23, minSec24},
      {'a', "10\r59\r60\r", minSec23, minSec24},
      {'g', "0\r0\r60\r", minSec23, minSec24},
  };
  for (const auto& c : cases) {
    HeadlessSession session(machine);
    session.Start([&] { Enter(c.code); });
    machine.Type(c.keys);
    session.Continue();
    EXPECT_FALSE(session.Finished()) << c.keys;
    EXPECT_EQ(Band(22), "┌" + Repeat("─", 72) + "┐") << c.keys;
    EXPECT_EQ(Band(23), c.row23) << c.keys;
    EXPECT_EQ(Band(24), c.row24) << c.keys;
    EXPECT_EQ(Band(25), "└" + Repeat("─", 72) + "┘") << c.keys;
    machine.Key(' ').Pause(50);
    session.Continue();
    EXPECT_FALSE(session.Finished()) << c.keys;
    EXPECT_EQ(Row(23), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(Attr(10, 23), 0) << c.keys;  // the band cleared in black
    // Asked again from the degrees, on a clean row.
    EXPECT_EQ(Text(16, 1, 77), "║ Deg: _" + std::string(68, ' ') + "║") << c.keys;
    machine.Type("1\r2\r3\r");
    session.Continue();
    ASSERT_TRUE(session.Finished()) << c.keys;
    EXPECT_DOUBLE_EQ(decimal, 1 + 2 / 60.0L + 3 / 3600.0L) << c.keys;
  }
}

TEST_F(AngleEntryTest, EscapeAtTheBoxGoesToCancelFlagNotToTheEntry) {
  HeadlessSession session(machine);
  session.Start([&] { Enter('a'); });
  machine.Type("190\r0\r0\r");
  session.Continue();
  machine.Key(27).Pause(50);
  session.Continue();
  EXPECT_TRUE(CancelFlag);
  machine.Type("5\r0\r0\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_FALSE(cancel);
  EXPECT_DOUBLE_EQ(decimal, 5);
}

TEST_F(AngleEntryTest, ZeroAngleShowsTheMessageOnRow16AndRepairsIt) {
  HeadlessSession session(machine);
  session.Start([&] { Enter('b'); });
  machine.Type("0\r0\r0\r");
  session.Continue();
  EXPECT_FALSE(session.Finished());
  const std::string message = "Degree of Curve cannot be zero! <Hit any key to continue>";
  EXPECT_EQ(Text(16, 3, 2 + (int)message.size()), message);
  machine.Key(27).Pause(50);  // Escape here does not leave the dialog
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(Text(16, 1, 77), "║ Deg: _" + std::string(68, ' ') + "║");
  EXPECT_EQ(Text(17, 1, 77), labels);
  machine.Type("3\r30\r0\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_FALSE(cancel);
  EXPECT_DOUBLE_EQ(decimal, 3.5);
}

TEST_F(AngleEntryTest, EscapeInMinutesOrSecondsAsksFromTheDegreesAgain) {
  for (const std::string escape : {"10\r\x1b", "10\r20\r\x1b"}) {
    HeadlessSession session(machine);
    session.Start([&] { Enter('a'); });
    machine.Type(escape);
    session.Continue();
    EXPECT_FALSE(session.Finished());
    EXPECT_EQ(Text(16, 1, 77), "║ Deg: _" + std::string(68, ' ') + "║");
    machine.Type("4\r0\r0\r");
    session.Continue();
    ASSERT_TRUE(session.Finished());
    EXPECT_FALSE(cancel);
    EXPECT_DOUBLE_EQ(decimal, 4);
  }
}

TEST_F(AngleEntryTest, EscapeInDegreesCancelsAndKeepsTheEarlierParts) {
  HeadlessSession session(machine);
  session.Start([&] { Enter('a'); });
  machine.Type("200\r70\r0\r");
  session.Continue();
  machine.Key(' ').Pause(50).Type("\x1b");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_TRUE(cancel);
  EXPECT_EQ(degrees, 200);
  EXPECT_EQ(minutes, 70);
}

TEST_F(AngleEntryTest, CloseBoxCancels) {
  machine.Type("12").Press(2, 14);
  ASSERT_TRUE(RunUntilIdle([&] { Enter('f'); }) == -2);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(degrees, -1);
}

TEST_F(AngleEntryTest, DegreesAndMinutesRefuseAPointSecondsAcceptOne) {
  ASSERT_TRUE(EnterTyped('f', "1.5\r2.5\r3.5\r"));
  EXPECT_EQ(degrees, 15);
  EXPECT_EQ(minutes, 25);
  EXPECT_EQ(seconds, 3.5);
  EXPECT_EQ(Text(16, 3, 28), "Deg: 15   Min: 25   Sec: 3");
}

TEST_F(AngleEntryTest, NoMinusWhenTheCallerRefusesIt) {
  ASSERT_TRUE(EnterTyped('f', "-5\r-5\r-5\r"));
  EXPECT_DOUBLE_EQ(decimal, 5 + 5 / 60.0L + 5 / 3600.0L);
}

TEST_F(AngleEntryTest, AnUndefinedCodeIsRefusedInDebugAndAsksWithNoPromptOtherwise) {
  machine.Type("5\r0\r0\r");
  EXPECT_DEBUG_DEATH(RunUntilIdle([&] { Enter('z'); }), "undefined angle prompt code");
#ifdef NDEBUG
  EXPECT_DOUBLE_EQ(decimal, 5);
  EXPECT_EQ(Text(15, 1, 77), boxSide);
#endif
}

TEST_F(AngleEntryTest, BoxesStandAloneAndWaitForAKey) {
  machine.Key(' ');
  ASSERT_EQ(RunUntilIdle([] { ShowAngleTooLarge(); }), -2);
  EXPECT_EQ(Band(23), tooLarge23);
  EXPECT_EQ(Attr(3, 23), 0x70);
  machine.Key(27);
  ASSERT_EQ(RunUntilIdle([] { ShowMinSecTooLarge(); }), -2);
  EXPECT_EQ(Band(24), minSec24);
  EXPECT_TRUE(CancelFlag);
}

}  // namespace
