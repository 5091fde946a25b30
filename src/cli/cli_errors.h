#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The exit statuses of a command.
namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int Refused = 1;       // a check refused the values (CheckFailure)
inline constexpr int UsageFault = 2;    // the command line does not read (UsageError)
inline constexpr int WriteFailed = 3;   // the answer could not be written out
}  // namespace ExitStatus

// A command line that cannot be read as a problem: an unknown option, a value
// that does not parse, a missing or repeated one. Exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Values the full-screen program would refuse, with its message. Exit status 1.
struct CheckFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A remark on the input that does not stop the answer (a gap between two
// elements of a file, say): kept for the run's end, when each is written to
// the standard error on a line of its own after "warning: ".
void Warn(std::string what);
// The remarks kept so far, in order, leaving none.
std::vector<std::string> TakeWarnings();
