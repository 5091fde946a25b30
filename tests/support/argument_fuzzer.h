#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The command line's fuzzer: random option sets for the five commands, each
// value drawn from a table of valid, boundary and malformed forms, run in
// this process. A run fails on a status other than 0, 1 and 2, on output on
// both streams or on neither, on "nan" or "inf" in anything written, on an
// unread JSON object, on a drawing that is not one SVG document or on a
// message without the program's name.
struct ArgumentFuzzOutcome {
  bool failed = false;
  std::string reason;
  std::vector<std::string> arguments;
  int status = 0;
};

std::vector<std::string> GenerateArguments(std::uint64_t seed);
ArgumentFuzzOutcome RunArguments(const std::vector<std::string>& arguments);

// How a run of many ends: the statuses seen, for the coverage line.
struct ArgumentFuzzSummary {
  long runs = 0;
  long failures = 0;
  long byStatus[3] = {};
};
