#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

// One run of the command line: its exit status and both streams.
struct CommandLineRun {
  int status = -1;  // -1: the full-screen program would have started
  std::string out;
  std::string err;
};

inline CommandLineRun RunCurvecalc(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"curvecalc"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  std::string printerPath;
  CommandLineRun run;
  const std::optional<int> status = RunCommandLine((int)argv.size(), argv.data(), out, err, printerPath);
  run.status = status ? *status : -1;
  run.out = out.str();
  run.err = err.str();
  return run;
}
