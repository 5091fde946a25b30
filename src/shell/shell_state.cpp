#include "shell/shell_state.h"

#include "lines/codes.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/keys.h"

void ResetShellState() {
  colors = ColorSettings{};
  barItem = 1;
  barItemDrawn = 3;
  barKey = Key::Closed;
  pendingBarItem = 0;
  menuItem = 1;
  menuItemDrawn = 2;
  menuKey = Key::StayOpen;
  ResetMouseLayer();
}
