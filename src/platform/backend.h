#pragma once

#include <string_view>

// What the program needs from the machine under it, besides the cell buffer
// of crt.h: keyboard, delay, mouse driver, printer device and cursor shape.
// The terminal backend and the headless (test) backend implement it.

// Mouse driver function 3: position on the 640 x 200 grid (8 x 8 per cell)
// and the button bits (1 left, 2 right, 4 middle); with function 5's press
// counts per button (left, right, middle), which tell a new press from a
// button still held.
struct MouseStatus {
  int x = 0;
  int y = 0;
  int buttons = 0;
  unsigned presses[3] = {};
};

// The index into MouseStatus::presses of a single button bit.
constexpr int PressIndex(int buttonBit) { return buttonBit == 1 ? 0 : buttonBit == 2 ? 1 : 2; }

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // Keyboard, one DOS key byte at a time: extended keys arrive as 0 and then
  // the scan code. Both are the program's wait points: the screen is presented
  // before they wait.
  virtual bool KeyPressed() = 0;
  virtual int ReadKey() = 0;
  virtual void Delay(int milliseconds) = 0;

  // Mouse driver functions 0-4. A press that arrived since the last keyboard
  // poll reads as down, so a quick click between two polls is not lost.
  virtual bool MouseReset() = 0;
  virtual void MouseShow() = 0;
  virtual void MouseHide() = 0;
  virtual MouseStatus MouseRead() = 0;
  virtual void MouseMove(int x, int y) = 0;

  // The printer device; a write reports success or failure.
  virtual void PrinterOpen() = 0;
  virtual bool PrinterWrite(std::string_view bytes) = 0;
  virtual void PrinterFlush() = 0;

  virtual void HideCursor() = 0;
  virtual void RestoreCursor() = 0;
};

void SetBackend(PlatformBackend* backend);
PlatformBackend& Backend();

// Ends the run: thrown up to the program entry (or the test), which restores
// the terminal and returns the code.
struct ProgramExit {
  int code = 0;
};
[[noreturn]] void ExitProgram(int code);
