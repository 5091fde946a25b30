#pragma once

// The six items of the menu bar on row 1, in order (index 1 .. 6; entry 0 is
// unused). The mouse zone is the cells (counted from 0) of the item as drawn:
// its leading blank, initial and the rest of its name.
struct BarItem {
  const char* initial;
  const char* rest;
  int zoneFirst;
  int zoneLast;
  int altScanCode;
};

inline constexpr int BarItemCount = 6;
extern const BarItem barItems[BarItemCount + 1];

// The bar item whose Alt letter has this scan code; 0 for none (Alt-X too).
int BarItemOfAltLetter(int scanCode);
