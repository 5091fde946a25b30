#include <string>

#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

namespace {

// The tools as a user reaches them: Alt-T at the menu bar, Down to the item,
// Enter (or Ctrl-Enter).
class ToolsMenuTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    machine.mouseInstalled = false;
  }
  void ChooseTool(int item, int key = 13) {
    machine.Extended(20).Pause(50);
    for (int k = 1; k < item; ++k) machine.Extended(80).Pause(50);
    machine.Key(key).Pause(50);
  }
  bool BoxEmpty() { return Text(15, 1, 80) == std::string(80, ' '); }
};

struct MenuCase {
  int item;
  const char* keys;
  int column;  // where the message starts on row 23
  const char* line;
};

TEST_F(ToolsMenuTest, ResultsOfTheSingleValueTools) {
  const MenuCase cases[] = {
      {1, "30.5\r", 8, "           30 deg 30 min 0.0000 sec "},
      {1, "12.999999\r", 8, "           13 deg  0 min 0.0000 sec "},
      {2, "30\r30\r0\r", 8, "            30.5000 deg "},
      {2, "200\r0\r0\r", 8, "           200.0000 deg "},
      {3, "200\r0\r0\r200\r0\r0\r", 8, "          400 deg  0 min 0.0000 sec "},
      {4, "10\r0\r0\r30\r15\r0\r", 8, "           20 deg 15 min 0.0000 sec "},
      {4, "30\r15\r0\r10\r0\r0\r", 8, "           20 deg 15 min 0.0000 sec "},
      {4, "12\r30\r0\r12\r30\r0\r", 8, "            0 deg  0 min 0.0000 sec "},
      {6, "3\r4\r5\r", 8, "     The Area of the Triangle is     6.0000 square units "},
      {6, "1\r2\r3\r", 8, "     The Area of the Triangle is     0.0000 square units "},
      {6, "1\r2\r4\r", 10, "            Error in Data                         "},
      {6, "0\r3\r3\r", 8, "     The Area of the Triangle is     0.0000 square units "},
      {6, "0\r3\r4\r", 10, "            Error in Data                         "},
      {7, "100\r90\r0\r0\r", 8, "     The Area is:  7853.9816 square units "},
      {8, "100\r50\r90\r0\r0\r", 8, "     The Area is:  5890.4862 square units "},
      {8, "50\r100\r90\r0\r0\r", 8, "     The Area is:  5890.4862 square units "},
      {8, "75\r75\r90\r0\r0\r", 8, "     The Area is:     0.0000 square units "},
  };
  for (const MenuCase& c : cases) {
    HeadlessSession session(machine);
    ChooseTool(c.item);
    machine.Type(c.keys);
    session.Start([] { RunProgram(); });
    const std::string expected = c.line;
    EXPECT_EQ(Text(23, c.column, c.column + (int)expected.size() - 1), expected) << c.item << " " << c.keys;
    machine.Pause(50).Key(13).Pause(50);
    session.Continue();
    // Back at the bar: the pull-down closed, the box and the band cleared.
    EXPECT_FALSE(session.Finished());
    EXPECT_TRUE(BoxEmpty()) << c.keys;
    EXPECT_EQ(Text(23, 1, 80), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(Text(3, 47, 75), std::string(29, ' ')) << c.keys;
  }
}

TEST_F(ToolsMenuTest, CtrlEnterOnTheAngleToolsDoesNothing) {
  for (int item = 1; item <= 4; ++item) {
    HeadlessSession session(machine);
    ChooseTool(item, 10);
    session.Start([] { RunProgram(); });
    EXPECT_TRUE(BoxEmpty()) << item;
    EXPECT_NE(Text(3, 47, 75), std::string(29, ' ')) << item;  // Tools still open
  }
}

TEST_F(ToolsMenuTest, ASectorOf180DegreesIsRefused) {
  HeadlessSession session(machine);
  ChooseTool(7);
  machine.Type("100\r180\r0\r0\r");
  session.Start([] { RunProgram(); });
  EXPECT_EQ(Text(23, 3, 76), "│           The Delta Angle cannot be greater than or equal to           │");
}

TEST_F(ToolsMenuTest, TransitionOnTheScreen) {
  HeadlessSession session(machine);
  ChooseTool(5);
  machine.Type("10\r12\r12\r24\r50\r").Pause(50).Key('n');
  session.Start([] { RunProgram(); });
  EXPECT_EQ(Text(2, 1, 54), "     Station        Offset      Distance         Total");
  const char* rows[] = {
      "    10+00.00       12.0000        0.0000        0.0000    ",
      "    10+50.00       15.0000       50.0899       50.0899    ",
      "    11+00.00       18.0000       50.0899      100.1798    ",
      "    11+50.00       21.0000       50.0899      150.2698    ",
      "    12+00.00       24.0000       50.0899      200.3597    ",
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(3 + i, 1, 58), rows[i]) << i;
  machine.Pause(50).Key(13).Pause(50);
  session.Continue();
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(machine.printerBytes, "");
}

TEST_F(ToolsMenuTest, TransitionWithNoIncrementOrAnEscapedQuestionStillListsItsRows) {
  const struct {
    const char* keys;
    int answer;  // to "Do you need intermediate stations?"
    int lastRow;
  } cases[] = {{"10\r12\r12\r24\r0\r", 'n', 4}, {"10\r12\r12\r24\r50\r", 27, 7}};
  for (const auto& c : cases) {
    HeadlessSession session(machine);
    ChooseTool(5);
    machine.Type(c.keys).Pause(50).Key(c.answer);
    session.Start([] { RunProgram(); });
    EXPECT_EQ(Text(3, 1, 12), "    10+00.00") << c.keys;
    EXPECT_EQ(Text(c.lastRow, 1, 30), "    12+00.00       24.0000    ") << c.keys;
    EXPECT_EQ(Text(c.lastRow + 1, 1, 29), "╔═══════════════════════════╗") << c.keys;
    machine.Pause(50).Key(13).Pause(50);
    session.Continue();
  }
}

TEST_F(ToolsMenuTest, TransitionEndingAtItsBeginningIsAskedAgain) {
  HeadlessSession session(machine);
  ChooseTool(5);
  machine.Type("10\r12\r10\r");
  session.Start([] { RunProgram(); });
  EXPECT_EQ(Text(23, 8, 73), " Ending Station Cannot be less than or equal to Beginning Station ");
  machine.Pause(50).Key(13);
  session.Continue();
  EXPECT_EQ(Text(15, 3, 24), "Input Ending Station: ");
}

TEST_F(ToolsMenuTest, TransitionToThePrinterByCtrlEnter) {
  HeadlessSession session(machine);
  ChooseTool(5, 10);
  machine.Type("10\r12\r12\r24\r50\r").Pause(50).Key('n');
  session.Start([] { RunProgram(); });
  EXPECT_FALSE(session.Finished());
  const std::string& p = machine.printerBytes;
  EXPECT_EQ(p.substr(0, 54), "     Station        Offset      Distance         Total");
  EXPECT_NE(p.find("    11+50.00       21.0000       50.0899      150.2698    \r\n"), std::string::npos);
  EXPECT_EQ(Text(3, 1, 12), std::string(12, ' '));
}

}  // namespace
