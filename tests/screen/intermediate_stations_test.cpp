/*
 * Tests for AskIntermediateStations, the Yes/No dialog that adds typed stations between first and
 * last into the shared station list, kept in ascending order. The fixture fills the list with 1200
 * to 1500. Ask runs the dialog until it returns or blocks, while StartDialog with session.Continue
 * steps through it screen by screen. The tests cover ordering and duplicates, drawing, keys and
 * clicks, range messages by letter, keeping a long message inside the box, Escape at each stage,
 * and a full list.
 */
#include <string>
#include <vector>

#include "entry/field_editor.h"
#include "lines/codes.h"
#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "stations/intermediate_stations.h"
#include "entry/intermediate_station_entry.h"
#include "support/headless_fixture.h"
#include "support/station_list_helpers.h"
#include "shell/keys.h"

namespace {

// Both questions are 47 characters with Y)es and N)o aligned: Y lands on column 39 and N on column
// 47 of row 15.
const std::string firstQuestion = "Do you need intermediate stations?  Y)es or N)o";
const std::string nextQuestion = "Any more intermediate stations?     Y)es or N)o";

class IntermediateStationsTest : public HeadlessTest {
 protected:
  // The mouse layer is reset before detection, and colors are restored to defaults, so the
  // expected attributes can be computed from colors.
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetMouseLayer();
    mousePresent = DetectMouse();
    colors = ColorSettings{};
    FillStationList({1200, 1300, 1400, 1500});
  }

  // Runs the dialog over 1200..1500 until it returns (-2) or waits (-1).
  int Ask(char letter = 'a') {
    return RunUntilIdle([&] { AskIntermediateStations(cancel, first, last, letter); });
  }

  // Uses the member session so a test can advance the dialog one step at a time and inspect the
  // screen between steps.
  void StartDialog(char letter = 'a') {
    session.Start([this, letter] { AskIntermediateStations(cancel, first, last, letter); });
  }

  // Row 15, columns 3 to 49: exactly the length of either question.
  std::string Question() const { return Text(15, 3, 49); }

  bool cancel = false;
  double first = 1200, last = 1500;
  HeadlessSession session{machine};
};

// 13+50 means 1350, which goes between 1300 and 1400 and raises stationCount from 4 to 5.
TEST_F(IntermediateStationsTest, AStationGoesInInOrder) {
  machine.Type("y").Type("13+50\r").Type("n");
  EXPECT_EQ(Ask(), -2);
  EXPECT_EQ(ListedStations(), (std::vector<double>{1200, 1300, 1350, 1400, 1500}));
  EXPECT_EQ(curveState.stationCount, 5);
  EXPECT_FALSE(cancel);
  EXPECT_FALSE(CancelFlag);
}

TEST_F(IntermediateStationsTest, StationsGoInOrderWhateverOrderTheyAreTyped) {
  machine.Type("y14+50\r").Type("y12+10\r").Type("y13+99.99\r").Type("y12+05\r").Type("n");
  EXPECT_EQ(Ask(), -2);
  EXPECT_EQ(ListedStations(), (std::vector<double>{1200, 1205, 1210, 1300, 1399.99, 1400, 1450, 1500}));
}

// Stations equal to the range ends pass the range test but are already listed. 13+00.00004 also
// counts as a duplicate while 13+00.0001 is kept, so the match tolerance lies between those two
// offsets.
TEST_F(IntermediateStationsTest, DuplicatesAreDroppedSilently) {
  const struct {
    std::string typed;
    std::vector<double> list;
  } cases[] = {
      {"12+00", {1200, 1300, 1400, 1500}},  // the ends pass the range test
      {"15+00", {1200, 1300, 1400, 1500}},
      {"13+00.00004", {1200, 1300, 1400, 1500}},
      {"13+00.0001", {1200, 1300, 1300.0001, 1400, 1500}},
  };
  for (const auto& c : cases) {
    FillStationList({1200, 1300, 1400, 1500});
    machine.ClearScript();
    machine.Type("y").Type(c.typed + "\r").Pause(50).Key(13).Pause(50).Type("n");
    Ask();
    EXPECT_EQ(ListedStations(), c.list) << c.typed;
  }
}

