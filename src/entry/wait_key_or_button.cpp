#include "entry/wait_key_or_button.h"

#include "entry/key_or_button.h"
#include "shell/mouse.h"

void WaitKeyOrButton(bool& escaped) {
  escaped = false;
  if (mousePresent) MovePointer(80, 144);
  // One key: keys typed ahead are left for whoever asks next.
  KeyOrButton input = NextKeyOrButton();
  if (!input.button && input.key == 27) escaped = true;
}
