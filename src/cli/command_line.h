#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "numbers/units.h"

// Reads the arguments. A command, --help, --version or a usage fault is
// answered here and its exit status returned; nullopt means the full-screen
// program is to run, printing to printerPath (empty: its own printer file),
// in the unit --units named (left as it is when not given). A unit that is
// not one is a usage fault.
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                  std::string& printerPath, std::optional<Units>* screenUnits = nullptr);

// The same, with the standard input a batch reads given.
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                                  std::ostream& err, std::string& printerPath,
                                  std::optional<Units>* screenUnits = nullptr);

// One problem's command line without the program's name (its first word a
// command: horizontal, compound, vertical, spiral, transition or alignment), answered as
// RunCommandLine would; the exit status.
int RunProblem(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
bool IsProblemCommand(const std::string& name);
