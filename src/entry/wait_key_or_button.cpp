#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/mouse.h"

void WaitKeyOrButton(bool& escaped) {
  escaped = false;
  if (mousePresent) MovePointer(80, 144);
  for (;;) {
    bool keyRead = false;
    // Keys typed ahead are taken with the one that answers the wait.
    while (KeyPressed()) {
      if (ReadKey() == 27) escaped = true;
      keyRead = true;
    }
    if (keyRead) return;
    if (mousePresent && AnyButtonDown()) return;
  }
}
