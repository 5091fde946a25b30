#include "shell/mouse.h"

#include "platform/backend.h"
#include "platform/crt.h"

bool mousePresent = false;
bool pointerShown = false;
int mouseX = 0;
int mouseY = 0;

namespace {

constexpr int ButtonBits[] = {1, 2, 4};

// What became of one button's latest press.
struct PressUse {
  unsigned press = 0;       // the driver's count of presses of this button
  bool used = false;        // a test has found it down
  unsigned long poll = 0;   // the keyboard poll count when it was used
  bool spent = false;       // used, and a keyboard poll came since: reads as up
};
PressUse uses[3];

// The buttons down, without those whose press is spent.
int Buttons() {
  if (!mousePresent) return 0;
  MouseStatus status = Backend().MouseRead();
  int buttons = status.buttons;
  for (int bit : ButtonBits) {
    PressUse& use = uses[PressIndex(bit)];
    unsigned press = status.presses[PressIndex(bit)];
    if (press != use.press) use = PressUse{press};
    if (use.used && use.poll != InputPolls()) use.spent = true;
    if (use.spent) buttons &= ~bit;
  }
  return buttons;
}

// The buttons of mask that are down, using their presses.
int UseButtons(int mask) {
  int buttons = Buttons() & mask;
  for (int bit : ButtonBits) {
    PressUse& use = uses[PressIndex(bit)];
    if ((buttons & bit) == 0 || use.used) continue;
    use.used = true;
    use.poll = InputPolls();
  }
  return buttons;
}

bool PointerAt(int c1, int c2, int r) { return 8 * c1 <= mouseX && mouseX <= 8 * c2 && mouseY == 8 * r; }

}  // namespace

bool DetectMouse() { return Backend().MouseReset(); }

void ShowPointer() {
  if (!mousePresent) return;
  pointerShown = true;
  Backend().MouseShow();
}

void HidePointer() {
  if (!mousePresent) return;
  pointerShown = false;
  Backend().MouseHide();
}

void ReadMouse() {
  if (!mousePresent) return;
  MouseStatus status = Backend().MouseRead();
  mouseX = status.x;
  mouseY = status.y;
}

bool AnyButtonDown() { return UseButtons(7) != 0; }
bool LeftButtonDown() { return UseButtons(1) != 0; }
bool RightButtonDown() { return UseButtons(2) != 0; }

void MovePointer(int x, int y) {
  if (!mousePresent || x < 0 || x > 632 || y < 0 || y > 192) return;
  Backend().MouseMove(x, y);
  if (!pointerShown) ShowPointer();
}

bool LeftClickAt(int c1, int c2, int r) {
  if (!mousePresent) return false;
  ReadMouse();
  return PointerAt(c1, c2, r) && LeftButtonDown();
}

bool RightClickAt(int c1, int c2, int r) {
  if (!mousePresent) return false;
  ReadMouse();
  return PointerAt(c1, c2, r) && RightButtonDown();
}

bool LeftDownAt(int c1, int c2, int r) {
  if (!mousePresent) return false;
  ReadMouse();
  return PointerAt(c1, c2, r) && (Buttons() & 1) != 0;
}

void DiscardClicks() {
  if (!mousePresent) return;
  MouseStatus status = Backend().MouseRead();
  for (int bit : ButtonBits) {
    PressUse& use = uses[PressIndex(bit)];
    use = PressUse{status.presses[PressIndex(bit)], true, InputPolls(), true};
  }
}

bool LeftClickIn(int c1, int r1, int c2, int r2) {
  if (!mousePresent) return false;
  ReadMouse();
  return 8 * c1 <= mouseX && mouseX <= 8 * c2 && 8 * r1 <= mouseY && mouseY <= 8 * r2 && LeftButtonDown();
}

void ResetMouseLayer() {
  mousePresent = false;
  pointerShown = false;
  mouseX = 0;
  mouseY = 0;
  for (PressUse& use : uses) use = PressUse{};
}
