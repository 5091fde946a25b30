#include "shell/bar_items.h"

#include "lines/codes.h"
#include "shell/keys.h"

const BarItem barItems[BarItemCount + 1] = {
    {"", "", 0, -1, 0},
    {"H", "orizontal ", 3, 14, Key::AltH},
    {"C", "ompound ", 19, 28, Key::AltC},
    {"V", "ertical ", 33, 42, Key::AltV},
    {"T", "ools ", 47, 53, Key::AltT},
    {"O", "ptions ", 58, 66, Key::AltO},
    {"E", "xit ", 71, 76, Key::AltE},
};

int BarItemOfAltLetter(int scanCode) {
  for (int item = 1; item <= BarItemCount; ++item)
    if (barItems[item].altScanCode == scanCode) return item;
  return 0;
}
