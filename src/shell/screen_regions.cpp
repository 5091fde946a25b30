#include "shell/screen_regions.h"

#include <string>

#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"

namespace {
void Black() {
  TextColor(0);
  TextBackground(0);
}
}  // namespace

void ClearWorkArea() {
  HidePointer();
  Black();
  Window(1, 2, 79, 20);
  // 80 blanks in a 79-column window: the last lands on the next row.
  for (int row = 12; row >= 1; --row) {
    GotoXY(1, row);
    Write(std::string(80, ' '));
  }
  ShowPointer();
  UseMenuColors();
}

void ClearLowerArea() {
  HidePointer();
  Black();
  Window(1, 1, 79, 22);
  for (int row = 21; row >= 13; --row) {
    GotoXY(1, row);
    Write(std::string(79, ' '));
  }
  Delay(400);
  ShowPointer();
  UseMenuColors();
}

void ClearHelpArea() {
  HidePointer();
  Window(1, 22, 80, 25);
  Black();
  // 316 cells in reading order: the bottom-right cells are never written, so
  // the window never scrolls.
  for (int i = 0; i < 4; ++i) Write(std::string(79, ' '));
  ShowPointer();
  UseMenuColors();
}

void ClearWindowBlack() {
  Black();
  ClrScr();
  UseMenuColors();
}

void DrawHelpFrame() {
  Window(1, 1, 79, 25);
  UseMenuColors();
  HidePointer();
  std::string rule;
  for (int i = 0; i < 72; ++i) rule += "─";
  GotoXY(3, 22);
  Write("┌" + rule + "┐");
  for (int row = 23; row <= 24; ++row) {
    GotoXY(3, row);
    Write("│" + std::string(72, ' ') + "│");
  }
  GotoXY(3, 25);
  Write("└" + rule + "┘");
  ShowPointer();
}
