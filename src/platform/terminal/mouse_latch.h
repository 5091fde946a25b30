#pragma once

#include "platform/backend.h"
#include "platform/terminal/key_decoder.h"

// The mouse driver's state kept from the terminal's reports. Per button: held
// down, and a press latch. A latched press reads as down, so a press and
// release that arrive between two polls are still seen; the latch lasts
// through the mouse tests of one poll cycle and is dropped at the keyboard
// poll after the program has had them (read the mouse, or polled the keyboard
// and found nothing).
class MouseLatch {
 public:
  void Apply(const MouseReport& report);
  // Driver functions 3 and 5: position, button bits (1 left, 2 right, 4
  // middle) and the presses counted per button.
  MouseStatus Read();
  // Driver function 4: the position until the next report.
  void Move(int x, int y);

  // A keyboard poll (KeyPressed, ReadKey, Delay) begins.
  void BeginPoll();
  // The poll ends with nothing for the program to read from the keyboard:
  // its mouse tests come next.
  void Offer() { offered_ |= latched_; }

 private:
  int x_ = 0;
  int y_ = 0;
  int down_ = 0;
  int latched_ = 0;
  int offered_ = 0;
  unsigned presses_[3] = {};
};
