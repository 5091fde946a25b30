#include <string>
#include <vector>

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/menu_state.h"
#include "shell_fixture.h"
#include "shell/keys.h"

namespace {

using PullDownTest = ShellTest;

struct BoxCase {
  const char* name;
  int altLetter;
  int boxLeft;
  int rule;  // number of "─"
  const char* marker;
  std::vector<std::string> items;
  std::vector<std::string> extraLines;
};

const BoxCase boxes[] = {
    {"Horizontal", Key::AltH, 3, 26, "►",
     {" Delta                  ", " Degree of Curve        ", " Radius                 ",
      " Tangent                ", " Length of Arc          ", " Length of Long Chord   ",
      " Middle Ordinate        ", " External               ", " Given Point on Curve   "},
     {}},
    {"Compound", Key::AltC, 19, 27, "", {" Compound Curve (Two Arc) ", " Compound Curve (3 Arc)   "}, {}},
    {"Vertical", Key::AltV, 33, 21, "►", {" PVC and Elevation ", " PVI and Elevation ", " PVT and Elevation "}, {}},
    {"Tools", Key::AltT, 47, 25, "",
     {" Decimal Degrees to DMS ", " DMS to Decimal Degrees ", " Angle Sum              ",
      " Angle Difference       ", " Trapizoidal Transition ", " Herons Formula         ",
      " Area-Circular Sector   ", " Area-Annulus           ", " Spiral Curve Layout    "},
     {}},
    {"Options", Key::AltO, 46, 20, "",
     {" Background Color  ", " Foreground Color  ", " Pointer Color     ", " First Letter      ",
      " Units             "},
     {" ╞════════════════════╡ ", " │   Ctrl-Q to save   │ "}},
    {"Exit", Key::AltE, 59, 17, "", {" Return to Menu ", " Exit to DOS    "}, {}},
};

TEST_F(PullDownTest, EveryBoxIsDrawnExactlyWithItsFirstItemCurrent) {
  for (const BoxCase& box : boxes) {
    ResetShellState();
    ResetCrt();
    machine.Extended(box.altLetter);
    ASSERT_EQ(RunProgramUntilIdle(), -1) << box.name;
    std::string rule = Repeat("─", box.rule);
    std::vector<std::string> lines = {" ┌" + rule + "┐ "};
    for (const std::string& item : box.items) lines.push_back(" │" + item + box.marker + " │ ");
    for (const std::string& extra : box.extraLines) lines.push_back(extra);
    lines.push_back(" └" + rule + "┘ ");
    int width = box.rule + 4;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      int row = 2 + (int)i;
      EXPECT_EQ(Text(row, box.boxLeft, box.boxLeft + width - 1), lines[i]) << box.name << " row " << row;
      for (int column = box.boxLeft; column < box.boxLeft + width; ++column) {
        bool current = row == 3 && column >= box.boxLeft + 2 && column <= box.boxLeft + width - 4;
        ASSERT_EQ(Attr(column, row), current ? 0x20 : 0x70) << box.name << " " << column << "," << row;
      }
    }
    int below = 2 + (int)lines.size();
    EXPECT_EQ(Text(below, box.boxLeft, box.boxLeft + width - 1), std::string(width, ' ')) << box.name;
  }
}

TEST_F(PullDownTest, NeighboursOpenByLeftRightAndAltLetters) {
  struct Case {
    const char* name;
    int open;
    int key;
    int item;  // the bar item whose pull-down is then open
    int boxLeft;
  } cases[] = {
      {"Right in Exit", Key::AltE, Key::Right, 1, 3},
      {"Left in Horizontal", Key::AltH, Key::Left, 6, 59},
      {"Right in Compound", Key::AltC, Key::Right, 3, 33},
      {"Left in Options", Key::AltO, Key::Left, 4, 47},
      {"Alt-C in Tools", Key::AltT, Key::AltC, 2, 19},
      {"Alt-E in Vertical", Key::AltV, Key::AltE, 6, 59},
  };
  for (const Case& c : cases) {
    ResetShellState();
    ResetCrt();
    machine.Extended(c.open).Pause(50).Extended(c.key);
    ASSERT_EQ(RunProgramUntilIdle(), -1) << c.name;
    EXPECT_EQ(barItem, c.item) << c.name;
    EXPECT_EQ(Attr(c.boxLeft + 2, 3), 0x20) << c.name;
    EXPECT_EQ(Text(2, c.boxLeft, c.boxLeft + 1), " ┌") << c.name;
    EXPECT_EQ(pendingBarItem, 0) << c.name;
  }
}

TEST_F(PullDownTest, OwnAltLetterAndAltXDoNothingInsideAPullDown) {
  machine.Extended(Key::AltC).Pause(50).Extended(Key::AltC).Pause(50).Extended(Key::AltX);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(barItem, 2);
  EXPECT_EQ(Text(2, 19, 20), " ┌");
  EXPECT_EQ(pendingBarItem, 0);
}