// The box spans rows 14 to 18 and columns 1 to 77, with the close box at its top-left corner. An
// attribute puts the foreground in the low bits and the low three bits of the background in bits 4
// to 6.
TEST_F(IntermediateStationsTest, BoxAndFirstQuestion) {
  EXPECT_EQ(Ask(), -1);
  std::string rule;
  for (int i = 0; i < 75; ++i) rule += "═";
  EXPECT_EQ(Text(14, 1, 77), "■" + rule + "╗");
  for (int row = 15; row <= 17; ++row) {
    EXPECT_EQ(Text(row, 1, 1), "║");
    EXPECT_EQ(Text(row, 77, 77), "║");
  }
  EXPECT_EQ(Text(18, 1, 77), "╚" + rule + "╝");
  EXPECT_EQ(Question(), firstQuestion);
  EXPECT_EQ(Text(15, 50, 71), std::string(22, ' '));
  // The choice starts on No: N on the pointer colour, the rest on the background.
  const int plain = colors.foregroundColor | (colors.backgroundColor & 7) << 4;
  const int pointed = colors.foregroundColor | (colors.pointerColor & 7) << 4;
  EXPECT_EQ(Attr(39, 15), plain);
  EXPECT_EQ(Attr(47, 15), pointed);
  EXPECT_EQ(Attr(3, 15), plain);
  EXPECT_EQ(Attr(48, 15), plain);
  // Rows 19 and 20, just below the box, stay blank.
  for (int row = 19; row <= 20; ++row) EXPECT_EQ(Row(row), std::string(80, ' '));
}

// Right moves the highlight to Yes, and Enter there opens the station field. After a station the
// highlight stays on Yes, so Left is needed before Enter answers No.
TEST_F(IntermediateStationsTest, ArrowsSwitchTheChoiceAndEnterTakesIt) {
  StartDialog();
  const int pointed = colors.foregroundColor | (colors.pointerColor & 7) << 4;
  machine.Extended(Key::Right);
  session.Continue();
  EXPECT_EQ(Attr(39, 15), pointed);
  EXPECT_NE(Attr(47, 15), pointed);
  machine.Key(13);
  session.Continue();
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(15, 3, 17), "Enter Station: ");  // Yes: the station is asked
  machine.Type("13+50\r");
  session.Continue();
  EXPECT_EQ(Question(), nextQuestion);
  EXPECT_EQ(Attr(39, 15), pointed);  // the choice stays on Yes
  machine.Extended(Key::Left).Key(13);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(curveState.stationCount, 5);
  EXPECT_FALSE(cancel);
}

// The choice starts on No, so a plain Enter ends the dialog with nothing added.
TEST_F(IntermediateStationsTest, EnterAtOnceIsNoAndLeavesEverythingAlone) {
  machine.Key(13);
  EXPECT_EQ(Ask(), -2);
  EXPECT_EQ(ListedStations(), (std::vector<double>{1200, 1300, 1400, 1500}));
  EXPECT_FALSE(cancel);
}

// Keys other than the answers and the two arrows are dropped: the dialog is still waiting on the
// first question with No highlighted.
TEST_F(IntermediateStationsTest, OtherKeysAreIgnored) {
  machine.Type("x7 ").Extended(Key::Up).Extended(Key::F3);
  EXPECT_EQ(Ask(), -1);
  EXPECT_EQ(Question(), firstQuestion);
  EXPECT_EQ(Attr(47, 15), colors.foregroundColor | (colors.pointerColor & 7) << 4);
}

