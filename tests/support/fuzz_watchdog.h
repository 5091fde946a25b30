#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// A fuzzer's guard against hangs: a thread that ends the run once ticks has
// not moved for the given seconds, showing the input it was on (shown after
// the words of where, e.g. "on the text").
inline void StartWatchdog(const std::atomic<long>& ticks, const std::string& current, const char* where,
                          int seconds) {
  std::thread([&ticks, &current, where, seconds] {
    long last = -1;
    int stuck = 0;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const long now = ticks.load();
      stuck = now == last ? stuck + 1 : 0;
      last = now;
      if (stuck >= seconds) {
        std::fprintf(stderr, "FAIL: hang (no progress for %d s) %s:\n%s\n", seconds, where, current.c_str());
        std::_Exit(2);
      }
    }
  }).detach();
}
