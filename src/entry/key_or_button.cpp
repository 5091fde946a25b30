#include "entry/key_or_button.h"

#include "platform/crt.h"
#include "shell/mouse.h"

KeyOrButton NextKeyOrButton() {
  for (;;) {
    // The keyboard first: its poll ends the pass in which a press was
    // reported, so a press held down is not reported again.
    if (KeyPressed()) {
      KeyOrButton input;
      input.key = ReadKey();
      if (input.key == 0) input.scanCode = ReadKey();
      return input;
    }
    if (mousePresent && AnyButtonDown()) return KeyOrButton{true, 0, 0};
  }
}
