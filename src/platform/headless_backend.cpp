#include "platform/headless_backend.h"

HeadlessBackend& HeadlessBackend::Type(std::string_view text) {
  for (char ch : text) Key((unsigned char)ch);
  return *this;
}

HeadlessBackend& HeadlessBackend::Key(int code) {
  steps_.push_back({StepKind::Key, code & 0xFF, 0, 0});
  return *this;
}

HeadlessBackend& HeadlessBackend::Extended(int scanCode) {
  Key(0);
  return Key(scanCode);
}

HeadlessBackend& HeadlessBackend::Press(int column, int row, int buttons) {
  steps_.push_back({StepKind::Press, buttons, 8 * (column - 1), 8 * (row - 1)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Release(int buttons) {
  steps_.push_back({StepKind::Release, buttons, 0, 0});
  return *this;
}

HeadlessBackend& HeadlessBackend::Click(int column, int row, int buttons) {
  Press(column, row, buttons);
  // The release travels with the press: the latch alone makes it seen.
  Step& press = steps_.back();
  press.value |= buttons << 8;
  return *this;
}

HeadlessBackend& HeadlessBackend::MoveTo(int column, int row) {
  steps_.push_back({StepKind::Move, 0, 8 * (column - 1), 8 * (row - 1)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Pause(int milliseconds) {
  steps_.push_back({StepKind::Pause, milliseconds, 0, 0});
  return *this;
}

void HeadlessBackend::ApplyStep(const Step& step) {
  switch (step.kind) {
    case StepKind::Press: {
      int buttons = step.value & 0xFF;
      int released = step.value >> 8;
      mouse.x = step.x;
      mouse.y = step.y;
      latched_ |= buttons;
      mouse.buttons = (mouse.buttons | buttons) & ~released;
      for (int bit : {LeftButton, RightButton, MiddleButton})
        if (buttons & bit) ++mouse.presses[PressIndex(bit)];
      break;
    }
    case StepKind::Release:
      mouse.buttons &= ~step.value;
      break;
    case StepKind::Move:
      mouse.x = step.x;
      mouse.y = step.y;
      break;
    case StepKind::Pause:
      virtualMilliseconds += step.value;
      break;
    case StepKind::Key:
      break;
  }
}

void HeadlessBackend::NoteIdlePoll() {
  if (!steps_.empty()) return;
  if (++idlePolls_ >= idlePollLimit) {
    idlePolls_ = 0;
    ScriptRanOut();
  }
}

void HeadlessBackend::ScriptRanOut() {
  if (!idleHandler) throw ScriptSpent{};
  idleHandler();
}

void HeadlessBackend::NotePoll() {
  if (runawayPollLimit > 0 && !steps_.empty() && ++pollsWithoutStep_ > runawayPollLimit) {
    pollsWithoutStep_ = 0;
    throw RunawayLoop{};
  }
}

void HeadlessBackend::TakeStep() {
  pollsWithoutStep_ = 0;
  if (stepObserver) stepObserver();
  Step step = steps_.front();
  steps_.pop_front();
  ApplyStep(step);
}

bool HeadlessBackend::KeyPressed() {
  latched_ = 0;
  if (steps_.empty()) {
    NoteIdlePoll();
    return false;
  }
  idlePolls_ = 0;
  if (steps_.front().kind == StepKind::Key) {
    NotePoll();
    return true;
  }
  TakeStep();
  return false;
}

int HeadlessBackend::ReadKey() {
  latched_ = 0;
  idlePolls_ = 0;
  while (steps_.empty() || steps_.front().kind != StepKind::Key) {
    if (steps_.empty()) {
      ScriptRanOut();
      continue;
    }
    TakeStep();
  }
  int code = steps_.front().value;
  TakeStep();
  return code;
}

void HeadlessBackend::Delay(int milliseconds) {
  delays.push_back(milliseconds);
  virtualMilliseconds += milliseconds;
  latched_ = 0;
}

bool HeadlessBackend::MouseReset() {
  pointerVisible = false;
  return mouseInstalled;
}

void HeadlessBackend::MouseShow() { pointerVisible = true; }
void HeadlessBackend::MouseHide() { pointerVisible = false; }

MouseStatus HeadlessBackend::MouseRead() {
  if (steps_.empty()) NoteIdlePoll();
  NotePoll();
  MouseStatus status = mouse;
  status.buttons |= latched_;
  return status;
}

void HeadlessBackend::MouseMove(int x, int y) {
  mouse.x = x;
  mouse.y = y;
}

void HeadlessBackend::PrinterOpen() {}

bool HeadlessBackend::PrinterWrite(std::string_view bytes) {
  ++printerWrites;
  if (printerOpenFails) return false;
  if (failPrinterFromWrite > 0 && printerWrites >= failPrinterFromWrite) return false;
  printerBytes.append(bytes);
  return true;
}
