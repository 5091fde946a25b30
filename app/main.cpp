#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <exception>
#include <string>

#include "cli/command_line.h"
#include "platform/backend.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/tty_control.h"
#include "shell/program.h"
#include "shell/unit_settings.h"

namespace {

void RestoreAtExit() { LeaveTerminalMode(); }

[[noreturn]] void RestoreAndAbort() {
  LeaveTerminalMode();
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  std::string printerPath;
  std::optional<Units> units;
  if (const std::optional<int> status = RunCommandLine(argc, argv, std::cout, std::cerr, printerPath, &units))
    return *status;
  SetStartingUnits(units);
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("curvecalc: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  TerminalBackend terminal;
  if (!printerPath.empty()) terminal.SetPrinterPath(printerPath);
  std::string error;
  if (!terminal.Start(error)) {
    terminal.Stop();
    std::fprintf(stderr, "curvecalc: %s\n", error.c_str());
    return 1;
  }
  std::atexit(RestoreAtExit);
  std::set_terminate(RestoreAndAbort);
  SetBackend(&terminal);
  int code = 0;
  try {
    RunProgram();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  } catch (const std::exception& failure) {
    terminal.Stop();
    std::fprintf(stderr, "curvecalc: %s\n", failure.what());
    return 1;
  }
  terminal.Stop();
  SetBackend(nullptr);
  return code;
}
