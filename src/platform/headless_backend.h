#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

// The machine for tests: keys, mouse states and pauses come from a script;
// the screen is the cell buffer itself; the clock is virtual; the printer is
// a byte buffer that can be told to fail.
//
// A script step is taken at a keyboard poll. A key step makes KeyPressed true
// until ReadKey takes it. A mouse or pause step is applied by the poll that
// meets it (which then answers false), so the program's next mouse reads see
// it. Mouse presses latch until the next keyboard poll after they were applied.
//
// A pause step is also a barrier between keys typed ahead and keys typed
// later: routines that drain the keyboard stop at it.
//
// When the program asks for input and the script is spent (at once in ReadKey,
// after a run of idle polls in KeyPressed, since the program's loops poll
// without end), the idle handler runs; HeadlessSession uses it to hand control
// to the test and wait for more script. Without a handler ScriptSpent is
// thrown back to the caller.
struct ScriptSpent {};
struct RunawayLoop {};

class HeadlessBackend : public PlatformBackend {
 public:
  enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

  // --- the script ---
  // Each byte of the text is one key (printable characters, "\r" for Enter).
  HeadlessBackend& Type(std::string_view text);
  HeadlessBackend& Key(int code);           // one key byte: 13, 10, 27, 8, 17 ...
  HeadlessBackend& Extended(int scanCode);  // 0 then the scan code: arrows, F3, Alt letters
  // Mouse at a screen column and row (counted from 1).
  HeadlessBackend& Press(int column, int row, int buttons = LeftButton);
  HeadlessBackend& Release(int buttons = LeftButton | RightButton | MiddleButton);
  HeadlessBackend& Click(int column, int row, int buttons = LeftButton);  // press and release in one step
  HeadlessBackend& MoveTo(int column, int row);
  HeadlessBackend& Pause(int milliseconds);
  bool ScriptEmpty() const { return steps_.empty(); }
  void ClearScript() { steps_.clear(); }

  // --- what the test sets ---
  bool mouseInstalled = true;
  // The n-th printer write (counted from 1) and every later one fail; 0 never.
  int failPrinterFromWrite = 0;
  bool printerOpenFails = false;
  // Idle polls with a spent script before the run is handed back.
  int idlePollLimit = 200;
  // Called when the program waits with the script spent; may add steps or throw.
  std::function<void()> idleHandler;
  // Called before each script step is taken (the fuzzer checks the screen there).
  std::function<void()> stepObserver;
  // Polls in a row that take no step while steps remain; past this the
  // program is stuck in a loop that ignores its input: RunawayLoop is thrown.
  // 0: no limit.
  long runawayPollLimit = 0;

  // --- what the test reads ---
  std::string printerBytes;
  int printerWrites = 0;
  std::vector<int> delays;
  long virtualMilliseconds = 0;
  bool cursorHidden = false;
  bool pointerVisible = false;
  MouseStatus mouse;  // position, held buttons and presses counted

  // PlatformBackend
  bool KeyPressed() override;
  int ReadKey() override;
  void Delay(int milliseconds) override;
  bool MouseReset() override;
  void MouseShow() override;
  void MouseHide() override;
  MouseStatus MouseRead() override;
  void MouseMove(int x, int y) override;
  void PrinterOpen() override;
  bool PrinterWrite(std::string_view bytes) override;
  void PrinterFlush() override {}
  void HideCursor() override { cursorHidden = true; }
  void RestoreCursor() override { cursorHidden = false; }

 private:
  enum class StepKind { Key, Press, Release, Move, Pause };
  struct Step {
    StepKind kind;
    int value;
    int x;
    int y;
  };
  void ApplyStep(const Step& step);
  void NoteIdlePoll();
  void ScriptRanOut();

  std::deque<Step> steps_;
  int latched_ = 0;
  int idlePolls_ = 0;
  long pollsWithoutStep_ = 0;
  void NotePoll();
  void TakeStep();
};