TEST_F(PullDownTest, UpAndDownWrapAround) {
  machine.Extended(Key::AltE).Pause(50).Extended(Key::Up);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Text(4, 61, 76), " Exit to DOS    ");
  EXPECT_EQ(Attr(61, 4), 0x20);
  EXPECT_EQ(Attr(61, 3), 0x70);

  ResetShellState();
  machine.Extended(Key::AltT).Pause(50);
  for (int i = 0; i < 9; ++i) machine.Extended(Key::Down);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(menuItem, 1);
  EXPECT_EQ(Attr(49, 3), 0x20);
  EXPECT_EQ(Attr(49, 11), 0x70);
}

TEST_F(PullDownTest, EveryOpeningStartsOnTheFirstItem) {
  machine.Extended(Key::AltT).Pause(50).Extended(Key::Down).Extended(Key::Down).Pause(50).Key(27).Pause(50);
  machine.Extended(Key::AltT);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(menuItem, 1);
  EXPECT_EQ(Attr(49, 3), 0x20);
  EXPECT_EQ(Attr(49, 5), 0x70);
}

TEST_F(PullDownTest, CtrlEnterOnToolsItemOneNeitherStartsNorCloses) {
  machine.Extended(Key::AltT).Pause(50).Key(10);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Text(2, 47, 48), " ┌");
  EXPECT_EQ(menuKey, 10);
  EXPECT_TRUE(machine.delays.empty());  // the Tools clean-up after an action pauses
}

TEST_F(PullDownTest, ExitReturnToMenuCloses) {
  machine.Extended(Key::AltE).Pause(50).Key(13);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(PullDownOpen());
  EXPECT_EQ(barItem, 6);
}

TEST_F(PullDownTest, LeftPressOnAnItemChoosesIt) {
  machine.Extended(Key::AltE).Pause(50).Click(60, 4).Click(77, 4).Click(61, 5);  // frame, frame, below
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Text(2, 59, 60), " ┌");
  machine.Click(61, 3);  // Return to Menu
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(PullDownOpen());

  ResetShellState();
  machine.Extended(Key::AltE).Pause(50).Click(76, 4);  // last cell of Exit to DOS
  EXPECT_EQ(RunProgramUntilIdle(), 0);
}

TEST_F(PullDownTest, RightPressOnACompoundItemIsAPrinterChoice) {
  struct Case {
    int row;
    int buttons;
    bool printer;
  } cases[] = {
      {4, HeadlessBackend::RightButton, true},
      {3, HeadlessBackend::RightButton, true},
      {4, HeadlessBackend::LeftButton, false},
  };
  for (const Case& c : cases) {
    ResetShellState();
    printerTarget = !c.printer;
    machine.Extended(Key::AltC).Pause(50).Click(30, c.row, c.buttons);
    RunProgramUntilIdle();
    EXPECT_EQ(printerTarget, c.printer) << c.row;
    EXPECT_EQ(menuItem, c.row - 2);
  }
}

TEST_F(PullDownTest, RightPressOnAnItemWithoutPrinterChoiceDoesNothing) {
  machine.Extended(Key::AltT).Pause(50).Click(55, 4, HeadlessBackend::RightButton);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(menuItem, 1);
  EXPECT_EQ(Text(2, 47, 48), " ┌");
  EXPECT_TRUE(machine.delays.empty());
}

TEST_F(PullDownTest, LeftPressOnAnotherBarItemClosesAndHighlightsIt) {
  machine.Extended(Key::AltV).Pause(50).Click(62, 1);  // Options, released at once
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(PullDownOpen());
  EXPECT_EQ(barItem, 5);
  EXPECT_EQ(Attr(59, 1), 0x20);
  EXPECT_EQ(Attr(34, 1), 0x70);

  ResetShellState();
  ResetCrt();
  machine.Extended(Key::AltV).Pause(50).Press(62, 1);  // still held when the bar polls
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(barItem, 5);
  EXPECT_EQ(Text(2, 46, 47), " ┌");
}

TEST_F(PullDownTest, TheOwnBarItemDoesNotCloseThePullDown) {
  machine.Extended(Key::AltV).Pause(50).Click(36, 1);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(Text(2, 33, 34), " ┌");
}

TEST_F(PullDownTest, ClosingCompoundClearsTheHelpBand) {
  HeadlessSession session(machine);
  machine.Extended(Key::AltC);
  session.Start([] { RunProgram(); });
  Window(1, 1, 80, 25);
  GotoXY(10, 23);
  Write("result");
  machine.Key(27);
  session.Continue();
  EXPECT_FALSE(PullDownOpen());
  EXPECT_EQ(Text(23, 10, 15), "      ");
  EXPECT_EQ(Attr(10, 23), 0x00);
}

}  // namespace
