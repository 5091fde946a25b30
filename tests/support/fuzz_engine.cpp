#include "support/fuzz_engine.h"

#include <cstdio>
#include <random>
#include <sstream>

#include "core/shared_state.h"
#include "geometry/real_format.h"
#include "platform/crt.h"
#include "platform/headless_backend.h"
#include "platform/text_files.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

const char* const numbers[] = {"1000", "30",   "0",     "12+34.56", "100",   "50",  "5",    "2",   "-1",  "400",
                               "12",   "10+00", "200",  "1.5",      "45",    "500", "20",   "700", "15",  "25",
                               "0.5",  "90",   "180",   "179",      "60",    "3",   "4",    "267.95", "35", "99999",
                               "1+00", "-2.5", "1e3",   "7.25",     "1500",  "14+00", "102", "24",  "12+00", "0.001"};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  std::string Make(int tokens) {
    std::ostringstream out;
    if (Chance(10)) out << "F" << Between(1, 40) << " ";
    // Open a menu first so most sequences get somewhere.
    static const int alts[] = {35, 46, 47, 20, 24, 18};
    out << "X" << alts[Between(0, 5)] << " ";
    for (int i = 0; i < tokens; ++i) Token(out);
    return out.str();
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

  void Token(std::ostringstream& out) {
    int roll = Between(1, 1000);
    if (roll <= 300) {  // a value, usually confirmed
      for (char ch : std::string(numbers[Between(0, (int)(sizeof numbers / sizeof *numbers) - 1)]))
        out << "K" << (int)(unsigned char)ch << " ";
      if (Chance(85)) out << "K13 ";
      if (Chance(30)) out << "P50 ";
    } else if (roll <= 450) {
      out << "K13 ";
    } else if (roll <= 530) {
      out << "K27 ";
    } else if (roll <= 570) {
      out << "K10 ";
    } else if (roll <= 690) {
      static const int arrows[] = {72, 80, 75, 77};
      out << "X" << arrows[Between(0, 3)] << " ";
    } else if (roll <= 730) {
      static const int alts[] = {35, 46, 47, 20, 24, 18};
      out << "X" << alts[Between(0, 5)] << " ";
    } else if (roll <= 760) {
      out << "K8 ";
    } else if (roll <= 790) {
      static const char answers[] = "yYnN";
      out << "K" << (int)answers[Between(0, 3)] << " ";
    } else if (roll <= 880) {
      int column = Between(1, 80), row = Between(1, 25);
      int kind = Between(1, 10);
      if (kind <= 7) out << "L" << column << "," << row << " ";
      else if (kind <= 9) out << "R" << column << "," << row << " ";
      else out << "D" << column << "," << row << " U ";
    } else if (roll <= 940) {
      out << "P" << Between(1, 500) << " ";
    } else if (roll <= 985) {
      static const char others[] = "+.-0123456789 abcxyzq";
      out << "K" << (int)others[Between(0, (int)sizeof others - 2)] << " ";
    } else if (roll <= 993) {
      out << "K17 ";  // Ctrl-Q
    } else if (roll <= 997) {
      out << "X61 ";  // F3
    } else if (roll <= 999) {
      out << "K61 ";  // '='
    } else {
      out << "X45 ";  // Alt-X
    }
  }

  std::mt19937_64 random_;
};

bool HasNonFiniteText(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos ||
         text.find("NAN") != std::string::npos || text.find("INF") != std::string::npos;
}

struct Failure {
  std::string reason;
};

void CheckScreen(long formatsAtStart) {
  for (int row = 1; row <= ScreenRows; ++row) {
    if (HasNonFiniteText(ScreenRowText(row)))
      throw Failure{"non-finite number on screen row " + std::to_string(row) + ": " + ScreenRowText(row)};
  }
  if (NonFiniteFormatCount() != formatsAtStart) throw Failure{"a NaN or infinity was formatted"};
}

void Load(HeadlessBackend& machine, const std::string& sequence) {
  std::istringstream in(sequence);
  std::string token;
  while (in >> token) {
    char kind = token[0];
    std::string rest = token.substr(1);
    int a = 0, b = 0;
    std::sscanf(rest.c_str(), "%d,%d", &a, &b);
    switch (kind) {
      case 'K': machine.Key(a); break;
      case 'X': machine.Extended(a); break;
      case 'L': machine.Click(a, b, HeadlessBackend::LeftButton); break;
      case 'R': machine.Click(a, b, HeadlessBackend::RightButton); break;
      case 'D': machine.Press(a, b, HeadlessBackend::LeftButton); break;
      case 'U': machine.Release(); break;
      case 'P': machine.Pause(a); break;
      case 'F': machine.failPrinterFromWrite = a; break;
      default: break;
    }
  }
}

}  // namespace

std::string MakeFuzzSequence(std::uint64_t seed, int tokens) { return Generator(seed).Make(tokens); }

FuzzOutcome RunFuzzSequence(const std::string& sequence) {
  FuzzOutcome outcome;
  HeadlessBackend machine;
  machine.runawayPollLimit = 200000;
  Load(machine, sequence);
  SetBackend(&machine);
  ResetCrt();
  ResetSharedState();
  ResetShellState();
  const long formatsAtStart = NonFiniteFormatCount();
  machine.stepObserver = [&] {
    ++outcome.steps;
    CheckScreen(formatsAtStart);
  };
  try {
    RunProgram();
  } catch (const ScriptSpent&) {
  } catch (const ProgramExit& exit) {
    outcome.exited = true;
    if (exit.code != 0) outcome = {true, "exit code " + std::to_string(exit.code), outcome.steps, true};
  } catch (const RunawayLoop&) {
    outcome.failed = true;
    outcome.reason = "the program polled without end while input was waiting";
  } catch (const Failure& failure) {
    outcome.failed = true;
    outcome.reason = failure.reason;
  }
  if (!outcome.failed) {
    try {
      CheckScreen(formatsAtStart);
    } catch (const Failure& failure) {
      outcome.failed = true;
      outcome.reason = failure.reason;
    }
  }
  if (!outcome.failed && HasNonFiniteText(machine.printerBytes)) {
    outcome.failed = true;
    outcome.reason = "non-finite number in the printer bytes";
  }
  SetBackend(nullptr);
  return outcome;
}
