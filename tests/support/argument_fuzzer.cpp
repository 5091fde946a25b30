/*
 * Random command lines for the curvecalc command-line program are built from a seed and then
 * checked against the rules every run must keep. GenerateArguments picks one of the solving
 * Examples and applies up to three mutations. The mutations swap a value, drop, add or repeat an
 * option, join a name to its value, or add a foreign option. Commands gives each command's options
 * and their kinds, and Forms gives candidate values for each kind, both valid and broken.
 * RunArguments runs the line and reports the first broken rule on exit status, stdout, stderr and
 * JSON or SVG shape.
 */
#include "support/argument_fuzzer.h"

#include <nlohmann/json.hpp>

#include <random>
#include <regex>

#include "support/command_line_run.h"

namespace {

// Count must stay last: it is the number of kinds, and GenerateArguments picks a random kind below
// it.
enum class Kind {
  Station, Number, Angle, Grade, Point, StationElevation, Format, Show, Solution, Text,
  Coordinate, Bearing, Turn, NorthEast, Count
};

// The lists are built once and returned by reference. Each mixes values that parse with empty,
// malformed, out-of-range and overflowing ones; Count and any unknown value fall back to the text
// list.
const std::vector<std::string>& Forms(Kind kind) {
  static const std::vector<std::string> stations = {
      "10+00", "0", "12+34.56", "1234.56", "+05", "99999999+00", "1e3", "-1+00", "", "abc", "12+3", "1+2+3",
      "0.0000001", "99999999999999999999999", "12+34.", "5+00", "20000+00"};
  static const std::vector<std::string> numbers = {
      "1000", "0", "0.001", "-1", "-0", "abc", "", "999999999999999999999", "0.5", "100", "5000", ".5", "5.",
      "25", "50", "10", "1e-9", "0.0000001", "3", "400", "200", "9e999"};
  static const std::vector<std::string> angles = {
      "30", "0", "179.9999", "180", "359", "30d15m20.5s", "30:15:20.5", "30\u00b015'20.5\"", "30:60", "-5", "x",
      "0:0:0.001", "89:59:59.99", "5", "1", "90", "0.0001", "30d", "5:0:0"};
  static const std::vector<std::string> grades = {"2", "-2", "0", "-0", "100", "-100", "1e3", "x", "0.5", "-1.5", ""};
  static const std::vector<std::string> points = {"10,20", "10", "a,b", "0,0", "300,10", "10,200", "50,5", ",", "1,2,3"};
  static const std::vector<std::string> stationElevations = {"15+00,101", "12+00,100", "x,y", "11+00,99.5", "10+00,100",
                                                             "1000", "13+00,-5"};
  static const std::vector<std::string> formats = {"text", "csv", "json", "xml", "", "svg", "SVG"};
  static const std::vector<std::string> shows = {"report", "deflections", "chords", "tangent-offsets", "elevations",
                                                 "stations", "entering", "leaving", "table", "report,deflections",
                                                 "", ",", "report,report", "bogus", "coordinates",
                                                 "report,coordinates", "coordinates,deflections,chords",
                                                 "stations,coordinates", "entering,coordinates"};
  static const std::vector<std::string> solutions = {"1", "2", "3", "x", ""};
  static const std::vector<std::string> texts = {"--", "-", "--help-me", "\u00e9", "nan", "inf", "-inf", " "};
  static const std::vector<std::string> coordinates = {"5000", "-5000", "0", "-0", "512345.6789", "2012345.6789",
                                                       "1e6", "x", "", "99999999999999999999", "-99999999999",
                                                       "0.0001", "9e999", "--5"};
  static const std::vector<std::string> bearings = {
      "N 45d30m E", "S12.5W", "n 10 e", "N 0 E", "S 90 W", "N 90 E", "N 30:15:36 W", "N 30\u00b015'36\" W",
      "N 91 E", "N 45 N", "E 45 N", "45", "N E", "", "N -45 E", "N 45x E", "N 45:60 E", "N 45 E 3", "S 89:59:59.999 E",
      "N 1e3 E"};
  static const std::vector<std::string> turns = {"left", "right", "LEFT", "Right", "up", "", "l", "r", "leftright"};
  static const std::vector<std::string> northEasts = {"5000,5100", "0,0", "-5,-5", "1,2,3", "x,y", ",", "5000",
                                                      "5000,", "1e3,1", "512345.6789,2012345.6789"};
  switch (kind) {
    case Kind::Station: return stations;
    case Kind::Number: return numbers;
    case Kind::Angle: return angles;
    case Kind::Grade: return grades;
    case Kind::Point: return points;
    case Kind::StationElevation: return stationElevations;
    case Kind::Format: return formats;
    case Kind::Show: return shows;
    case Kind::Solution: return solutions;
    case Kind::Text: return texts;
    case Kind::Coordinate: return coordinates;
    case Kind::Bearing: return bearings;
    case Kind::Turn: return turns;
    case Kind::NorthEast: return northEasts;
    case Kind::Count: break;
  }
  return texts;
}

// One option of a command and the kind of value it takes.
struct OptionForm {
  const char* name;
  Kind kind;
};

// A command word with its options. compound lists --radius and --delta twice, so a random pick
// from its options draws them twice as often.
struct CommandForm {
  const char* name;
  std::vector<OptionForm> options;
};

const std::vector<CommandForm>& Commands() {
  static const std::vector<CommandForm> commands = {
      {"horizontal",
       {{"--radius", Kind::Number}, {"--degree", Kind::Angle}, {"--delta", Kind::Angle}, {"--tangent", Kind::Number},
        {"--length", Kind::Number}, {"--chord", Kind::Number}, {"--external", Kind::Number},
        {"--middle-ordinate", Kind::Number}, {"--point", Kind::Point}, {"--solution", Kind::Solution},
        {"--pc", Kind::Station}, {"--pi", Kind::Station}, {"--pt", Kind::Station}, {"--increment", Kind::Number},
        {"--offset", Kind::Number}, {"--station", Kind::Station}, {"--show", Kind::Show}, {"--format", Kind::Format},
        {"--north", Kind::Coordinate}, {"--east", Kind::Coordinate}, {"--azimuth", Kind::Angle},
        {"--bearing", Kind::Bearing}, {"--turn", Kind::Turn}, {"--from", Kind::NorthEast},
        {"--backsight", Kind::NorthEast}}},
      {"compound",
       {{"--radius", Kind::Number}, {"--delta", Kind::Angle}, {"--radius", Kind::Number}, {"--delta", Kind::Angle},
        {"--pc", Kind::Station}, {"--pi", Kind::Station}, {"--pt", Kind::Station}, {"--increment", Kind::Number},
        {"--offset", Kind::Number}, {"--station", Kind::Station}, {"--show", Kind::Show}, {"--format", Kind::Format},
        {"--north", Kind::Coordinate}, {"--east", Kind::Coordinate}, {"--azimuth", Kind::Angle},
        {"--bearing", Kind::Bearing}, {"--turn", Kind::Turn}, {"--from", Kind::NorthEast},
        {"--backsight", Kind::NorthEast}}},
      {"vertical",
       {{"--pvc", Kind::Station}, {"--pvi", Kind::Station}, {"--pvt", Kind::Station}, {"--elevation", Kind::Grade},
        {"--g1", Kind::Grade}, {"--g2", Kind::Grade}, {"--length", Kind::Number},
        {"--point", Kind::StationElevation}, {"--increment", Kind::Number}, {"--constant", Kind::Grade},
        {"--station", Kind::Station}, {"--show", Kind::Show}, {"--format", Kind::Format}}},
      {"spiral",
       {{"--pi", Kind::Station}, {"--delta", Kind::Angle}, {"--degree", Kind::Angle}, {"--spiral-length", Kind::Number},
        {"--spiral-in", Kind::Number}, {"--spiral-out", Kind::Number}, {"--a-in", Kind::Number},
        {"--a-out", Kind::Number}, {"--increment", Kind::Number}, {"--show", Kind::Show}, {"--format", Kind::Format},
        {"--north", Kind::Coordinate}, {"--east", Kind::Coordinate}, {"--azimuth", Kind::Angle},
        {"--bearing", Kind::Bearing}, {"--turn", Kind::Turn}, {"--from", Kind::NorthEast},
        {"--backsight", Kind::NorthEast}}},
      {"transition",
       {{"--begin", Kind::Station}, {"--end", Kind::Station}, {"--begin-offset", Kind::Number},
        {"--end-offset", Kind::Number}, {"--increment", Kind::Number}, {"--station", Kind::Station},
        {"--show", Kind::Show}, {"--format", Kind::Format}}},
  };
  return commands;
}

bool NamesNanOrInfinity(const std::string& text) {
  // The word must not touch a letter on either side, and case is ignored. So "-inf" and "NaN"
  // match, while "information" does not.
  static const std::regex word("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)", std::regex::icase);
  return std::regex_search(text, word);
}


// Problems that solve, one or more per command, for the mutations to start from.
const std::vector<std::vector<std::string>>& Examples() {
  // Every example is a command word followed by name-value pairs; GenerateArguments relies on this
  // layout to find options at odd indices.
  static const std::vector<std::vector<std::string>> examples = {
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00"},
      {"horizontal", "--tangent", "100", "--middle-ordinate", "29", "--solution", "2", "--pi", "5+00", "--increment",
       "25", "--offset", "10"},
      {"horizontal", "--point", "50,5", "--radius", "300", "--pt", "20+00", "--show", "chords"},
      {"horizontal", "--chord", "200", "--external", "10", "--pc", "1+00", "--station", "1+50", "--format", "json"},
      {"horizontal", "--radius", "750", "--delta", "48d15m", "--pi", "31+17.25", "--north", "512345.6789", "--east",
       "2012345.6789", "--bearing", "S 62d10m W", "--turn", "left", "--offset", "12.5", "--show", "coordinates",
       "--from", "512300,2012300", "--backsight", "512400,2012300"},
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--north", "0", "--east", "0", "--azimuth",
       "90", "--turn", "right", "--show", "coordinates", "--format", "csv"},
      {"horizontal", "--radius", "600", "--delta", "95", "--pt", "40+00", "--offset", "20", "--format", "svg"},
      {"horizontal", "--radius", "600", "--delta", "95", "--pt", "40+00", "--north", "100", "--bearing", "N 5 W",
       "--format", "svg"},
      {"compound", "--radius", "1000", "--delta", "20", "--radius", "600", "--delta", "15", "--pc", "10+00"},
      {"compound", "--radius", "1000", "--delta", "20", "--radius", "600", "--delta", "15", "--pi", "20+00", "--north",
       "100", "--east", "100", "--azimuth", "0", "--turn", "left", "--offset", "10", "--show", "coordinates",
       "--from", "0,0", "--backsight", "100,0"},
      {"compound", "--radius", "1000", "--delta", "20", "--radius", "600", "--delta", "15", "--pc", "10+00", "--format",
       "svg"},
      {"compound", "--radius", "800", "--delta", "10", "--radius", "500", "--delta", "12", "--radius", "300", "--delta",
       "8", "--pi", "20+00", "--increment", "50", "--format", "csv", "--show", "stations"},
      {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-2", "--length", "400"},
      {"vertical", "--pvi", "12+00", "--elevation", "104", "--g1", "2", "--g2", "-1", "--point", "12+00,103",
       "--constant", "0.5", "--format", "json"},
      {"spiral", "--pi", "20+00", "--delta", "30", "--degree", "5", "--spiral-length", "150"},
      {"spiral", "--pi", "20+00", "--delta", "30", "--degree", "5", "--spiral-length", "150", "--north", "5000",
       "--east", "5000", "--bearing", "N 75d15m E", "--turn", "right", "--show", "coordinates", "--from", "4900,5000"},
      {"spiral", "--pi", "50+00", "--delta", "40", "--degree", "4", "--spiral-length", "200", "--format", "svg"},
      {"spiral", "--pi", "50+00", "--delta", "40:30:00", "--degree", "4", "--spiral-length", "200", "--increment",
       "25", "--format", "csv", "--show", "leaving"},
      {"spiral", "--pi", "50+00", "--delta", "40", "--degree", "4", "--spiral-in", "250", "--spiral-out", "0",
       "--north", "100", "--east", "100", "--azimuth", "10", "--turn", "left", "--show", "report,coordinates"},
      {"spiral", "--pi", "50+00", "--delta", "40", "--radius", "1200", "--a-in", "400", "--a-out", "300", "--format",
       "svg"},
      {"transition", "--begin", "10+00", "--end", "12+00", "--begin-offset", "0", "--end-offset", "12", "--increment",
       "50"},
      {"vertical", "--pvt", "20+00", "--elevation", "310.5", "--g1", "-3", "--g2", "1.5", "--length", "300",
       "--constant", "-0.25", "--constant", "1", "--format", "svg"},
      {"vertical", "--pvc", "0", "--elevation", "10", "--g1", "2", "--g2", "-3", "--point", "1+00,10.5", "--format",
       "svg"},
      {"transition", "--begin", "10+00", "--end", "12+00", "--begin-offset", "12", "--end-offset", "24", "--increment",
       "25", "--station", "11+10", "--format", "svg"},
  };
  return examples;
}

Kind KindOf(const std::string& command, const std::string& option) {
  // Each option is searched for only under its own command. An option that is unknown there, such
  // as an option joined to its value with "=", gets Kind::Text.
  for (const CommandForm& form : Commands())
    if (command == form.name)
      for (const OptionForm& known : form.options)
        if (option == known.name) return known.kind;
  return Kind::Text;
}

}  // namespace

