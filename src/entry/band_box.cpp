#include "entry/band_box.h"

#include <string>

#include "core/shared_state.h"
#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"

void ShowBandBox(std::string_view row23, std::string_view row24) {
  Window(1, 1, 79, 25);
  UseMenuColors();
  HidePointer();
  std::string rule;
  for (int i = 0; i < 72; ++i) rule += "─";
  GotoXY(3, 22);
  Write("┌" + rule + "┐");
  GotoXY(3, 23);
  Write(row23);
  GotoXY(3, 24);
  Write(row24);
  GotoXY(3, 25);
  Write("└" + rule + "┘");
  ShowPointer();
  WaitKeyOrButton(CancelFlag);
}
