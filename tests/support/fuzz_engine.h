#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Random but terminal-plausible input for the whole program on the headless
// machine, biased to get past the entries into reports and tables.
//
// A sequence is written as text so a failure can be replayed:
//   K<code>      a key byte            X<scan>   an extended key (0, scan)
//   L<c>,<r>     left click at a cell  R<c>,<r>  right click
//   D<c>,<r>     left press (held)     U         release all buttons
//   P<ms>        pause                 F<n>      the printer fails from write n
struct FuzzOutcome {
  bool failed = false;
  std::string reason;
  long steps = 0;
  bool exited = false;
  std::string sequence;  // the input as fed, for a replay
  std::uint64_t fingerprint = 0;  // of the last screen and the printer bytes
};

// Generates a sequence while the program runs: each time the program waits
// with the input spent, the generator reads the screen and types what fits
// (a value for the prompt shown, an item of the open menu, a key for a
// message) or, now and then, something random. Every batch starts with a
// pause, so the recorded sequence replays the same run. tokens bounds the
// length; noisePercent is the share of batches typed at random.
FuzzOutcome RunGeneratedFuzzSequence(std::uint64_t seed, int tokens, int noisePercent = 12);

// Adds the steps of a sequence to the machine's script (for tests that drive
// the program in this notation).
class HeadlessBackend;
void LoadFuzzSequence(HeadlessBackend& machine, const std::string& sequence);

// Text typed as keys in that notation, with a pause after each Enter so no
// entry drains the next.
std::string TypedKeys(std::string_view text);

// Runs the program from a fresh start through a recorded sequence and checks it.
FuzzOutcome RunFuzzSequence(const std::string& sequence);

// The flows the runs reached since the last reset: every pull-down item
// chosen (with Ctrl-Enter for the printer items), every station table mode,
// the spiral report and tables and the reports of the problems. A count of 0
// is a flow never reached.
struct FlowCount {
  std::string name;
  long count = 0;
};
std::vector<FlowCount> FuzzCoverage();
void ResetFuzzCoverage();
