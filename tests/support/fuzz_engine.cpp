/*
 * Drives the full-screen program through a headless machine fed with a script of tokens: K a key
 * code, X an extended scan code, L or R a click at column,row, D a press and U its release, P a
 * pause and F the printer write that starts failing. Load hands each token to the machine; with a
 * Generator, the idle handler reads the screen and appends a batch for it until the token budget
 * is spent. Each step must leave the non-finite format counter unchanged, and every changed screen
 * is scanned for nan or inf. The shared coverage list gathers counts from the program's hooks and
 * from report text across runs, and resetting it needs ResetFuzzCoverage.
 */
#include "support/fuzz_engine.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

#include "shell/shared_state.h"
#include "numbers/real_format.h"
#include "platform/crt.h"
#include "platform/headless_backend.h"
#include "platform/text_files.h"
#include "shell/bar_items.h"
#include "shell/color_settings.h"
#include "shell/program.h"
#include "shell/pull_downs.h"
#include "shell/shell_state.h"
#include "screens/spiral/spiral_layout.h"
#include "stations/station_table.h"
#include "output/station_table_output.h"

namespace {

// --- what the generator types ---

// Any value at all, for the prompts it has no better idea for and now and
// then for the others.
const char* const anyValues[] = {"1000", "30",    "0",     "12+34.56", "100",  "50",   "5",     "2",    "-1",
                                 "400",  "12",    "10+00", "200",      "1.5",  "45",   "500",   "20",   "700",
                                 "15",   "25",    "0.5",   "90",       "180",  "179",  "60",    "3",    "4",
                                 "267.95", "35",  "99999", "1+00",     "-2.5", "1e3",  "7.25",  "1500", "14+00",
                                 "102",  "24",    "12+00", "0.001",    "",     "1e308", "-0",   "+",    ".",
                                 "9999999999", "0+00", "5+5+5", "1..2", "-100+00"};

// Values that usually pass a prompt, by the prompt's text.
struct PromptValues {
  // Matched as a substring of the screen text, so it may appear anywhere on any one row.
  std::string_view prompt;
  std::vector<const char*> values;
};

// Scanned in order and the first prompt shown wins; a value listed twice, such as "0" in the
// offset lists, is drawn twice as often (2 of 5, 40%).
const PromptValues promptValues[] = {
    {"Enter External Distance", {"10", "50", "25.5", "100"}},
    {"Enter Radius in feet", {"1000", "500", "2864.79", "300", "5000"}},
    {"Enter Length of Arc", {"500", "523.6", "200", "100"}},
    {"Enter Long Chord", {"500", "200", "400"}},
    {"Enter Middle Ordinate", {"10", "30", "5"}},
    {"Enter Tangent in feet", {"267.95", "300", "100", "500"}},
    {"Enter PC Station", {"10+00", "12+34.56", "50+00", "1+00"}},
    {"Enter PI Station", {"10+00", "12+34.56", "50+00", "20+00"}},
    {"Enter PT Station", {"20+00", "15+00", "60+00"}},
    {"Enter Increment", {"50", "100", "25", "75", "20", "10", "1"}},
    {"Enter Offset Distance #1", {"0", "0", "10", "-12.5", "6"}},
    {"Enter Offset Distance #2", {"0", "0", "10", "-6", "12"}},
    {"Enter Station:", {"11+00", "12+50", "10+10.5", "13+00", "9+00"}},
    {"Distance from PI to toward PC", {"100", "50", "150"}},
    {"Distance from tangent to curve", {"10", "5", "20"}},
    {"First Radius", {"1000", "800", "1500"}},
    {"Second Radius", {"600", "1200", "900"}},
    {"Third Radius", {"400", "2000", "700"}},
    {"PVC Station", {"10+00", "5+00", "20+00"}},
    {"PVC Elevation", {"100", "500.25", "1200"}},
    {"g1 %", {"2", "-3", "1.5", "-1"}},
    {"g2 %", {"-2", "3", "-1.5", "4"}},
    {"Length of Curve (ft)", {"400", "600", "200", "1000"}},
    {"Enter Grade Constant", {"0", "0", "0.5", "-0.5", "1"}},
    {"Enter Station of Known Point", {"12+00", "11+50", "13+00"}},
    {"Enter Known Point Elevation", {"102.5", "98", "100"}},
    {"PVI Station", {"12+00", "8+00", "25+00"}},
    {"PVI Elevation", {"104", "99", "1210"}},
    {"PVT Station", {"14+00", "12+00", "30+00"}},
    {"PVT Elevation", {"100", "103", "1190"}},
    {"Input Angle in Decimal Degrees", {"12.5", "45.25", "359.99", "-30"}},
    {"Input Beginning Station", {"10+00", "5+00"}},
    {"Input Beginning Offset", {"0", "2", "-3"}},
    {"Input Ending Station", {"12+00", "7+50", "20+00"}},
    {"Input Ending Offset", {"12", "6", "-8"}},
    {"Input Triangle Side One", {"3", "10", "100"}},
    {"Input Triangle Side Two", {"4", "10", "120"}},
    {"Input Triangle Side Three", {"5", "10", "150"}},
    {"Enter Length of Spiral", {"150", "200", "300", "100"}},
    {"Enter Radius 1 in feet", {"100", "50", "500"}},
    {"Enter Radius 2 in feet", {"50", "100", "200"}},
};

// Angles as degrees, minutes, seconds.
const char* const angleValues[][3] = {{"30", "0", "0"},  {"45", "0", "0"},  {"10", "30", "15"}, {"90", "0", "0"},
                                      {"20", "15", "0"}, {"2", "30", "0"},  {"5", "0", "0"},    {"1", "0", "0"},
                                      {"60", "0", "30"}, {"15", "0", "0"},  {"179", "59", "59"}, {"0", "0", "1"}};
// Prompt tries these before promptValues, so a screen showing one of them gets three values, one
// per degree, minute and second field.
const char* const anglePrompts[] = {"Enter Delta Angle", "Enter Degree of Curve", "Enter Angle in DMS",
                                    "Enter Angle #1 in DMS", "Enter Angle #2 in DMS"};

// The bar items by weight: the problem menus most, Exit (which may end the
// run) least.
const int barWeights[BarItemCount + 1] = {0, 30, 20, 20, 26, 3, 1};

// The cells as they stand, one byte each (code page 437, so the ASCII the
// generator and the checks look for reads as itself), a line break a row.
std::string ScreenText() {
  // Sized for one extra byte per row, all pre-filled with '\n'; the loop overwrites only the cell
  // bytes, so with 80 columns each row takes 81 bytes and ends in its line break.
  std::string text((ScreenColumns + 1) * ScreenRows, '\n');
  char* cell = text.data();
  // The ++cell in the row step skips over the line break left at each row's end.
  for (int row = 1; row <= ScreenRows; ++row, ++cell)
    for (int column = 1; column <= ScreenColumns; ++column) *cell++ = (char)ScreenCell(column, row).ch;
  return text;
}

// Rows are separated by line breaks, so text that wraps from one row to the next never matches.
bool Shows(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

class Generator {
 public:
  // The budget counts tokens still to generate; a batch finishes even after the budget hits zero,
  // so it may go negative, and it is only tested between batches.
  Generator(std::uint64_t seed, int tokens, int noisePercent)
      : random_(seed), budget_(tokens), noisePercent_(noisePercent) {}

  // The opening: sometimes a printer that fails, then a bar item.
  std::string Opening() {
    std::ostringstream out;
    // In 8 runs of 100, the printer is set to fail from a write between the 1st and the 60th.
    if (Chance(8)) out << "F" << Between(1, 60) << " ";
    out << "X" << barItems[BarItem()].altScanCode << " ";
    return out.str();
  }

  // Tested by the idle handler before each batch; a budget at or below zero ends the run with
  // ScriptSpent.
  bool Spent() const { return budget_ <= 0; }

  // The next batch for the screen as it stands.
  std::string Next() {
    std::ostringstream out;
    // The leading pause token is not charged to the budget.
    out << "P1 ";
    const std::string screen = ScreenText();
    // Noise comes first and ignores the screen; otherwise pause boxes, then the yes/no question,
    // then known prompts, and Menu only when none of these is shown.
    if (Chance(noisePercent_)) {
      for (int i = Between(1, 4); i > 0; --i) Noise(out);
    } else if (Shows(screen, "Hit any key") || Shows(screen, "Printer Error!")) {
      Continue(out);
    } else if (Shows(screen, "intermediate stations?")) {
      // Seven letters, indices 0 to 6 so the terminating NUL is never drawn: N or n 4 times in 7,
      // Y or y 3 in 7.
      static const char answers[] = "NNNnYYy";
      Type(out, std::string(1, answers[Between(0, 6)]));
    } else if (!Prompt(out, screen)) {
      Menu(out);
    }
    return out.str();
  }

 private:
  // Both ends are included: Between(1, 4) yields 1, 2, 3 or 4.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    // N is deduced from the array, so every element is equally likely.
    return items[Between(0, (int)N - 1)];
  }

  // The weights sum to 100, so one roll walks the table subtracting as it goes: a roll of 55
  // passes item 1 (weight 30, leaving 25), item 2 (20, leaving 5) and stops at item 3. The
  // fallback is reached only if the weights summed below 100.
  int BarItem() {
    int roll = Between(1, 100);
    for (int item = 1; item <= BarItemCount; ++item) {
      if (roll <= barWeights[item]) return item;
      roll -= barWeights[item];
    }
    return 1;
  }

  void Type(std::ostringstream& out, const std::string& text) {
    // The byte goes through unsigned char so bytes above 127 become codes 128 to 255 rather than
    // negatives.
    for (char ch : text) out << "K" << (int)(unsigned char)ch << " ";
    budget_ -= (int)text.size();
  }

  // A value typed into a field and usually confirmed with Enter.
  void Value(std::ostringstream& out, const std::string& value) {
    Type(out, value);
    // 90 in 100 confirm with Enter, 4 with line feed, 3 with Esc, and the last 3 leave the field
    // unconfirmed; the budget is charged for the confirming key either way.
    int roll = Between(1, 100);
    if (roll <= 90) out << "K13 ";
    else if (roll <= 94) out << "K10 ";
    else if (roll <= 97) out << "K27 ";
    --budget_;
  }

  // Returns whether a known prompt was answered, so Next falls back to Menu only on false.
  bool Prompt(std::ostringstream& out, const std::string& screen) {
    // The angle prompts take three parts in a row.
    for (const char* prompt : anglePrompts) {
      if (!Shows(screen, prompt)) continue;
      const auto& angle = Pick(angleValues);
      // Each of the three parts separately has a 6 in 100 chance of an arbitrary value, so an
      // angle may mix valid and odd parts.
      for (int part = 0; part < 3; ++part) Value(out, Chance(6) ? Pick(anyValues) : angle[part]);
      return true;
    }
    for (const PromptValues& entry : promptValues) {
      if (!Shows(screen, entry.prompt)) continue;
      // One value in ten comes from anyValues, which includes the empty string, exponents and
      // malformed stations.
      const char* value = Chance(10) ? Pick(anyValues) : entry.values[Between(0, (int)entry.values.size() - 1)];
      Value(out, value);
      return true;
    }
    return false;
  }

  // A key (or a click) for a pause box or a message.
  void Continue(std::ostringstream& out) {
    // 70 in 100 press space, 10 Enter, 8 Esc, and the last 12 click the left button anywhere on an
    // 80 by 25 grid.
    int roll = Between(1, 100);
    if (roll <= 70) out << "K32 ";
    else if (roll <= 80) out << "K13 ";
    else if (roll <= 88) out << "K27 ";
    else out << "L" << Between(1, 80) << "," << Between(1, 25) << " ";
    --budget_;
  }

  // An item of whatever menu is open: a few steps down, then Enter or, for
  // the printer, Ctrl-Enter; with no menu open, a bar item.
  void Menu(std::ostringstream& out) {
    // A pull-down counts as open when screen row 2 holds any non-blank character.
    const bool pullDownOpen = ScreenRowText(2).find_first_not_of(' ') != std::string::npos;
    // With nothing open, 30 in 100 rolls fall through to the same keys as an open menu.
    if (!pullDownOpen && Chance(70)) {
      out << "X" << barItems[BarItem()].altScanCode << " ";
      --budget_;
      return;
    }
    int roll = Between(1, 100);
    // Rolls 1 to 6 press Esc, 7 to 20 click, and 21 to 100 walk the items.
    if (roll <= 6) {
      out << "K27 ";
      --budget_;
      return;
    }
    if (roll <= 20) {
      // The mouse: the left button on an item for the screen, the right one
      // for the printer.
      out << (Chance(65) ? "L" : "R") << Between(4, 76) << "," << Between(3, 19) << " ";
      --budget_;
      return;
    }
    // Zero to nine steps, each 80 in 100 down (scan code 80) and otherwise up (72), each charged
    // to the budget.
    for (int i = Between(0, 9); i > 0; --i) {
      out << (Chance(80) ? "X80 " : "X72 ");
      --budget_;
    }
    roll = Between(1, 100);
    // 62 in 100 choose with Enter, 30 with line feed, the last 8 move to the neighbouring bar menu
    // with left (75) or right (77).
    if (roll <= 62) out << "K13 ";
    else if (roll <= 92) out << "K10 ";
    else out << "X" << (Chance(50) ? 75 : 77) << " ";
    --budget_;
  }

  // Anything a user might press.
  void Noise(std::ostringstream& out) {
    // One budget unit per noise item, even when it types a whole value and Enter.
    --budget_;
    // Bands out of 1000: 250 a value, 150 Enter, 80 Esc, 40 line feed, 120 an arrow, 40 a bar
    // item, 30 backspace, 30 yes/no, 120 the mouse, 60 a pause, 55 another character, and the rare
    // keys in the last 25.
    int roll = Between(1, 1000);
    if (roll <= 250) {
      for (char ch : std::string(Pick(anyValues))) out << "K" << (int)(unsigned char)ch << " ";
      if (Chance(85)) out << "K13 ";
    } else if (roll <= 400) {
      out << "K13 ";
    } else if (roll <= 480) {
      out << "K27 ";
    } else if (roll <= 520) {
      out << "K10 ";
    } else if (roll <= 640) {
      static const int arrows[] = {72, 80, 75, 77};
      out << "X" << Pick(arrows) << " ";
    } else if (roll <= 680) {
      out << "X" << barItems[Between(1, BarItemCount)].altScanCode << " ";
    } else if (roll <= 710) {
      out << "K8 ";
    } else if (roll <= 740) {
      static const char answers[] = "yYnN";
      out << "K" << (int)answers[Between(0, 3)] << " ";
    } else if (roll <= 860) {
      int column = Between(1, 80), row = Between(1, 25);
      int kind = Between(1, 10);
      if (kind <= 7) out << "L" << column << "," << row << " ";
      else if (kind <= 9) out << "R" << column << "," << row << " ";
      else out << "D" << column << "," << row << " U ";
    } else if (roll <= 920) {
      out << "P" << Between(1, 500) << " ";
    } else if (roll <= 975) {
      static const char others[] = "+.-0123456789 abcxyzq";
      // sizeof counts the terminating NUL: 21 characters give size 22, so indices run 0 to 20.
      out << "K" << (int)others[Between(0, (int)sizeof others - 2)] << " ";
    } else if (roll <= 987) {
      out << "K17 ";  // Ctrl-Q
    } else if (roll <= 994) {
      out << "X61 ";  // F3
    } else if (roll <= 998) {
      out << "K61 ";  // '='
    } else {
      out << "X45 ";  // Alt-X
    }
  }

  std::mt19937_64 random_;
  int budget_;
  int noisePercent_;
};

// --- what the run checks ---

bool HasNonFiniteText(const std::string& text) {
  // Case-sensitive substring search for lower and upper case only, so any text holding these
  // letters, inside a word too, counts.
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos ||
         text.find("NAN") != std::string::npos || text.find("INF") != std::string::npos;
}

// Thrown from the step observer through RunProgram and caught in Run, which turns it into the
// outcome's reason.
struct Failure {
  std::string reason;
};

void CheckScreen(const std::string& screen, long formatsAtStart) {
  // The whole screen is searched first; only on a hit is each row searched again to name the row
  // in the message.
  if (HasNonFiniteText(screen)) {
    for (int row = 1; row <= ScreenRows; ++row)
      if (HasNonFiniteText(ScreenRowText(row)))
        throw Failure{"non-finite number on screen row " + std::to_string(row) + ": " + ScreenRowText(row)};
  }
  // The counter runs across runs, so it is compared with the value taken at the run's start; a
  // non-finite value formatted but never shown still fails.
  if (NonFiniteFormatCount() != formatsAtStart) throw Failure{"a NaN or infinity was formatted"};
}

void Load(HeadlessBackend& machine, const std::string& sequence) {
  std::istringstream in(sequence);
  std::string token;
  while (in >> token) {
    // Whitespace separates tokens, so an empty one never reaches this line.
    char kind = token[0];
    std::string rest = token.substr(1);
    int a = 0, b = 0;
    // Numbers absent from a token stay zero: "K13" gives 13 and 0, "L12,5" gives 12 and 5, "U"
    // gives 0 and 0.
    std::sscanf(rest.c_str(), "%d,%d", &a, &b);
    switch (kind) {
      case 'K': machine.Key(a); break;
      case 'X': machine.Extended(a); break;
      case 'L': machine.Click(a, b, HeadlessBackend::LeftButton); break;
      case 'R': machine.Click(a, b, HeadlessBackend::RightButton); break;
      case 'D': machine.Press(a, b, HeadlessBackend::LeftButton); break;
      case 'U': machine.Release(); break;
      case 'P': machine.Pause(a); break;
      // Sets a field on the machine rather than passing an input event.
      case 'F': machine.failPrinterFromWrite = a; break;
      // Tokens of any other kind are skipped.
      default: break;
    }
  }
}

// --- what the runs reached ---

std::vector<FlowCount> coverage;

// Only blanks are trimmed; an all-blank text gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

// The reports of the problems, found by their text on the screen or in the
// printer bytes.
struct ReportMark {
  const char* name;
  const char* text;
};
// Counted by substring, so a three-arc compound report also contains "Arc One" and counts under
// both names.
const ReportMark reportMarks[] = {
    {"horizontal curve data report", "Horizontal Curve Data"},
    {"vertical curve data report", "Vertical Curve Data"},
    {"compound report", "Arc One:  Delta 1 ="},
    {"compound report, three arcs", "Arc Three:  Delta 3 ="},
};

// Each letter is a TableMode as CountStationTable casts it to char, so these letters must match
// the program's modes for their flows to be found.
const char tableModes[] = "abcdefADghyz";
// r, e and l stand for the report, the entering table and the leaving table.
const char spiralParts[] = "rel";

// All known flows with zero counts, in the order they are shown: pull-down items, station tables,
// spiral parts and reports, each with its printer variant where one exists.
std::vector<FlowCount> AllFlows() {
  std::vector<FlowCount> flows;
  for (int bar = 1; bar <= BarItemCount; ++bar) {
    const MenuDescription layout = PullDownLayout(bar);
    const std::string barName = std::string(barItems[bar].initial) + barItems[bar].rest;
    for (std::size_t i = 0; i < layout.itemTexts.size(); ++i) {
      const std::string name = Trimmed(barName) + " / " + Trimmed(layout.itemTexts[i]);
      flows.push_back({name});
      // Item index i is item i+1, tested against bit i+1: the first item uses bit 1 (value 2), and
      // bit 0 is never read.
      if (layout.printerItems & (1u << (i + 1))) flows.push_back({name + " (printer)"});
    }
  }
  for (const char* mode = tableModes; *mode; ++mode) flows.push_back({std::string("station table ") + *mode});
  for (const char* part = spiralParts; *part; ++part)
    for (const char* where : {"", " (printer)"})
      flows.push_back({std::string(*part == 'r' ? "spiral report" : *part == 'e' ? "spiral entering table"
                                                                                 : "spiral leaving table") +
                       where});
  for (const ReportMark& mark : reportMarks)
    for (const char* where : {"", " (printer)"}) flows.push_back({std::string(mark.name) + where});
  return flows;
}

// Builds the list on first use and finds the flow by exact name.
void Count(const std::string& name) {
  if (coverage.empty()) coverage = AllFlows();
  for (FlowCount& flow : coverage)
    if (flow.name == name) {
      ++flow.count;
      return;
    }
  coverage.push_back({name, 1});  // a flow the list does not know: shown all the same
}

// The item number is 1-based; numbers outside the menu count nothing.
void CountPullDownItem(int bar, int item, bool toPrinter) {
  const MenuDescription layout = PullDownLayout(bar);
  if (item < 1 || item > (int)layout.itemTexts.size()) return;
  const std::string barName = std::string(barItems[bar].initial) + barItems[bar].rest;
  // The name is built exactly as in AllFlows so the count lands on the listed entry.
  Count(Trimmed(barName) + " / " + Trimmed(layout.itemTexts[item - 1]) + (toPrinter ? " (printer)" : ""));
}

void CountStationTable(TableMode mode) { Count(std::string("station table ") + (char)mode); }

void CountSpiralOutput(char part, bool toPrinter) {
  Count(std::string(part == 'r' ? "spiral report" : part == 'e' ? "spiral entering table" : "spiral leaving table") +
        (toPrinter ? " (printer)" : ""));
}

// Reports on the screen count once each time they appear.
struct ScreenReports {
  // One flag per report mark, kept for the whole run.
  bool shown[std::size(reportMarks)] = {};

