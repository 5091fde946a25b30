#include "cli/cli_errors.h"

namespace {
// A batch runs its lines on several threads: each keeps its own remarks.
thread_local std::vector<std::string> warnings;
}  // namespace

void Warn(std::string what) { warnings.push_back(std::move(what)); }

std::vector<std::string> TakeWarnings() {
  std::vector<std::string> taken;
  taken.swap(warnings);
  return taken;
}
