#pragma once

// The menu bar on row 1: loads the colours, paints the bar and polls keyboard
// and mouse, opening the pull-downs, until F3 or the equals sign (then it
// clears the screen in white on black and returns); Alt-X ends at once.
void RunMenuBar();
// Paints row 1 from barItem and the colours.
void DrawMenuBar();
void HideCursor();
void RestoreCursor();
// White on black, the whole screen cleared, the cursor restored, exit code 0.
[[noreturn]] void EndProgram();
