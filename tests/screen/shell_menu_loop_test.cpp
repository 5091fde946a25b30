#include <string>
#include <vector>

#include "lines/codes.h"
#include "shell/color_settings.h"
#include "shell/menu_loop.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"
#include "shell/keys.h"

namespace {

// A second-level menu of four items at column 20, rows 5-10, with its own
// state: the shape the curve flows' menus take.
constexpr const char* items[] = {" Alpha      ", " Beta       ", " Gamma      ", " Delta      "};

class MenuLoopTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    mousePresent = true;
    menu.boxLeft = 20;
    menu.topRow = 5;
    menu.itemTexts = items;
    hooks.choose = [this](int chosenItem, bool toPrinter) {
      chosen.push_back(toPrinter ? -chosenItem : chosenItem);
      if (stayOpenAfterChoice) key = Key::StayOpen;
    };
    hooks.drawn = [this](int current) { drawnItems.push_back(current); };
  }

  // -2 when the menu closed, -1 when it still waits for input.
  int Run() {
    return RunUntilIdle([&] { RunMenu(menu, {item, itemDrawn, key, pending}, hooks); });
  }

  MenuDescription menu;
  MenuHooks hooks;
  int item = 0, itemDrawn = 0, key = 0, pending = 0;
  bool stayOpenAfterChoice = false;
  std::vector<int> chosen;  // negative: for the printer
  std::vector<int> drawnItems;
};

TEST_F(MenuLoopTest, DrawsTheBoxWithTheCurrentItemOnThePointerColour) {
  menu.disabledItems = Items({3});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Text(5, 20, 36), " ┌─────────────┐ ");
  EXPECT_EQ(Text(6, 20, 36), " │ Alpha       │ ");
  EXPECT_EQ(Text(9, 20, 36), " │ Delta       │ ");
  EXPECT_EQ(Text(10, 20, 36), " └─────────────┘ ");
  EXPECT_EQ(Attr(21, 6), 0x70);  // frame pieces on the background
  EXPECT_EQ(Attr(22, 6), 0x20);  // item text on green
  EXPECT_EQ(Attr(33, 6), 0x20);
  EXPECT_EQ(Attr(34, 6), 0x70);
  EXPECT_EQ(Attr(22, 7), 0x70);
  EXPECT_EQ(Attr(22, 8), 0x72);  // disabled: pointer colour as text colour
  EXPECT_EQ(drawnItems, (std::vector<int>{1}));
}

TEST_F(MenuLoopTest, ArrowsSkipDisabledItemsAndWrap) {
  menu.disabledItems = Items({1, 3});
  menu.firstItem = 2;
  struct Case {
    std::vector<int> keys;
    int item;
  } cases[] = {
      {{Key::Down}, 4},
      {{Key::Down, Key::Down}, 2},
      {{Key::Up}, 4},
      {{Key::Up, Key::Up}, 2},
  };
  for (const Case& c : cases) {
    for (int scan : c.keys) machine.Extended(scan);
    Run();
    EXPECT_EQ(item, c.item);
  }
}

TEST_F(MenuLoopTest, EnterRunsTheItemAndClosesUnlessItAsksToStayOpen) {
  machine.Extended(Key::Down).Key(13);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(chosen, (std::vector<int>{2}));

  chosen.clear();
  drawnItems.clear();
  stayOpenAfterChoice = true;
  machine.Key(13).Pause(10).Key(27);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(drawnItems, (std::vector<int>{1, 1}));  // repainted after the action
}

TEST_F(MenuLoopTest, CtrlEnterRunsOnlyPrinterItems) {
  menu.printerItems = Items({2});
  machine.Key(10);
  EXPECT_EQ(Run(), -1);  // item 1 takes no printer choice: nothing, still open
  EXPECT_TRUE(chosen.empty());
  machine.Extended(Key::Down).Key(10);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(chosen, (std::vector<int>{-2}));
}