// 11+99.99 is 1199.99, just under first. The message follows the typed value on row 15, and one
// key returns to the next question without adding anything.
TEST_F(IntermediateStationsTest, OutOfRangeShowsTheLettersMessageAfterTheValue) {
  StartDialog('a');
  machine.Type("y").Type("11+99.99\r");
  session.Continue();
  ASSERT_FALSE(session.Finished());
  std::string row = Row(15);
  std::size_t value = row.find("11+99.99");
  std::size_t message = row.find("Station is not between PC & PT");
  ASSERT_NE(value, std::string::npos);
  ASSERT_NE(message, std::string::npos);
  EXPECT_LT(value, message);
  machine.Key(' ');
  session.Continue();
  EXPECT_EQ(Question(), nextQuestion);
  EXPECT_EQ(curveState.stationCount, 4);
  machine.Type("n");
  session.Continue();
  EXPECT_TRUE(session.Finished());
}

// The letter picks only the message text. 15+00.01 is just past last, and ResetCrt clears the
// screen between cases.
TEST_F(IntermediateStationsTest, RangeMessagesByLetter) {
  const struct {
    char letter;
    std::string message;
  } cases[] = {
      {'a', "Station is not between PC & PT"},   {'b', "Station is not between PCC & PT"},
      {'c', "Station is not between PCC & PCC2"}, {'d', "Station is not between PCC2 & PT"},
      {'e', "Station is not between PC & PCC"},  {'f', "Station is not between PVC & PVT"},
      {'g', "Not between beginning & ending stations"},
  };
  for (const auto& c : cases) {
    ResetCrt();
    machine.ClearScript();
    machine.Type("y").Type("15+00.01\r");
    EXPECT_EQ(Ask(c.letter), -1);  // waiting at the message
    EXPECT_NE(Row(15).find(c.message), std::string::npos) << c.letter;
  }
}

// However long the typed value, the message stays whole inside the box; once
// answered, nothing of it or of the value stays beside the question.
TEST_F(IntermediateStationsTest, TheRangeMessageKeepsInsideTheBox) {
  const struct {
    std::string typed;
    char letter;
  } cases[] = {
      {"11+99.99", 'g'},
      // Leading zeros make long texts of stations the program accepts.
      {"00000000000099999999+00", 'g'},           // 23 characters: the 39 of the message end past the border
      {"000000000000000000099999999+00", 'a'},    // 30 characters
      {"0000000000000000000099999999+00", 'g'},   // the longest field, which ends itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetCrt();
    machine.ClearScript();
    HeadlessSession dialog(machine);
    dialog.Start([&] { AskIntermediateStations(cancel, first, last, c.letter); });
    // A value shorter than the field limit needs Enter, but the longest case fills the field,
    // which ends entry on its own.
    machine.Type("y").Type(c.typed.size() < (std::size_t)FieldLengthLimit ? c.typed + "\r" : c.typed);
    dialog.Continue();
    ASSERT_FALSE(dialog.Finished());
    // Column 77 keeps its ║ and columns 78 to 80 stay blank, so nothing overflows the right
    // border.
    for (int row = 15; row <= 17; ++row) {
      EXPECT_EQ(Text(row, 77, 77), "║") << row;
      EXPECT_EQ(Text(row, 78, 80), "   ") << row;
    }
    EXPECT_NE(Row(15).find(c.typed), std::string::npos);
    const std::string message = c.letter == 'a' ? "Station is not between PC & PT" : "Not between beginning & ending stations";
    // A message that does not fit after the value may continue on row 17.
    EXPECT_NE((Row(15) + Row(17)).find(message), std::string::npos);
    machine.Key(' ');
    dialog.Continue();
    EXPECT_EQ(Text(15, 3, 76), nextQuestion + std::string(27, ' '));
    EXPECT_EQ(Text(17, 2, 76), std::string(75, ' '));
  }
}

// "11" is far below 1200. Escape at the message sets the global CancelFlag but not the dialog's
// own cancel, and the dialog goes on to the next question.
TEST_F(IntermediateStationsTest, EscapeAtTheRangeMessageOnlyReachesCancelFlag) {
  machine.Type("y").Type("11\r").Pause(50).Key(27).Pause(50);
  EXPECT_EQ(Ask(), -1);
  EXPECT_TRUE(CancelFlag);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(Question(), nextQuestion);  // the dialog goes on
}

