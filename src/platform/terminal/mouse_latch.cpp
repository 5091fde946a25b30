#include "platform/terminal/mouse_latch.h"

#include "platform/crt.h"

namespace {

// Report button numbers (0 left, 1 middle, 2 right) to driver bits.
constexpr int ButtonBits[] = {1, 4, 2};
constexpr int AllButtons = 7;

int BitOf(int button) { return button >= 0 && button <= 2 ? ButtonBits[button] : AllButtons; }

bool OnScreen(const MouseReport& report) {
  return report.column >= 0 && report.column < ScreenColumns && report.row >= 0 && report.row < ScreenRows;
}

}  // namespace

void MouseLatch::Apply(const MouseReport& report) {
  // Beyond the 80 x 25 screen nothing can be hit: the position stays, and a
  // press there does not count; a release always does.
  if (OnScreen(report)) {
    x_ = 8 * report.column;
    y_ = 8 * report.row;
  }
  switch (report.kind) {
    case MouseReport::Press:
      if (!OnScreen(report)) return;
      down_ |= BitOf(report.button);
      latched_ |= BitOf(report.button);
      for (int bit : ButtonBits)
        if (BitOf(report.button) & bit) ++presses_[PressIndex(bit)];
      offered_ &= ~BitOf(report.button);
      return;
    case MouseReport::Release:
      down_ &= ~BitOf(report.button);
      return;
    case MouseReport::Motion:
      return;
  }
}

MouseStatus MouseLatch::Read() {
  offered_ |= latched_;
  MouseStatus status{x_, y_, down_ | latched_};
  for (int i = 0; i < 3; ++i) status.presses[i] = presses_[i];
  return status;
}

void MouseLatch::Move(int x, int y) {
  x_ = x;
  y_ = y;
}

void MouseLatch::BeginPoll() {
  latched_ &= ~offered_;
  offered_ = 0;
}