  void Look(const std::string& screen) {
    for (std::size_t i = 0; i < std::size(reportMarks); ++i) {
      const bool now = Shows(screen, reportMarks[i].text);
      // Counts only when a report appears after being absent, so a report that stays visible
      // through many screen changes counts once.
      if (now && !shown[i]) Count(reportMarks[i].name);
      shown[i] = now;
    }
  }
};

void CountPrintedReports(const std::string& printerBytes) {
  for (const ReportMark& mark : reportMarks)
    for (auto at = printerBytes.find(mark.text); at != std::string::npos; at = printerBytes.find(mark.text, at + 1))
      Count(std::string(mark.name) + " (printer)");
}

std::uint64_t Fingerprint(const std::string& printerBytes) {
  // 64-bit FNV-1a offset basis and prime; the screen is hashed first, then the printer bytes, so
  // runs ending with the same screen and printout share a fingerprint.
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const std::string& text) {
    for (unsigned char ch : text) hash = (hash ^ ch) * 1099511628211ull;
  };
  mix(ScreenText());
  mix(printerBytes);
  return hash;
}

// One run: the machine from a fresh start, through the script loaded and,
// when given, the batches of the generator.
FuzzOutcome Run(const std::string& sequence, Generator* generator) {
  FuzzOutcome outcome;
  outcome.sequence = sequence;
  HeadlessBackend machine;
  // Past this many polls with input waiting, the machine throws RunawayLoop, which fails the run.
  machine.runawayPollLimit = 200000;
  // The script is loaded before the program starts, so its input is waiting from the first poll.
  Load(machine, sequence);
  SetBackend(&machine);
  // The resets clear what earlier runs in this process left in the terminal, shared and shell
  // state.
  ResetCrt();
  ResetSharedState();
  ResetShellState();
  // Every run starts from the colours of a fresh install (written here, as
  // the program would, but without its wait for the disk).
  std::ofstream(FilePath("scolor.dat"), std::ios::binary | std::ios::trunc) << ColorSettingsText(ColorSettings{});
  // The counter is not reset here, so this is the baseline every check compares against.
  const long formatsAtStart = NonFiniteFormatCount();
  ScreenReports reports;
  // One behind the current generation so the first step reads the screen even if it never changes.
  unsigned long generationSeen = ScreenGeneration() - 1;
  machine.stepObserver = [&] {
    ++outcome.steps;
    // Checked on every step, before the unchanged-screen shortcut.
    if (NonFiniteFormatCount() != formatsAtStart) throw Failure{"a NaN or infinity was formatted"};
    // Only a screen that changed needs reading again.
    if (ScreenGeneration() == generationSeen) return;
    generationSeen = ScreenGeneration();
    const std::string screen = ScreenText();
    CheckScreen(screen, formatsAtStart);
    reports.Look(screen);
  };
  if (generator != nullptr) {
    machine.idleHandler = [&] {
      // ScriptSpent unwinds out of RunProgram and ends the run without failure.
      if (generator->Spent()) throw ScriptSpent{};
      const std::string batch = generator->Next();
      // Each batch is appended so the sequence holds the whole input; handing it to
      // RunFuzzSequence feeds the same tokens without a generator.
      outcome.sequence += batch;
      Load(machine, batch);
    };
  }
  // The hooks count flows only while this run's program runs, and are cleared once it ends.
  pullDownItemChosen = CountPullDownItem;
  stationTableStarted = CountStationTable;
  spiralOutputStarted = CountSpiralOutput;
  try {
    RunProgram();
  } catch (const ScriptSpent&) {
  } catch (const ProgramExit& exit) {
    // An exit with code 0 is a normal end; any other code fails the run.
    outcome.exited = true;
    if (exit.code != 0) {
      outcome.failed = true;
      outcome.reason = "exit code " + std::to_string(exit.code);
    }
  } catch (const RunawayLoop&) {
    outcome.failed = true;
    outcome.reason = "the program polled without end while input was waiting";
  } catch (const Failure& failure) {
    outcome.failed = true;
    outcome.reason = failure.reason;
  }
  pullDownItemChosen = nullptr;
  stationTableStarted = nullptr;
  spiralOutputStarted = nullptr;
  // The screen as the run left it is checked whichever way RunProgram ended, unless a failure is
  // already recorded, so the first reason stands.
  if (!outcome.failed) {
    try {
      CheckScreen(ScreenText(), formatsAtStart);
    } catch (const Failure& failure) {
      outcome.failed = true;
      outcome.reason = failure.reason;
    }
  }
  // The printer bytes are searched only once, after the run.
  if (!outcome.failed && HasNonFiniteText(machine.printerBytes)) {
    outcome.failed = true;
    outcome.reason = "non-finite number in the printer bytes";
  }
  // Printed reports are counted for failed runs as well.
  CountPrintedReports(machine.printerBytes);
  outcome.fingerprint = Fingerprint(machine.printerBytes);
  // The machine is local to this call, so the backend pointer is cleared before it goes away.
  SetBackend(nullptr);
  return outcome;
}

}  // namespace

FuzzOutcome RunGeneratedFuzzSequence(std::uint64_t seed, int tokens, int noisePercent) {
  Generator generator(seed, tokens, noisePercent);
  // The opening is the loaded script; every later batch comes through the idle handler.
  return Run(generator.Opening(), &generator);
}

// Without a generator, nothing is added to the given script.
FuzzOutcome RunFuzzSequence(const std::string& sequence) { return Run(sequence, nullptr); }

void LoadFuzzSequence(HeadlessBackend& machine, const std::string& sequence) { Load(machine, sequence); }

// Builds the list on first use so the report shows every flow even before any run.
std::vector<FlowCount> FuzzCoverage() {
  if (coverage.empty()) coverage = AllFlows();
  return coverage;
}

// Sets every known count back to zero and drops flows added as unknown.
void ResetFuzzCoverage() { coverage = AllFlows(); }

std::string TypedKeys(std::string_view text) {
  std::string keys;
  for (char ch : text) {
    keys += "K" + std::to_string((int)(unsigned char)ch) + " ";
    // A pause follows each carriage return: "1\r" gives "K49 K13 P50 ".
    if (ch == '\r') keys += "P50 ";
  }
  return keys;
}
