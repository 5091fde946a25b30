#include <vector>

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "platform/headless_session.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell_fixture.h"
#include "shell/keys.h"

namespace {

using MenuBarTest = ShellTest;

// Screen column of the leading blank of each bar item.
constexpr int itemColumn[] = {0, 4, 20, 34, 48, 59, 72};

TEST_F(MenuBarTest, FirstStartCreatesTheColourFileAndPaintsTheBar) {
  EXPECT_FALSE(FileExists("scolor.dat"));
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(ReadFile("scolor.dat"), "4\r\n2\r\n0\r\n15\r\n");
  EXPECT_EQ(Row(1), std::string("   ") + " Horizontal " + "    " + " Compound " + "    " + " Vertical " + "    " +
                        " Tools " + "    " + " Options " + "    " + " Exit " + "  " + " ");
  EXPECT_TRUE(machine.cursorHidden);
  EXPECT_TRUE(machine.pointerVisible);
  // Item 1 on green, red initials, black text on light grey.
  EXPECT_EQ(Attr(4, 1), 0x20);
  EXPECT_EQ(Attr(5, 1), 0x24);
  for (int column = 6; column <= 15; ++column) EXPECT_EQ(Attr(column, 1), 0x20) << column;
  for (int k = 2; k <= 6; ++k) {
    EXPECT_EQ(Attr(itemColumn[k], 1), 0x70) << k;
    EXPECT_EQ(Attr(itemColumn[k] + 1, 1), 0x74) << k;
    EXPECT_EQ(Attr(itemColumn[k] + 2, 1), 0x70) << k;
  }
  for (int column : {1, 2, 3, 16, 19, 30, 33, 44, 47, 55, 58, 68, 71, 78, 79})
    EXPECT_EQ(Attr(column, 1), 0x70) << column;
  EXPECT_EQ(Attr(80, 1), 0x07);  // never written: the black of the cleared screen
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' '));
  EXPECT_EQ(Attr(40, 12), 0x07);
}

TEST_F(MenuBarTest, LeftAndRightMoveAlongTheBarWithoutOpening) {
  struct Case {
    std::vector<int> keys;
    int item;
  } cases[] = {
      {{Key::Left}, 6},
      {{Key::Left, Key::Right}, 1},
      {{Key::Right, Key::Right}, 3},
      {{Key::Left, Key::Left, Key::Left, Key::Left, Key::Left, Key::Left}, 1},
  };
  for (const Case& c : cases) {
    ResetShellState();
    for (int scan : c.keys) machine.Extended(scan);
    EXPECT_EQ(RunProgramUntilIdle(), -1);
    EXPECT_EQ(barItem, c.item);
    EXPECT_EQ(Attr(itemColumn[c.item], 1), 0x20);
    EXPECT_FALSE(PullDownOpen());
  }
}

TEST_F(MenuBarTest, DownEnterAndAltLettersOpenAPullDown) {
  struct Case {
    const char* name;
    std::vector<int> extended;  // after a 0
    int key;                    // an ordinary key, or 0
    int item;
    int boxColumn;
  } cases[] = {
      {"Down", {Key::Down}, 0, 1, 3},
      {"Enter", {}, 13, 1, 3},
      {"Right then Enter", {Key::Right}, 13, 2, 19},
      {"Alt-H", {Key::AltH}, 0, 1, 3},
      {"Alt-C", {Key::AltC}, 0, 2, 19},
      {"Alt-V", {Key::AltV}, 0, 3, 33},
      {"Alt-T", {Key::AltT}, 0, 4, 47},
      {"Alt-O", {Key::AltO}, 0, 5, 46},
      {"Alt-E", {Key::AltE}, 0, 6, 59},
  };
  for (const Case& c : cases) {
    ResetShellState();
    ResetCrt();
    for (int scan : c.extended) machine.Extended(scan).Pause(50);
    if (c.key != 0) machine.Key(c.key);
    EXPECT_EQ(RunProgramUntilIdle(), -1) << c.name;
    EXPECT_EQ(barItem, c.item) << c.name;
    EXPECT_EQ(Attr(itemColumn[c.item], 1), 0x20) << c.name;
    EXPECT_EQ(Text(2, c.boxColumn, c.boxColumn + 1), " ┌") << c.name;
  }
}

TEST_F(MenuBarTest, EscapeClosesThePullDownAndTheBarStaysOnTheItem) {
  machine.Extended(Key::AltT).Pause(50).Key(27);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(PullDownOpen());
  EXPECT_EQ(barItem, 4);
  EXPECT_EQ(barKey, Key::StayOpen);
  EXPECT_EQ(Attr(itemColumn[4], 1), 0x20);
  EXPECT_EQ(Attr(itemColumn[1], 1), 0x70);
}

