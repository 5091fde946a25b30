#pragma once

#include "shell/menu_loop.h"

// The pull-down of a bar item (1 Horizontal .. 6 Exit), run in the menu loop
// with the shared menuItem, menuItemDrawn, menuKey and pendingBarItem. Returns
// when it closes; it may leave a new barItem or pendingBarItem for the bar.
void RunPullDown(int barItem);

// Its box and rules: a second-level menu opened from it can keep open over
// its items (ItemSpan).
MenuDescription PullDownLayout(int barItem);

// The fuzzer's coverage count: when set, called as an item is chosen, before
// its action (toPrinter: by Ctrl-Enter or the right button). Unset in the
// program.
extern void (*pullDownItemChosen)(int barItem, int item, bool toPrinter);
