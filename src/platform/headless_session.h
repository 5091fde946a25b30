#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/headless_backend.h"

// Runs program code on the headless machine in a thread of its own, so a test
// can go step by step: start it, read the screen when it waits for input, add
// more script, let it go on. Control passes strictly back and forth; the two
// threads never run at once.
class HeadlessSession {
 public:
  explicit HeadlessSession(HeadlessBackend& machine);
  // A program still waiting is unwound (ScriptSpent is thrown inside it).
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Runs body until it waits with the script spent, ends, or returns.
  void Start(std::function<void()> body);
  // Lets a waiting program take the script added since, until it waits again.
  void Continue();
  // True once the body ended (returned, or ExitProgram was called).
  bool Finished() const { return finished_; }
  // The code given to ExitProgram; -1 while running; -2 when the body returned.
  int ExitCode() const { return exitCode_; }

 private:
  void WaitForTurn(bool programTurn);
  void HandOver(bool programTurn);

  HeadlessBackend& machine_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  bool programTurn_ = false;
  bool aborting_ = false;
  bool finished_ = false;
  int exitCode_ = -1;
};
