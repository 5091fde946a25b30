#include "shell/mouse.h"

#include "platform/backend.h"

bool mousePresent = false;
bool pointerShown = false;
int mouseX = 0;
int mouseY = 0;

namespace {
int Buttons() { return mousePresent ? Backend().MouseRead().buttons : 0; }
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

bool AnyButtonDown() { return (Buttons() & 7) != 0; }
bool LeftButtonDown() { return (Buttons() & 1) != 0; }
bool RightButtonDown() { return (Buttons() & 2) != 0; }

void MovePointer(int x, int y) {
  if (!mousePresent || x < 0 || x > 632 || y < 0 || y > 192) return;
  Backend().MouseMove(x, y);
  if (!pointerShown) ShowPointer();
}

bool LeftClickAt(int c1, int c2, int r) {
  if (!mousePresent) return false;
  ReadMouse();
  return 8 * c1 <= mouseX && mouseX <= 8 * c2 && mouseY == 8 * r && LeftButtonDown();
}

bool RightClickAt(int c1, int c2, int r) {
  if (!mousePresent) return false;
  ReadMouse();
  return 8 * c1 <= mouseX && mouseX <= 8 * c2 && mouseY == 8 * r && RightButtonDown();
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
}
