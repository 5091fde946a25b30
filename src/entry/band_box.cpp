#include "entry/band_box.h"

#include "shell/shared_state.h"
#include "entry/wait_key_or_button.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

void ShowBandBox(std::string_view row23, std::string_view row24, EarlierInput earlier) {
  DrawHelpFrame();
  HidePointer();
  GotoXY(3, 23);
  Write(row23);
  GotoXY(3, 24);
  Write(row24);
  ShowPointer();
  if (earlier == EarlierInput::Forgotten) {
    while (KeyPressed()) ReadKey();
    AnyButtonDown();  // uses up a press from before; the wait's first poll spends it
  }
  WaitKeyOrButton(CancelFlag);
}

void ShowBandBox(const BoxText& box, EarlierInput earlier) { ShowBandBox(BoxRow(box, 0), BoxRow(box, 1), earlier); }
