#pragma once

#include <optional>
#include <ostream>
#include <string>

// Reads the arguments. A command, --help, --version or a usage fault is
// answered here and its exit status returned; nullopt means the full-screen
// program is to run, printing to printerPath (empty: its own printer file).
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                  std::string& printerPath);
