#include "shell/menu_loop.h"

#include <string>

#include "lines/codes.h"
#include "platform/cp437.h"
#include "platform/crt.h"
#include "shell/bar_items.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/keys.h"

namespace {

// Cells a UTF-8 text takes on the screen.
int CellWidth(const char* text) { return (int)Utf8ToCp437(text).size(); }

int ItemCount(const MenuDescription& menu) { return (int)menu.itemTexts.size(); }

int RuleLength(const MenuDescription& menu) {
  if (menu.ruleLength > 0) return menu.ruleLength;
  int width = menu.itemTexts.empty() ? 0 : CellWidth(menu.itemTexts[0]);
  return width + CellWidth(menu.marker) + 1;
}

std::string Rule(const MenuDescription& menu) {
  std::string rule;
  for (int i = RuleLength(menu); i > 0; --i) rule += "─";
  return rule;
}

bool PointerOver(const CellRect& rect) {
  return 8 * rect.left <= mouseX && mouseX <= 8 * rect.right && 8 * rect.top <= mouseY && mouseY <= 8 * rect.bottom;
}

// The next item from item in the given direction that the arrows may stop on.
int Step(const MenuDescription& menu, int item, int direction) {
  int count = ItemCount(menu);
  for (int tries = 0; tries < count; ++tries) {
    item += direction;
    if (item > count) item = 1;
    if (item < 1) item = count;
    if (!Contains(menu.disabledItems, item)) return item;
  }
  return item;
}

void PollMouse(const MenuDescription& menu, MenuVariables& state) {
  if (menu.closeOnClickElsewhere) {
    ReadMouse();
    if (!PointerOver(menu.keepOpenOver) && LeftClickIn(0, 0, 80, 24)) state.key = Key::Escape;
  }
  if (menu.closeBox.row >= 0 && LeftClickAt(menu.closeBox.first, menu.closeBox.last, menu.closeBox.row))
    state.key = Key::Escape;
  if (menu.barZonesClose) {
    for (int k = 1; k <= BarItemCount; ++k) {
      // The bar opens the item if the press is still down when it polls.
      if (k == menu.ownBarItem || !LeftDownAt(barItems[k].zoneFirst, barItems[k].zoneLast, 0)) continue;
      state.key = Key::Escape;
      barItem = k;
      barItemDrawn = k == 2 ? 3 : 2;
    }
  }
  int count = ItemCount(menu);
  for (int k = 1; k <= count; ++k) {
    CellSpan span = ItemSpan(menu, k);
    if (!LeftClickAt(span.first, span.last, span.row)) continue;
    state.key = Key::Enter;
    state.item = k;
    state.itemDrawn = 0;
  }
  for (int k = 1; k <= count; ++k) {
    if (!Contains(menu.printerItems, k)) continue;
    CellSpan span = ItemSpan(menu, k);
    if (!RightClickAt(span.first, span.last, span.row)) continue;
    state.key = Key::CtrlEnter;
    state.item = k;
    state.itemDrawn = 0;
  }
}

void AskForBarItem(MenuVariables& state, int item) {
  state.pendingBar = item;
  state.key = Key::Escape;
}

void DrainKeys(const MenuDescription& menu, MenuVariables& state) {
  while (KeyPressed()) {
    state.key = ReadKey();
    if (state.key != 0) continue;
    state.key = ReadKey();
    switch (state.key) {
      case Key::Down:
        state.item = Step(menu, state.item, +1);
        break;
      case Key::Up:
        state.item = Step(menu, state.item, -1);
        break;
      case Key::Right:
        if (menu.rightNeighbour != 0) AskForBarItem(state, menu.rightNeighbour);
        break;
      case Key::Left:
        if (menu.leftNeighbour != 0) AskForBarItem(state, menu.leftNeighbour);
        break;
      default: {
        int item = menu.altLettersOpenBar ? BarItemOfAltLetter(state.key) : 0;
        if (item != 0 && item != menu.ownBarItem) AskForBarItem(state, item);
        break;
      }
    }
  }
}

void RunChoice(const MenuDescription& menu, MenuVariables& state, const MenuHooks& hooks) {
  bool toPrinter = state.key == Key::CtrlEnter;
  if (state.key != Key::Enter && !(toPrinter && Contains(menu.printerItems, state.item))) return;
  if (Contains(menu.disabledItems, state.item)) {
    state.key = Key::Escape;
    return;
  }
  if (hooks.choose) hooks.choose(state.item, toPrinter);
  // The action may have drawn over the box.
  state.itemDrawn = 0;
  if (state.key == Key::Enter || state.key == Key::CtrlEnter) state.key = Key::Escape;
}

}  // namespace

CellSpan ItemSpan(const MenuDescription& menu, int item) {
  int width = menu.itemTexts.empty() ? 0 : CellWidth(menu.itemTexts[0]) + CellWidth(menu.marker);
  return {menu.boxLeft + 1, menu.boxLeft + width, menu.topRow + item - 1};
}

void DrawMenuBox(const MenuDescription& menu, int current) {
  // An action may have left another window active.
  Window(1, 1, 80, menu.windowBottom);
  UseMenuColors();
  std::string rule = Rule(menu);
  int row = menu.topRow;
  GotoXY(menu.boxLeft, row++);
  Write(std::string(" ") + menu.topLeft + rule + "┐ ");
  int count = ItemCount(menu);
  for (int k = 1; k <= count; ++k) {
    GotoXY(menu.boxLeft, row++);
    Write(" │");
    if (k == current)
      TextBackground(colors.pointerColor);
    else if (Contains(menu.disabledItems, k))
      TextColor(colors.pointerColor);
    Write(std::string(menu.itemTexts[k - 1]) + menu.marker);
    UseMenuColors();
    Write(" │ ");
  }
  for (const char* line : menu.extraLines) {
    GotoXY(menu.boxLeft, row++);
    Write(line);
  }
  GotoXY(menu.boxLeft, row);
  Write(" └" + rule + "┘ ");
}

void RunMenu(const MenuDescription& menu, MenuVariables state, const MenuHooks& hooks) {
  state.key = Key::StayOpen;
  state.item = menu.firstItem;
  state.itemDrawn = 0;
  Window(1, 1, 80, menu.windowBottom);
  do {
    if (mousePresent) PollMouse(menu, state);
    if (state.item != state.itemDrawn) {
      HidePointer();
      DrawMenuBox(menu, state.item);
      ShowPointer();
      if (hooks.drawn) hooks.drawn(state.item);
    }
    state.itemDrawn = state.item;
    DrainKeys(menu, state);
    if (hooks.keysRead) hooks.keysRead();
    RunChoice(menu, state, hooks);
  } while (state.key != Key::Escape);
  if (menu.clearHelpOnClose) ClearHelpArea();
}
