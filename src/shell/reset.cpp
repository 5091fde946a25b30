#include "shell/reset.h"

#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"

void ResetProgramState() {
  colors = ColorSettings{};
  ResetMouseLayer();
  barItem = 1;
  barItemDrawn = 3;
  barKey = 32;
  pendingBarItem = 0;
  menuItem = 1;
  menuItemDrawn = 2;
  menuKey = 114;
}
