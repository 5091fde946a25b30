#include "platform/headless_session.h"

HeadlessSession::HeadlessSession(HeadlessBackend& machine) : machine_(machine) {}

HeadlessSession::~HeadlessSession() {
  if (thread_.joinable()) {
    if (!finished_) {
      aborting_ = true;
      HandOver(true);
      WaitForTurn(false);
    }
    thread_.join();
  }
  machine_.idleHandler = nullptr;
}

void HeadlessSession::WaitForTurn(bool programTurn) {
  std::unique_lock<std::mutex> lock(mutex_);
  turnChanged_.wait(lock, [&] { return programTurn_ == programTurn; });
}

void HeadlessSession::HandOver(bool programTurn) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    programTurn_ = programTurn;
  }
  turnChanged_.notify_all();
}

void HeadlessSession::Start(std::function<void()> body) {
  machine_.idleHandler = [this] {
    HandOver(false);
    WaitForTurn(true);
    if (aborting_) throw ScriptSpent{};
  };
  programTurn_ = true;
  thread_ = std::thread([this, body] {
    WaitForTurn(true);
    try {
      body();
      exitCode_ = -2;
    } catch (const ProgramExit& exit) {
      exitCode_ = exit.code;
    } catch (const ScriptSpent&) {
    }
    finished_ = true;
    HandOver(false);
  });
  WaitForTurn(false);
}

void HeadlessSession::Continue() {
  if (finished_ || !thread_.joinable()) return;
  HandOver(true);
  WaitForTurn(false);
}
