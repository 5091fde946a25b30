#include <string>

#include "entry/field_editor.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "support/headless_fixture.h"

namespace {

// A field at column 10 of screen row 15, inside the entry box's window.
class FieldEditorTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mousePresent = true;
  }
  void Edit(bool wholeNumber, bool plainNumber, bool minusAllowed = false) {
    Window(1, 14, 80, 20);
    GotoXY(10, 2);
    EditNumericField(value, escaped, wholeNumber, plainNumber, minusAllowed);
  }
  void EditStation() { Edit(false, false); }
  void EditPlain() { Edit(false, true); }

  double value = -1;
  bool escaped = true;
};

TEST_F(FieldEditorTest, EchoesTheAcceptedCharactersAndErasesTheUnderscore) {
  machine.Type("12+3.4+.56\r");
  EXPECT_EQ(RunUntilIdle([&] { EditStation(); }), -2);
  EXPECT_EQ(Text(15, 9, 20), " 12+34.56   ");
  EXPECT_DOUBLE_EQ(value, 1234.56);
  EXPECT_FALSE(escaped);
}

TEST_F(FieldEditorTest, TheScreenShowsWhatTheFieldHolds) {
  const struct {
    bool plainNumber;
    std::string keys;
    std::string shown;
    double value;
  } cases[] = {
      {false, "\r", "", 0},
      {false, "12+\r", "12+", 1200},
      {false, "12+3.\r", "12+3", 1230},
      {false, "12+345\r", "12+34", 1234},
      {false, "12+34.\b+.56\r", "12+34.56", 1234.56},
      {false, "12+34\b5\r", "12+35", 1235},
      {false, "1.5\b\b+25\r", "1+25", 125},
      {true, "12+3.4.5\r", "123.45", 123.45},
      {true, "9.\b\b\b7\r", "7", 7},
  };
  for (const auto& c : cases) {
    ResetCrt();
    machine.Type(c.keys);
    RunUntilIdle([&] { Edit(false, c.plainNumber); });
    EXPECT_EQ(Text(15, 10, 24), c.shown + std::string(15 - c.shown.size(), ' ')) << c.keys;
    EXPECT_DOUBLE_EQ(value, c.value) << c.keys;
    EXPECT_FALSE(escaped);
  }
}

TEST_F(FieldEditorTest, UnderscoreFollowsTheTextAndBackspaceErases) {
  HeadlessSession session(machine);
  session.Start([&] { EditStation(); });
  EXPECT_EQ(Text(15, 10, 14), "_    ");
  machine.Type("12+");
  session.Continue();
  EXPECT_EQ(Text(15, 10, 17), "12+_    ");
  machine.Key(8);
  session.Continue();
  EXPECT_EQ(Text(15, 10, 17), "12_     ");
  machine.Key(8).Key(8).Key(8);  // the last one on an empty field
  session.Continue();
  EXPECT_EQ(Text(15, 9, 17), " _       ");
  EXPECT_FALSE(session.Finished());
  machine.Type("\r");
  session.Continue();
  ASSERT_TRUE(session.Finished());
  EXPECT_EQ(Text(15, 9, 17), std::string(9, ' '));
  EXPECT_DOUBLE_EQ(value, 0);
  EXPECT_FALSE(escaped);
}

TEST_F(FieldEditorTest, KeysTypedAfterEnterAreLeftForTheNextField) {
  machine.Type("12\r34\r");
  double first = 0;
  RunUntilIdle([&] {
    EditStation();
    first = value;
    EditStation();
  });
  EXPECT_DOUBLE_EQ(first, 1200);
  EXPECT_DOUBLE_EQ(value, 3400);
}

TEST_F(FieldEditorTest, RightArrowEntersTheField) {
  machine.Type("7").Extended(77).Type("8");
  EXPECT_EQ(RunUntilIdle([&] { EditPlain(); }), -2);
  EXPECT_DOUBLE_EQ(value, 7);
  EXPECT_FALSE(escaped);
  EXPECT_FALSE(machine.ScriptEmpty());
}

TEST_F(FieldEditorTest, EscapeSetsEscaped) {
  machine.Type("12\x1b");
  EXPECT_EQ(RunUntilIdle([&] { EditPlain(); }), -2);
  EXPECT_TRUE(escaped);
}

TEST_F(FieldEditorTest, TheThirtyFirstCharacterEndsTheField) {
  machine.Type(std::string(33, '9'));
  EXPECT_EQ(RunUntilIdle([&] { Edit(false, true); }), -2);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(Text(15, 10, 40), std::string(31, '9'));
  EXPECT_DOUBLE_EQ(value, 9999999999999999999999999999999.0);
  EXPECT_FALSE(machine.ScriptEmpty());
}

TEST_F(FieldEditorTest, MinusOnlyWhenAllowed) {
  machine.Type("-2.5\r-2.5\r");
  double refused = 0;
  RunUntilIdle([&] {
    Edit(false, true, false);
    refused = value;
    Edit(false, true, true);
  });
  EXPECT_DOUBLE_EQ(refused, 2.5);
  EXPECT_DOUBLE_EQ(value, -2.5);
}

TEST_F(FieldEditorTest, CloseBoxEscapesAndMovesThePointerAway) {
  for (int column : {1, 2}) {
    machine.Type("5").Press(column, 14);
    EXPECT_EQ(RunUntilIdle([&] { EditPlain(); }), -2) << column;
    EXPECT_TRUE(escaped) << column;
    EXPECT_EQ(machine.mouse.x, 120);
    EXPECT_EQ(machine.mouse.y, 104);
    EXPECT_TRUE(machine.pointerVisible);
  }
}

TEST_F(FieldEditorTest, ButtonBesideTheCloseBoxOrWithoutMouseDoesNotClose) {
  machine.Press(3, 14).Pause(10).Release().Type("5\r");
  RunUntilIdle([&] { EditPlain(); });
  EXPECT_FALSE(escaped);
  EXPECT_DOUBLE_EQ(value, 5);

  mousePresent = false;
  machine.Press(1, 14).Pause(10).Type("6\r");
  RunUntilIdle([&] { EditPlain(); });
  EXPECT_FALSE(escaped);
  EXPECT_DOUBLE_EQ(value, 6);
}

}  // namespace