std::vector<std::string> GenerateArguments(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  // pick returns an index below count, so count must not be zero.
  auto pick = [&](std::size_t count) { return (std::size_t)(random() % count); };
  const std::vector<CommandForm>& commands = Commands();
  std::vector<std::string> arguments = Examples()[pick(Examples().size())];
  const std::string command = arguments[0];
  // The first command is the fallback; every example names a listed command, so the loop finds the
  // real one.
  const CommandForm* form = &commands[0];
  for (const CommandForm& candidate : commands)
    if (command == candidate.name) form = &candidate;
  // Indices of the options (a value follows each in the examples).
  auto optionAt = [&] {
    // The options sit at indices 1, 3, 5 and so on: with 7 arguments there are 3 options, at 1, 3
    // and 5.
    const std::size_t options = (arguments.size() - 1) / 2;
    return 1 + 2 * pick(options);
  };
  const std::size_t mutations = pick(4);
  // Requiring at least 3 arguments keeps at least one pair, so optionAt never picks among zero
  // options.
  for (std::size_t m = 0; m < mutations && arguments.size() >= 3; ++m) {
    // Values 0 and 1 both replace a value, giving that mutation twice the weight; 5 and 6 fall to
    // the default.
    switch (pick(7)) {
      case 0:
      case 1: {  // a value of the option's kind, or of any kind
        const std::size_t at = optionAt();
        // One time in six the value comes from any kind at all, not the option's own.
        const Kind kind = pick(6) == 0 ? (Kind)pick((std::size_t)Kind::Count) : KindOf(command, arguments[at]);
        arguments[at + 1] = Forms(kind)[pick(Forms(kind).size())];
        break;
      }
      case 2: {  // an option left out
        const std::size_t at = optionAt();
        // The name and its value are erased together, so the pairs stay aligned.
        arguments.erase(arguments.begin() + (std::ptrdiff_t)at, arguments.begin() + (std::ptrdiff_t)at + 2);
        break;
      }
      case 3: {  // another option of the command
        const OptionForm& option = form->options[pick(form->options.size())];
        arguments.push_back(option.name);
        arguments.push_back(Forms(option.kind)[pick(Forms(option.kind).size())]);
        break;
      }
      case 4: {  // an option repeated
        const std::size_t at = optionAt();
        const std::vector<std::string> copy = {arguments[at], arguments[at + 1]};
        // The repeated pair is appended at the end, so the option appears twice with the same
        // value.
        arguments.insert(arguments.end(), copy.begin(), copy.end());
        break;
      }
      case 5: {  // the --name=value spelling
        const std::size_t at = optionAt();
        // After this join the arguments no longer alternate name and value, which optionAt depends
        // on.
        arguments[at] += "=" + arguments[at + 1];
        arguments.erase(arguments.begin() + (std::ptrdiff_t)at + 1);
        // Later mutations expect name-value pairs: stop here.
        m = mutations;
        break;
      }
      default: {  // an option of another command, or a stray word
        const CommandForm& other = commands[pick(commands.size())];
        // The name may come with a stray word or alone; either way the pairs are broken, so
        // mutation stops.
        arguments.push_back(other.options[pick(other.options.size())].name);
        if (pick(2) == 0) arguments.push_back(Forms(Kind::Text)[pick(Forms(Kind::Text).size())]);
        m = mutations;
      }
    }
  }
  // One line in forty loses its command word and starts with an option or value.
  if (pick(40) == 0) arguments.erase(arguments.begin());  // no command at all
  return arguments;
}

