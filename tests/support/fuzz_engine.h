#pragma once

#include <cstdint>
#include <string>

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
};

std::string MakeFuzzSequence(std::uint64_t seed, int tokens);
// Runs the program from a fresh start through the sequence and checks it.
FuzzOutcome RunFuzzSequence(const std::string& sequence);
