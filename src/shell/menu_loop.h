#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include "shell/keys.h"

// The one polling loop behind every boxed menu: the six pull-downs and the
// second-level menus of the curve flows. A menu is described by data; the
// loop polls the mouse, repaints the box when the selection changed, drains
// the keyboard and runs the chosen item, until the menu's key is Escape.
//
// Use:
//   constexpr const char* items[] = {" PC Station        ", " PI Station        ",
//                                    " PT Station        "};
//   MenuDescription menu;
//   menu.boxLeft = 20;  menu.topRow = 14;  menu.itemTexts = items;
//   menu.topLeft = "■"; menu.closeBox = {20, 21, 13};  menu.windowBottom = 23;
//   static int item, itemDrawn, key, pending;      // the menu's own variables
//   RunMenu(menu, {item, itemDrawn, key, pending},
//           {.choose = [&](int chosen, bool toPrinter) { ...; key = 27; }});
//
// The loop starts with the key at Key::StayOpen, the selection on firstItem
// and nothing drawn, in the window 1, 1, 80, windowBottom (set again before
// every paint, since an action may leave another window). Rules, per pass:
//  - Mouse (only with a mouse): the click-elsewhere test, the close box, the
//    other bar items (pull-downs), then a left press on an item's text span
//    (Enter on it) and a right press on a printer item's span (Ctrl-Enter).
//    An item hit overrides a closing click of the same pass. A press chooses
//    once (mouse.h): held on an item it runs the item once, not on every pass.
//  - The box is repainted when the selection differs from the one drawn.
//  - Every waiting key is read; only the last one counts, moves by Up and
//    Down all take effect (disabled items are skipped, the ends wrap).
//  - Enter (13), or Ctrl-Enter (10) on a printer item, runs choose(item,
//    toPrinter). Confirming a disabled item closes the menu instead. Ctrl-Enter
//    on another item does nothing and leaves the menu open.
//  - After choose the box is repainted; choose may set the key: Escape (27)
//    closes, Key::StayOpen (114) keeps the menu open. A key left at 13 or 10
//    closes the menu.
//  - The menu closes when the key is Escape: by the Escape key, the close box,
//    a click elsewhere, another bar item, or Left, Right and Alt letters that
//    leave a bar item to open next in the pending-bar variable.
//  - Hooks: drawn(item) after each paint (a help line for the current item),
//    keysRead() after the drain (a cancel flag set on Escape).
//
// Cells are counted from 0 as in the mouse layer; columns and rows of the box
// from 1 as on the screen.

// A set of items as bits: bit k for item k.
using ItemSet = unsigned;
constexpr ItemSet Items(std::initializer_list<int> items) {
  ItemSet set = 0;
  for (int item : items) set |= 1u << item;
  return set;
}
inline constexpr ItemSet AllItems = ~0u;
constexpr bool Contains(ItemSet set, int item) { return item >= 0 && item < 32 && (set >> item & 1u) != 0; }

// Cells counted from 0; empty when right < left.
struct CellRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
};

// Cells first..last of one cell row; none when row < 0.
struct CellSpan {
  int first = 0;
  int last = -1;
  int row = -1;
};

struct MenuDescription {
  // The box: the top line on topRow, one row per item, the extra lines, the
  // bottom line, all starting at boxLeft in foregroundColor on
  // backgroundColor; the current item's text on pointerColor.
  int boxLeft = 1;
  int topRow = 2;
  std::span<const char* const> itemTexts;   // one width, each starting with a blank
  const char* marker = "";                  // "►": the item leads to a further menu
  const char* topLeft = "┌";                // "■" for a close box in the corner
  int ruleLength = 0;                       // run of "─"; 0: item width + marker + 1
  std::span<const char* const> extraLines;  // drawn between the items and the bottom line
  int windowBottom = 20;                    // the menu's window is 1, 1, 80, windowBottom
  int firstItem = 1;
  ItemSet disabledItems = 0;  // drawn in pointerColor, skipped by the arrows
  ItemSet printerItems = 0;   // also Ctrl-Enter and the right button

  // Mouse.
  bool closeOnClickElsewhere = false;  // a left press anywhere closes ...
  CellRect keepOpenOver;               // ... except with the pointer here
  CellSpan closeBox;                   // a left press here closes
  bool barZonesClose = false;          // a left press on another bar item closes and highlights it

  // Keys. ownBarItem's zone and Alt letter are never tested.
  int ownBarItem = 0;
  int leftNeighbour = 0;  // bar item Left asks for; 0: Left is ignored
  int rightNeighbour = 0;
  bool altLettersOpenBar = false;  // Alt-H .. Alt-E ask for their bar item

  bool clearHelpOnClose = false;
};

// The menu's own state, held by the caller so that its actions can read and
// change it (the pull-downs share menuItem, menuItemDrawn, menuKey and the
// bar's pendingBarItem).
struct MenuVariables {
  int& item;
  int& itemDrawn;
  int& key;
  int& pendingBar;
};

struct MenuHooks {
  // The chosen item; toPrinter for Ctrl-Enter or the right button.
  std::function<void(int item, bool toPrinter)> choose;
  // After each repaint of the box (a help line for the current item).
  std::function<void(int item)> drawn;
  // After the keyboard drain, before the choice runs.
  std::function<void()> keysRead;
};

void RunMenu(const MenuDescription& menu, MenuVariables state, const MenuHooks& hooks);

// The box alone, with the given item current (any other value: none).
void DrawMenuBox(const MenuDescription& menu, int current);

// The text span of item k (with its marker), for the menus' own mouse tests.
CellSpan ItemSpan(const MenuDescription& menu, int item);
