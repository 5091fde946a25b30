#include "shell/menu_bar.h"

#include "lines/codes.h"
#include "platform/backend.h"
#include "platform/crt.h"
#include "shell/bar_items.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/pull_downs.h"
#include "shell/screen_regions.h"
#include "shell/keys.h"

namespace {

const char* const spacer = "    ";

void ClearScreenForExit() {
  Window(1, 1, 80, 25);
  TextColor(15);
  TextBackground(0);
  ClrScr();
  RestoreCursor();
}

// barItemDrawn is set to a value other than k, so the bar repaints.
void SelectBarItem(int k) {
  barItem = k;
  barItemDrawn = k == 2 ? 3 : 2;
}

void OpenPullDown() {
  ClearWorkArea();
  RunPullDown(barItem);
  ClearWorkArea();
  barKey = Key::StayOpen;
}

void PollMouseAndPending() {
  for (int k = 1; k <= BarItemCount; ++k) {
    bool clicked = mousePresent && LeftClickAt(barItems[k].zoneFirst, barItems[k].zoneLast, 0);
    if (!clicked && pendingBarItem != k) continue;
    barKey = Key::Enter;
    SelectBarItem(k);
    pendingBarItem = 0;
  }
}

void ActOnExtendedKey() {
  switch (barKey) {
    case Key::Down:
      OpenPullDown();
      return;
    case Key::Right:
      barItem = barItem == BarItemCount ? 1 : barItem + 1;
      return;
    case Key::Left:
      barItem = barItem == 1 ? BarItemCount : barItem - 1;
      return;
    case Key::AltX:
      EndProgram();
    default:
      if (int item = BarItemOfAltLetter(barKey); item != 0) {
        barItem = item;
        barKey = Key::Enter;
      }
      return;
  }
}

// While a pull-down asked for a neighbour, no key is taken: it opens first.
void DrainKeys() {
  while (pendingBarItem == 0 && KeyPressed()) {
    ClearHelpArea();
    barKey = ReadKey();
    if (barKey != 0) continue;
    barKey = ReadKey();
    ActOnExtendedKey();
  }
}

}  // namespace

void HideCursor() { Backend().HideCursor(); }
void RestoreCursor() { Backend().RestoreCursor(); }

void EndProgram() {
  ClearScreenForExit();
  ExitProgram(0);
}

void DrawMenuBar() {
  Window(1, 1, 80, 10);
  GotoXY(1, 1);
  UseMenuColors();
  Write("   ");
  for (int k = 1; k <= BarItemCount; ++k) {
    TextBackground(k == barItem ? colors.pointerColor : colors.backgroundColor);
    Write(" ");
    TextColor(colors.firstLetterColor);
    Write(barItems[k].initial);
    TextColor(colors.foregroundColor);
    Write(barItems[k].rest);
    UseMenuColors();
    Write(k < BarItemCount ? spacer : "  ");
  }
}

void RunMenuBar() {
  HideCursor();
  LoadColorSettings();
  barItem = 1;
  barItemDrawn = 3;
  Window(1, 1, 80, 25);
  TextBackground(0);
  ClrScr();
  UseMenuColors();
  barKey = Key::Closed;
  pendingBarItem = 0;
  ShowPointer();
  do {
    PollMouseAndPending();
    if (barItem != barItemDrawn) {
      HidePointer();
      DrawMenuBar();
    }
    barItemDrawn = barItem;
    ShowPointer();
    if (barKey == Key::Enter) OpenPullDown();
    DrainKeys();
  } while (barKey != Key::F3);
  ClearScreenForExit();
}
