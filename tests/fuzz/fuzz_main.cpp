// The whole-program fuzzer: random sequences from the menu bar on the
// headless machine. A short seeded run is part of the tests; a long run is
// `make fuzz` (FUZZ_ARGS="--sequences N" or "--seconds S").
//
//   --sequences N | --seconds S   how long to run (1000 sequences by default)
//   --seed S                      sequence i uses seed S + i
//   --tokens N                    the length of a sequence (about N keys)
//   --noise P                     the percent of batches typed at random (12)
//   --replay "<sequence>"         runs one recorded sequence and says how it ends
//   --show                        with --replay: prints the last screen too
//   --verify-replay               replays every sequence from its record and
//                                 checks it ends the same (slower)
//   --require-coverage            fails when a flow was never reached
//   --arguments N                 instead: N random command lines, run in
//                                 this process (sequence i uses seed S + i)
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/crt.h"
#include "platform/text_files.h"
#include "support/argument_fuzzer.h"
#include "support/fuzz_engine.h"
#include "support/fuzz_watchdog.h"

namespace {

std::atomic<long> deadlineTick{0};
std::string current;

// The colour file the program reads and Ctrl-Q writes lives in a directory
// of the run's own.
struct FileDirectory {
  std::string path;
  FileDirectory() {
    char pattern[] = "/tmp/curvecalc-fuzz-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path = pattern;
    SetFileDirectory(path.empty() ? "." : path);
  }
  ~FileDirectory() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// Returns the number of flows never reached.
int PrintCoverage() {
  int missed = 0;
  std::printf("fuzz: flows reached (count):\n");
  for (const FlowCount& flow : FuzzCoverage()) {
    std::printf("  %8ld  %s\n", flow.count, flow.name.c_str());
    if (flow.count == 0) ++missed;
  }
  if (missed == 0) {
    std::printf("fuzz: every flow reached\n");
    return 0;
  }
  std::printf("fuzz: %d flows never reached:\n", missed);
  for (const FlowCount& flow : FuzzCoverage())
    if (flow.count == 0) std::printf("  %s\n", flow.name.c_str());
  return missed;
}

std::string Quoted(const std::vector<std::string>& arguments) {
  std::string line = "curvecalc";
  for (const std::string& argument : arguments) line += " '" + argument + "'";
  return line;
}

int FuzzArguments(long count, unsigned long long seed) {
  std::printf("fuzz: %ld command lines from seed %llu\n", count, seed);
  StartWatchdog(deadlineTick, current, "after the sequence", 20);
  long failures = 0, byStatus[3] = {};
  for (long i = 0; i < count; ++i) {
    const std::vector<std::string> arguments = GenerateArguments(seed + (unsigned long long)i);
    current = Quoted(arguments);
    const ArgumentFuzzOutcome outcome = RunArguments(arguments);
    deadlineTick.fetch_add(1);
    if (outcome.status >= 0 && outcome.status <= 2) ++byStatus[outcome.status];
    if (!outcome.failed) continue;
    ++failures;
    std::fprintf(stderr, "FAIL (seed %llu): %s\n%s\n", seed + (unsigned long long)i, outcome.reason.c_str(),
                 current.c_str());
    if (failures >= 5) break;
  }
  std::printf("fuzz: status 0: %ld, status 1: %ld, status 2: %ld; %ld failed\n", byStatus[0], byStatus[1],
              byStatus[2], failures);
  // A run that never solved a problem or never met a check proves little.
  if (failures == 0 && count >= 1000 && (byStatus[0] == 0 || byStatus[1] == 0)) {
    std::printf("fuzz: no run %s\n", byStatus[0] == 0 ? "succeeded" : "failed a check");
    return 1;
  }
  return failures > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  long sequences = 1000;
  double seconds = 0;
  unsigned long long seed = 1;
  int tokens = 120;
  int noise = 12;
  const char* replay = nullptr;
  bool verifyReplay = false;
  bool requireCoverage = false;
  bool show = false;
  long argumentRuns = 0;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--verify-replay")) verifyReplay = true;
    else if (!std::strcmp(argv[i], "--show")) show = true;
    else if (!std::strcmp(argv[i], "--require-coverage")) requireCoverage = true;
    else if (hasValue && !std::strcmp(argv[i], "--sequences")) sequences = std::atol(argv[++i]);
    else if (hasValue && !std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[++i]), sequences = -1;
    else if (hasValue && !std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (hasValue && !std::strcmp(argv[i], "--tokens")) tokens = std::atoi(argv[++i]);
    else if (hasValue && !std::strcmp(argv[i], "--noise")) noise = std::atoi(argv[++i]);
    else if (hasValue && !std::strcmp(argv[i], "--replay")) replay = argv[++i];
    else if (hasValue && !std::strcmp(argv[i], "--arguments")) argumentRuns = std::atol(argv[++i]);
    else {
      std::fprintf(stderr, "curvecalc_fuzz: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (argumentRuns > 0) return FuzzArguments(argumentRuns, seed);
  FileDirectory files;
  if (replay != nullptr) {
    FuzzOutcome outcome = RunFuzzSequence(replay);
    std::printf("%s%s (%ld steps)\n", outcome.failed ? "FAIL: " : "ok", outcome.reason.c_str(), outcome.steps);
    if (show)
      for (int row = 1; row <= ScreenRows; ++row) std::printf("%2d|%s|\n", row, ScreenRowText(row).c_str());
    return outcome.failed ? 1 : 0;
  }
  std::printf("fuzz: seed %llu, %d tokens a sequence, %d%% noise\n", seed, tokens, noise);
  StartWatchdog(deadlineTick, current, "after the sequence", 20);
  ResetFuzzCoverage();
  auto start = std::chrono::steady_clock::now();
  long run = 0, steps = 0, exits = 0, failures = 0;
  for (;; ++run) {
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (sequences >= 0 ? run >= sequences : elapsed >= seconds) break;
    const unsigned long long sequenceSeed = seed + (unsigned long long)run;
    current = "(generated from seed " + std::to_string(sequenceSeed) + ")";
    FuzzOutcome outcome = RunGeneratedFuzzSequence(sequenceSeed, tokens, noise);
    current = outcome.sequence;
    deadlineTick.fetch_add(1);
    steps += outcome.steps;
    exits += outcome.exited ? 1 : 0;
    bool failed = outcome.failed;
    std::string reason = outcome.reason;
    const bool replayed = failed || verifyReplay;
    FuzzOutcome again = replayed ? RunFuzzSequence(outcome.sequence) : FuzzOutcome{};
    deadlineTick.fetch_add(1);
    if (!failed && verifyReplay && (again.failed || again.fingerprint != outcome.fingerprint)) {
      failed = true;
      reason = again.failed ? "the replay failed: " + again.reason : "the replay ended differently";
    }
    if (failed) {
      ++failures;
      std::fprintf(stderr, "FAIL (seed %llu): %s\n%s\nsequence: %s\n", sequenceSeed, reason.c_str(),
                   again.failed ? "the replay fails the same way" : "the replay does not fail",
                   outcome.sequence.c_str());
      if (failures >= 5) break;
    }
  }
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("fuzz: %ld sequences, %ld steps, %ld ended by the user, %.1f s\n", run, steps, exits, elapsed);
  std::printf("fuzz: %ld passed, %ld failed\n", run - failures, failures);
  const int missed = PrintCoverage();
  if (failures > 0) return 1;
  return requireCoverage && missed > 0 ? 1 : 0;
}
