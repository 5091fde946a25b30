#pragma once

#include <string>

#include "shell/program.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

// The whole program on the headless machine, from a fresh shell state; the
// mouse is there when machine.mouseInstalled says so.
class ShellTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
  }

  // The exit code, or -1 when the program waits for input.
  int RunProgramUntilIdle() {
    return RunUntilIdle([] { RunProgram(); });
  }

  // Something drawn on row 2: a pull-down is open.
  bool PullDownOpen() const { return Text(2, 1, 80) != std::string(80, ' '); }

  static std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  }
};