TEST_F(MenuBarTest, AnOrdinaryKeyOnlyStaysInBarKey) {
  machine.Type("x");
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(barKey, 'x');
  EXPECT_FALSE(PullDownOpen());
}

// A message left in the band by an earlier action.
void WriteInTheBand() {
  Window(1, 1, 80, 25);
  GotoXY(5, 23);
  Write("a message");
}

TEST_F(MenuBarTest, AKeyAtTheBarClearsTheHelpBand) {
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  WriteInTheBand();
  machine.Type("x");
  session.Continue();
  EXPECT_EQ(Text(23, 5, 13), std::string(9, ' '));
  EXPECT_EQ(Attr(5, 23), 0x00);
}

TEST_F(MenuBarTest, AltXEndsEvenWithAMessageInTheBand) {
  HeadlessSession session(machine);
  session.Start([] { RunProgram(); });
  WriteInTheBand();
  machine.Extended(Key::AltX);
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(session.ExitCode(), 0);
  EXPECT_EQ(Text(23, 5, 13), std::string(9, ' '));
  EXPECT_EQ(Attr(5, 23), 0x0F);
}

void ExpectClearedWhiteOnBlack() {
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(ScreenRowText(row), std::string(80, ' ')) << row;
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(ScreenCell(column, row).attr, 0x0F) << column << "," << row;
  }
}

struct EndCase {
  const char* name;
  bool extended;
  int code;
};

class MenuBarEndTest : public ShellTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MenuBarEndTest, EndsWithCodeZeroOnAScreenClearedWhiteOnBlack) {
  const EndCase& c = GetParam();
  machine.Extended(Key::AltV).Pause(50).Key(27).Pause(50);  // leaves things on the screen first
  if (c.extended)
    machine.Extended(c.code);
  else
    machine.Key(c.code);
  machine.Pause(50).Type("x");  // never read
  EXPECT_EQ(RunProgramUntilIdle(), 0);
  ExpectClearedWhiteOnBlack();
  EXPECT_FALSE(machine.cursorHidden);
}

INSTANTIATE_TEST_SUITE_P(Ends, MenuBarEndTest,
                         ::testing::Values(EndCase{"F3", true, Key::F3}, EndCase{"EqualsSign", false, '='},
                                           EndCase{"AltX", true, Key::AltX}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MenuBarTest, ExitToDosEndsTheProgramWithThePointerHidden) {
  machine.Extended(Key::AltE).Pause(50).Extended(Key::Down).Key(13);
  EXPECT_EQ(RunProgramUntilIdle(), 0);
  EXPECT_FALSE(machine.pointerVisible);
  EXPECT_FALSE(machine.cursorHidden);
  ExpectClearedWhiteOnBlack();
}

TEST_F(MenuBarTest, ProgramStartClearsTheStationList) {
  stationList[1] = 12.5;
  stationList[1100] = 3;
  RunProgramUntilIdle();
  EXPECT_EQ(stationList[1], 0.0);
  EXPECT_EQ(stationList[1100], 0.0);
}

TEST_F(MenuBarTest, LeftPressOnABarZoneOpensItsPullDown) {
  struct Case {
    int column;
    int item;
  } cases[] = {{4, 1},  {15, 1}, {20, 2}, {29, 2}, {34, 3}, {43, 3},
               {48, 4}, {54, 4}, {59, 5}, {67, 5}, {72, 6}, {77, 6}};
  for (const Case& c : cases) {
    ResetShellState();
    ResetCrt();
    machine.Click(c.column, 1);
    EXPECT_EQ(RunProgramUntilIdle(), -1);
    EXPECT_EQ(barItem, c.item) << c.column;
    EXPECT_TRUE(PullDownOpen()) << c.column;
  }
}

TEST_F(MenuBarTest, LeftPressOnASpacerOrAnotherRowDoesNothing) {
  for (int column : {1, 3, 16, 19, 30, 33, 44, 47, 55, 58, 68, 71, 78, 79, 80}) machine.Click(column, 1);
  machine.Click(5, 2).Click(40, 12).Click(5, 1, HeadlessBackend::RightButton);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_EQ(barItem, 1);
  EXPECT_FALSE(PullDownOpen());
}

TEST_F(MenuBarTest, WithoutAMouseTheBarIgnoresClicks) {
  machine.mouseInstalled = false;
  machine.Click(5, 1);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_FALSE(mousePresent);
  EXPECT_FALSE(machine.pointerVisible);
  EXPECT_FALSE(PullDownOpen());
  machine.Extended(Key::AltH);
  EXPECT_EQ(RunProgramUntilIdle(), -1);
  EXPECT_TRUE(PullDownOpen());
}

}  // namespace
