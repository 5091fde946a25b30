#include <string>

#include "shell/shared_state.h"
#include "lines/prompt_catalogue.h"
#include "entry/value_entry.h"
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

const std::string boxTop = "■" + Repeat("═", 75) + "╗";
const std::string boxSide = "║" + std::string(75, ' ') + "║";
const std::string boxBottom = "╚" + Repeat("═", 75) + "╝";

class ValueEntryTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
  }
  // The inside of the box on a row, columns 2-76.
  std::string Inside(int row) { return Text(row, 2, 76); }
  std::string Padded(const std::string& text) { return " " + text + std::string(74 - text.size(), ' '); }

  double value = -1;
};

TEST_F(ValueEntryTest, DrawsTheBoxAndThePromptAndReturnsZeroWhenAllowed) {
  // Something under the box must go.
  Window(1, 1, 80, 25);
  for (int row = 14; row <= 20; ++row) {
    GotoXY(1, row);
    Write(std::string(80, 'x'));
  }
  machine.Type("\r");
  EXPECT_EQ(RunUntilIdle([&] { EnterValue(value, CancelFlag, 'b', {.zeroAllowed = true, .plainNumber = true, .minusAllowed = false}); }), -2);
  EXPECT_EQ(value, 0.0);
  EXPECT_FALSE(CancelFlag);
  EXPECT_EQ(Text(14, 1, 77), boxTop);
  EXPECT_EQ(Text(15, 1, 77), "║ Enter Radius in feet: " + std::string(52, ' ') + "║");
  EXPECT_EQ(Text(16, 1, 77), boxSide);
  EXPECT_EQ(Text(17, 1, 77), boxSide);
  EXPECT_EQ(Text(18, 1, 77), boxBottom);
  for (int row = 14; row <= 18; ++row) EXPECT_EQ(Text(row, 78, 80), "   ") << row;
  for (int row = 19; row <= 20; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(Attr(1, 14), 0x70);
  EXPECT_EQ(Attr(78, 14), 0);  // cleared in black beside the box
  EXPECT_EQ(Attr(1, 19), 0);
}

TEST_F(ValueEntryTest, ZeroRefusedShowsTheMessageUntilAKeyAndAsksAgain) {
  HeadlessSession session(machine);
  session.Start([&] { EnterValue(value, CancelFlag, 'b', {.zeroAllowed = false, .plainNumber = true, .minusAllowed = false}); });
  machine.Type("0.00000\r");
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(Inside(17), Padded("Radius cannot be zero! <Hit any key to continue>"));
  machine.Key(' ').Pause(50);
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(Inside(17), std::string(75, ' '));
  // Asked again on a clean field.
  EXPECT_EQ(Inside(15), Padded("Enter Radius in feet: _"));
  machine.Type("250\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_DOUBLE_EQ(value, 250);
  EXPECT_FALSE(CancelFlag);
}

// A station past the digits a double prints right is data in error: message
// 110 in the band until a key, then the same question on a clean field.
TEST_F(ValueEntryTest, AStationPastTheLimitIsAnErrorInDataAndAskedAgain) {
  HeadlessSession session(machine);
  session.Start([&] { EnterValue(value, CancelFlag, 'g', {.zeroAllowed = false, .plainNumber = false, .minusAllowed = false}); });
  machine.Type("99999999999+00.01\r");
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_NE(Row(23).find("Error in Data"), std::string::npos) << Row(23);
  machine.Key(' ').Pause(50);
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(Row(23).find("Error in Data"), std::string::npos) << Row(23);
  EXPECT_EQ(Inside(15), Padded("Enter PC Station: _"));
  machine.Type("99999999+99.99\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_DOUBLE_EQ(value, 9999999999.99);
}

TEST_F(ValueEntryTest, EscapeAtTheZeroMessageSetsCancelFlagAndStillAsksAgain) {
  HeadlessSession session(machine);
  session.Start([&] { EnterValue(value, horizontalCancel, 'w', {.zeroAllowed = false, .plainNumber = true, .minusAllowed = false}); });
  machine.Type("\r");
  session.Continue();
  EXPECT_EQ(Inside(17), Padded("Length cannot be zero! <Hit any key to continue>"));
  machine.Key(27).Pause(50);
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_TRUE(CancelFlag);
  machine.Type("600\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_DOUBLE_EQ(value, 600);
  EXPECT_FALSE(horizontalCancel);
  EXPECT_TRUE(CancelFlag);  // left as the wait reported it
}

TEST_F(ValueEntryTest, AButtonAcknowledgesTheZeroMessage) {
  HeadlessSession session(machine);
  session.Start([&] { EnterValue(value, CancelFlag, 'g', {.zeroAllowed = false, .plainNumber = false, .minusAllowed = false}); });
  machine.Type("\r");
  session.Continue();
  EXPECT_EQ(Inside(17), Padded("PC Station cannot be zero! <Hit any key to continue>"));
  machine.Click(40, 10);
  session.Continue();
  EXPECT_EQ(Inside(17), std::string(75, ' '));
  machine.Type("12+34.56\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_DOUBLE_EQ(value, 1234.56);
}

TEST_F(ValueEntryTest, EscapeCancelsAtOnceWithoutTheZeroTest) {
  verticalCancel = false;
  machine.Type("\x1b");
  EXPECT_EQ(RunUntilIdle([&] { EnterValue(value, verticalCancel, 'b', {.zeroAllowed = false, .plainNumber = true, .minusAllowed = false}); }), -2);
  EXPECT_TRUE(verticalCancel);
  EXPECT_EQ(Inside(17), std::string(75, ' '));
}

TEST_F(ValueEntryTest, TheFlagGivenIsClearedWhenTheEntryStarts) {
  horizontalCancel = true;
  machine.Type("5\r");
  RunUntilIdle([&] { EnterValue(value, horizontalCancel, 'f', {.zeroAllowed = false, .plainNumber = true, .minusAllowed = false}); });
  EXPECT_FALSE(horizontalCancel);
  EXPECT_DOUBLE_EQ(value, 5);
}

TEST_F(ValueEntryTest, NotationAndSignComeFromTheCaller) {
  const struct {
    PromptCode code;
    bool plainNumber;
    bool minusAllowed;
    std::string keys;
    double value;
  } cases[] = {
      {'g', false, false, "12\r", 1200},
      {'g', false, false, "12+34.56\r", 1234.56},
      {'m', false, false, "+5\r", 50},
      {'u', true, true, "-1.25\r", -1.25},
      {'t', true, false, "-1.25\r", 1.25},
      {'j', true, false, "12+5\r", 125},
  };
  for (const auto& c : cases) {
    machine.Type(c.keys);
    RunUntilIdle([&] { EnterValue(value, CancelFlag, c.code, {.zeroAllowed = true, .plainNumber = c.plainNumber, .minusAllowed = c.minusAllowed}); });
    EXPECT_DOUBLE_EQ(value, c.value) << c.keys;
  }
}

TEST_F(ValueEntryTest, PromptsAndZeroMessagesAsWritten) {
  const struct {
    PromptCode code;
    std::string prompt;
    std::string zeroMessage;
  } cases[] = {
      {'a', "Enter External Distance in feet: ", "External cannot be zero! <Hit any key to continue>"},
      {'i', "Enter PT Station: ", "PT Station cannot be zero! <Hit any key to continue>"},
      {'n', "Distance from PI to toward PC along tangent: ", "Distance cannot be zero! <Hit any key to continue>"},
      {'r', "Third Radius: ", "Radius cannot be zero! <Hit any key to continue>"},
      {'H', "Input Angle in Decimal Degrees: ", "Angle cannot be zero! <Hit any key to continue>"},
      {'P', "Enter Length of Spiral in feet: ", "Length of Spiral cannot be zero! <Hit any key to continue>"},
      {'R', "Enter Radius 2 in feet: ", "Radius cannot be zero! <Hit any key to continue>"},
  };
  for (const auto& c : cases) {
    HeadlessSession session(machine);
    session.Start([&] { EnterValue(value, CancelFlag, c.code, {.zeroAllowed = false, .plainNumber = true, .minusAllowed = false}); });
    machine.Type("\r");
    session.Continue();
    EXPECT_EQ(Inside(15), Padded(c.prompt)) << c.code;
    EXPECT_EQ(Inside(17), Padded(c.zeroMessage)) << c.code;
    machine.Key(' ').Pause(50).Type("1\r");
    session.Continue();
    EXPECT_TRUE(session.Finished()) << c.code;
  }
}

TEST_F(ValueEntryTest, GradePromptsEndInTwoBlanks) {
  machine.Type("-3\r");
  RunUntilIdle([&] { EnterValue(value, verticalCancel, 'u', {.zeroAllowed = true, .plainNumber = true, .minusAllowed = true}); });
  EXPECT_EQ(Text(15, 3, 12), "g1 %  -3  ");
  EXPECT_DOUBLE_EQ(value, -3);
}

TEST(PromptCatalogue, EveryCodeFromLowerATo_CapitalRAndNoOther) {
  int defined = 0;
  for (int code = 0; code < 256; ++code) {
    bool expected = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'R');
    const ValuePrompt* entry = FindValuePrompt((PromptCode)code);
    EXPECT_EQ(entry != nullptr, expected) << code;
    if (entry) {
      ++defined;
      EXPECT_EQ(entry->code, code);
      // The longest prompt still leaves the field room inside the box.
      EXPECT_LE(std::string(entry->prompt).size(), 45u) << code;
    }
  }
  EXPECT_EQ(defined, 44);
}

TEST_F(ValueEntryTest, AnUndefinedCodeIsRefusedInDebugAndAsksWithNoPromptOtherwise) {
  machine.Type("5\r");
  EXPECT_DEBUG_DEATH(RunUntilIdle([&] { EnterValue(value, CancelFlag, '!', {.zeroAllowed = true, .plainNumber = true, .minusAllowed = false}); }),
                     "undefined prompt code");
#ifdef NDEBUG
  EXPECT_DOUBLE_EQ(value, 5);
  EXPECT_EQ(Inside(15), Padded("5"));
#endif
}

TEST_F(ValueEntryTest, ZeroRefusedOnACodeWithoutAMessageStillSaysWhy) {
  HeadlessSession session(machine);
  session.Start([&] { EnterValue(value, CancelFlag, 'j', {.zeroAllowed = false, .plainNumber = true, .minusAllowed = false}); });
  machine.Type("\r");
  session.Continue();
  EXPECT_EQ(Inside(17), Padded("Value cannot be zero! <Hit any key to continue>"));
  machine.Key(' ').Pause(50).Type("50\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_DOUBLE_EQ(value, 50);
}

}  // namespace
