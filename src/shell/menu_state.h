#pragma once
#include "shell/keys.h"

// Menu bar and pull-down state, held for the whole run so that pull-downs and
// the actions they start can change it.
extern int barItem;         // 1 Horizontal .. 6 Exit
extern int barItemDrawn;    // the item highlighted at the last paint
extern int barKey;          // last key or action code seen by the bar
extern int pendingBarItem;  // 0, or a bar item a closing pull-down asked for
extern int menuItem;        // shared by the six pull-downs
extern int menuItemDrawn;
extern int menuKey;  // an action may set Key::StayOpen to keep its pull-down open
