// The whole-program fuzzer: random sequences from the menu bar on the
// headless machine. A short seeded run is part of the tests; a long run is
// `make fuzz` (FUZZ_ARGS="--sequences N" or "--seconds S").
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <atomic>

#include "support/fuzz_engine.h"

namespace {

std::atomic<long> deadlineTick{0};
std::string current;

void Watchdog(int seconds) {
  long last = -1;
  int stuck = 0;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    long tick = deadlineTick.load();
    stuck = tick == last ? stuck + 1 : 0;
    last = tick;
    if (stuck >= seconds) {
      std::fprintf(stderr, "FAIL: hang (no progress for %d s) in sequence:\n%s\n", seconds, current.c_str());
      std::_Exit(2);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  long sequences = 1000;
  double seconds = 0;
  unsigned long long seed = 1;
  int tokens = 120;
  const char* replay = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--sequences")) sequences = std::atol(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]), sequences = -1;
    else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (!std::strcmp(argv[i], "--tokens")) tokens = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--replay")) replay = argv[i + 1];
  }
  if (replay != nullptr) {
    FuzzOutcome outcome = RunFuzzSequence(replay);
    std::printf("%s%s\n", outcome.failed ? "FAIL: " : "ok", outcome.reason.c_str());
    return outcome.failed ? 1 : 0;
  }
  std::thread(Watchdog, 20).detach();
  auto start = std::chrono::steady_clock::now();
  long run = 0, steps = 0, exits = 0, failures = 0;
  for (;; ++run) {
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (sequences >= 0 ? run >= sequences : elapsed >= seconds) break;
    current = MakeFuzzSequence(seed + (unsigned long long)run, tokens);
    FuzzOutcome outcome = RunFuzzSequence(current);
    deadlineTick.fetch_add(1);
    steps += outcome.steps;
    exits += outcome.exited ? 1 : 0;
    if (outcome.failed) {
      ++failures;
      std::fprintf(stderr, "FAIL (seed %llu): %s\nsequence: %s\n", seed + (unsigned long long)run,
                   outcome.reason.c_str(), current.c_str());
      if (failures >= 5) break;
    }
  }
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("fuzz: %ld sequences, %ld steps, %ld ended by the user, %.1f s\n", run, steps, exits, elapsed);
  std::printf("fuzz: %ld passed, %ld failed\n", run - failures, failures);
  return failures == 0 ? 0 : 1;
}