// A duplicate gives no message: the box is drawn again and the next question replaces the station
// field.
TEST_F(IntermediateStationsTest, ADuplicateRedrawsTheBoxWithTheNextQuestion) {
  StartDialog();
  machine.Type("y").Type("13+00\r");
  session.Continue();
  EXPECT_EQ(Question(), nextQuestion);
  EXPECT_EQ(Row(15).find("Enter Station"), std::string::npos);
  EXPECT_EQ(Text(14, 1, 1), "■");
}

// Escape at the question sets cancel but keeps the stations already inserted.
TEST_F(IntermediateStationsTest, EscapeAtTheQuestionKeepsTheStationsAdded) {
  machine.Type("y13+50\r").Key(27);
  EXPECT_EQ(Ask(), -2);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(ListedStations(), (std::vector<double>{1200, 1300, 1350, 1400, 1500}));
}

// Escape inside the station field ends the whole dialog at once, setting CancelFlag rather than
// cancel, with the count unchanged.
TEST_F(IntermediateStationsTest, EscapeInTheStationEntryEndsAtOnce) {
  machine.Type("y13").Key(27).Type("n");
  EXPECT_EQ(Ask(), -2);
  EXPECT_TRUE(CancelFlag);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(curveState.stationCount, 4);
}

// Column 2 of the top row, next to the ■, also acts as the close box.
TEST_F(IntermediateStationsTest, ClickOnTheCloseBoxLeaves) {
  machine.Click(2, 14);
  EXPECT_EQ(Ask(), -2);
  EXPECT_TRUE(cancel);
}

// Column 48 lies within N)o.
TEST_F(IntermediateStationsTest, ClickOnNAnswersNo) {
  machine.Click(48, 15);
  EXPECT_EQ(Ask(), -2);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(curveState.stationCount, 4);
}

// Column 40 lies within Y)es. After the station, the click at column 47 on N answers No.
TEST_F(IntermediateStationsTest, ClickOnYAsksForAStation) {
  machine.Click(40, 15).Release().Type("13+50\r").Click(47, 15);
  EXPECT_EQ(Ask(), -2);
  EXPECT_EQ(curveState.stationCount, 5);
  EXPECT_FALSE(cancel);
}

// Column 44 falls between the two choices, column 1 is the border, and (3, 14) is on the top rule:
// none of them is an answer.
TEST_F(IntermediateStationsTest, ClickElsewhereOnTheLineDoesNothing) {
  machine.Click(44, 15).Click(1, 15).Click(3, 14);
  EXPECT_EQ(Ask(), -1);
  EXPECT_EQ(Question(), firstQuestion);
  EXPECT_FALSE(cancel);
}

// The list is 1-based and filled to capacity, but the count is one less, so one slot is free. The
// range is widened to 1000–3000, and 1000.5 sorts to the front, pushing 1000 + capacity − 1 into
// the last slot. After that, Yes shows "Station list is full" instead of the station field, and a
// key returns to the question with the message cleared.
TEST_F(IntermediateStationsTest, AFullListRefusesWithAMessageAndAsksAgain) {
  for (int i = 1; i <= StationList::capacity; ++i) stationList[i] = 1000 + i;
  curveState.stationCount = StationList::capacity - 1;
  first = 1000;
  last = 3000;
  StartDialog();
  machine.Type("y").Type("10+00.5\r");  // the last free entry
  session.Continue();
  EXPECT_EQ(curveState.stationCount, StationList::capacity);
  machine.Type("y");
  session.Continue();
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(Text(15, 51, 72), " Station list is full ");
  EXPECT_EQ(Row(15).find("Enter Station"), std::string::npos);
  machine.Key(' ');
  session.Continue();
  EXPECT_EQ(Question(), nextQuestion);
  EXPECT_EQ(Text(15, 51, 72), std::string(22, ' '));
  machine.Type("n");
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(curveState.stationCount, StationList::capacity);
  EXPECT_EQ(stationList[1], 1000.5);
  EXPECT_EQ(stationList[StationList::capacity], 1000 + StationList::capacity - 1);
}

}  // namespace
