#include "shell/menu_state.h"

int barItem = 1;
int barItemDrawn = 3;
int barKey = 32;
int pendingBarItem = 0;
int menuItem = 1;
int menuItemDrawn = 2;
int menuKey = 114;