ArgumentFuzzOutcome RunArguments(const std::vector<std::string>& arguments) {
  ArgumentFuzzOutcome outcome;
  outcome.arguments = arguments;
  const CommandLineRun run = RunCurvecalc(arguments);
  outcome.status = run.status;
  // Marks the outcome as failed with its reason and returns a copy, so each check can return it at
  // once.
  auto fail = [&](const std::string& reason) {
    outcome.failed = true;
    outcome.reason = reason;
    return outcome;
  };
  // Both the "--format=x" and "--format x" spellings count, and a format given more than once can
  // make both json and svg true.
  auto formatIs = [&](const std::string& format) {
    for (std::size_t i = 0; i < arguments.size(); ++i)
      if (arguments[i] == "--format=" + format ||
          (arguments[i] == "--format" && i + 1 < arguments.size() && arguments[i + 1] == format))
        return true;
    return false;
  };
  const bool json = formatIs("json"), svg = formatIs("svg");
  if (run.status == -1) {
    // Only an empty command line starts the full-screen program.
    if (!arguments.empty()) return fail("the full-screen program would start");
    return outcome;
  }
  // Only statuses 0, 1 and 2 are allowed once the -1 case above is handled.
  if (run.status < 0 || run.status > 2) return fail("exit status " + std::to_string(run.status));
  if (NamesNanOrInfinity(run.out)) return fail("nan or inf in the output");
  if (run.status == 0) {
    if (run.out.empty()) return fail("success with no output");
    if (!run.err.empty()) return fail("success with a message: " + run.err);
    if (json && !nlohmann::json::accept(run.out)) return fail("JSON that does not parse");
    // The prefix test uses rfind at position 0, and the size check comes before compare, so output
    // shorter than 7 bytes fails without reading past its start.
    if (svg && (run.out.rfind("<?xml", 0) != 0 || run.out.size() < 7 ||
                run.out.compare(run.out.size() - 7, 7, "</svg>\n") != 0))
      return fail("a drawing that is not one SVG document");
    return outcome;
  }
  // A failure must write nothing to stdout, and its message on stderr must begin with the
  // program's name.
  if (!run.out.empty()) return fail("output on a failure");
  if (run.err.rfind("curvecalc: ", 0) != 0) return fail("a message without the program's name: " + run.err);
  // Status 2 and a mention of --help must go together: a status-1 failure naming --help, or a
  // status-2 one without it, both fail.
  if ((run.status == 2) != (run.err.find("--help") != std::string::npos))
    return fail("a usage fault must point to --help, and only a usage fault: " + run.err);
  return outcome;
}
