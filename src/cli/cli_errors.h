#pragma once

#include <stdexcept>
#include <string>

// A command line that cannot be read as a problem: an unknown option, a value
// that does not parse, a missing or repeated one. Exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Values the full-screen program would refuse, with its message. Exit status 1.
struct CheckFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
