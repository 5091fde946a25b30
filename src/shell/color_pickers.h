#pragma once

// The four colour pickers of the Options pull-down (window 1, 1, 80, 20):
// each cycles its colour on a sample until Ctrl-Q keeps it or Escape restores
// the old one, saves scolor.dat when the colour changed, and asks the bar to
// open Options again so everything repaints in the new colours.
void PickBackground();
void PickForeground();
void PickPointer();
void PickFirstLetter();