TEST_F(MenuLoopTest, ConfirmingADisabledItemClosesWithoutAction) {
  menu.disabledItems = Items({3});
  machine.Click(25, 8);  // Gamma
  EXPECT_EQ(Run(), -2);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(key, Key::Escape);
}

TEST_F(MenuLoopTest, MouseOnItemsAndPrinterChoiceOnEveryItem) {
  menu.printerItems = AllItems;
  struct Case {
    int column, row, buttons;
    int chosen;
  } cases[] = {
      {22, 6, HeadlessBackend::LeftButton, 1},    // first cell of the text
      {33, 9, HeadlessBackend::LeftButton, 4},    // last cell of the text
      {33, 7, HeadlessBackend::RightButton, -2},  // right button: printer
  };
  for (const Case& c : cases) {
    chosen.clear();
    machine.Click(c.column, c.row, c.buttons);
    EXPECT_EQ(Run(), -2);
    EXPECT_EQ(chosen, (std::vector<int>{c.chosen}));
  }
  chosen.clear();
  machine.Click(21, 6).Click(34, 6).Click(22, 10);  // the frame is no item
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(chosen.empty());
}

TEST_F(MenuLoopTest, CloseBoxAndClickElsewhere) {
  menu.topLeft = "■";
  menu.closeBox = {20, 21, 4};
  machine.Click(22, 5);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(Text(5, 20, 22), " ■─");

  menu.closeBox = {};
  menu.closeOnClickElsewhere = true;
  menu.keepOpenOver = {3, 2, 28, 10};  // the parent menu's items
  machine.Click(10, 4);
  EXPECT_EQ(Run(), -1);
  machine.Click(60, 20);
  EXPECT_EQ(Run(), -2);
  EXPECT_TRUE(chosen.empty());

  machine.Click(25, 7);  // an item hit overrides the closing click
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(MenuLoopTest, LeftRightAndAltLettersLeaveTheirBarItemInTheMenusOwnVariable) {
  menu.ownBarItem = 3;
  menu.altLettersOpenBar = true;
  machine.Extended(Key::Right).Extended(Key::AltV).Extended(Key::AltX);
  EXPECT_EQ(Run(), -1);  // no neighbours, own letter and Alt-X ignored
  EXPECT_EQ(pending, 0);
  machine.Extended(Key::AltT);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(pending, 4);
  EXPECT_EQ(pendingBarItem, 0);

  menu.leftNeighbour = 2;
  machine.Extended(Key::Left);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(pending, 2);
}

TEST_F(MenuLoopTest, KeysReadSeesTheLastKeyBeforeTheChoiceRuns) {
  std::vector<int> seen;
  hooks.keysRead = [&] { seen.push_back(key); };
  machine.Extended(Key::Down).Key(27);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(seen, (std::vector<int>{Key::Escape}));
  seen.clear();
  machine.Key(13);
  EXPECT_EQ(Run(), -2);
  EXPECT_EQ(seen, (std::vector<int>{Key::Enter}));
  EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(MenuLoopTest, WithoutAMouseClicksAreNeverSeen) {
  mousePresent = false;
  menu.closeOnClickElsewhere = true;
  machine.Click(22, 6).Click(60, 20);
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(chosen.empty());
}

TEST_F(MenuLoopTest, MarkerAndRuleLengthOverride) {
  menu.marker = "►";
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Text(5, 20, 37), " ┌──────────────┐ ");
  EXPECT_EQ(Text(6, 20, 37), " │ Alpha      ► │ ");
  EXPECT_EQ(Attr(34, 6), 0x20);  // the marker is highlighted with the text
  CellSpan span = ItemSpan(menu, 2);
  EXPECT_EQ(span.first, 21);
  EXPECT_EQ(span.last, 33);
  EXPECT_EQ(span.row, 6);

  ResetCrt();
  menu.marker = "";
  menu.ruleLength = 14;
  Run();
  EXPECT_EQ(Text(5, 20, 37), " ┌──────────────┐ ");
}

}  // namespace
