#include "cli/command_line.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

#include "cli/batch.h"

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

void AddOutputOptions(CLI::App* command, OutputOptions& options, const std::string& showHelp, bool drawing) {
  AddValue(command, "--format", options.format,
           drawing ? "text (the printed lines), csv, json or svg (a drawing); default text"
                   : "text (the printed lines), csv or json; default text");
  if (!showHelp.empty()) options.showGiven = AddValue(command, "--show", options.show, showHelp);
}

CLI::Option* AddValue(CLI::App* command, const std::string& name, std::string& value, const std::string& help) {
  return command->add_option(name, value, help)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

CLI::Option* AddValues(CLI::App* command, const std::string& name, std::vector<std::string>& values,
                       const std::string& help) {
  return command->add_option(name, values, help)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

namespace {

struct BatchOptions {
  std::string file;
  std::string format = "json";
};

CLI::App* AddBatchCommand(CLI::App& app, BatchOptions& options) {
  CLI::App* command = app.add_subcommand("batch", "many problems, one command line a line, from FILE or standard input");
  command->add_option("file", options.file, "the problems (default: standard input)")->type_name("FILE");
  AddValue(command, "--format", options.format, "json (one object a line, the default) or csv (every line the same "
                                                "command and --show)");
  command->footer(
      "A line holds the arguments of one command, e.g. horizontal --radius 1000 --delta 30 --pc 10+00;\n"
      "blank lines and lines beginning with # are skipped. Quotes group words; nothing is expanded.\n"
      "A line that fails gives {\"line\": N, \"error\": \"...\"} and the batch goes on; the status is then 1.");
  return command;
}

std::string CommandName(const CLI::App& app) {
  for (const CLI::App* command : app.get_subcommands()) return command->get_name();
  return {};
}

std::string Prefix(const std::string& command) { return "curvecalc: " + (command.empty() ? "" : command + ": "); }

int UsageFault(std::ostream& err, const std::string& command, const std::string& what) {
  err << Prefix(command) << what << "\n"
      << "Run 'curvecalc" << (command.empty() ? "" : " " + command) << " --help' for more information.\n";
  return ExitStatus::UsageFault;
}

// The answer is only given once it is out: a full disk or a closed pipe is
// no refusal of the values, so it has a status and a message of its own.
int Delivered(std::ostream& out, std::ostream& err, const std::string& command, int status) {
  out.flush();
  if (out) return status;
  const int cause = errno;
  err << Prefix(command) << "cannot write to standard output"
      << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << "\n";
  return ExitStatus::WriteFailed;
}

// The commands that solve a problem, as a batch line may name them.
struct ProblemCommand {
  const char* name;
  void (*add)(CLI::App&, CommandRun&);
};
constexpr ProblemCommand problemCommands[] = {
    {"horizontal", AddHorizontalCommand}, {"compound", AddCompoundCommand},     {"vertical", AddVerticalCommand},
    {"spiral", AddSpiralCommand},         {"transition", AddTransitionCommand}, {"alignment", AddAlignmentCommand},
};

constexpr const char* programDescription =
    "curvecalc: road-alignment curves, their elements and staking tables.\n"
    "Without a command, the full-screen calculator.";

// The parser's words for the faults a person makes most, said plainly: an
// unknown command, an option of another command, an option given twice.
std::string Explained(CLI::App& app, const CLI::ParseError& fault) {
  const std::string command = CommandName(app);
  const std::string what = fault.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&fault) != nullptr) {
    const CLI::App* chosen = command.empty() ? nullptr : app.get_subcommand(command);
    const std::vector<std::string> extras = chosen != nullptr ? chosen->remaining() : app.remaining();
    const std::vector<CLI::App*> commands = app.get_subcommands([](CLI::App*) { return true; });
    if (command.empty() && !extras.empty() && extras.front().rfind("-", 0) != 0) {
      std::string names;
      for (const CLI::App* other : commands) names += (names.empty() ? "" : ", ") + other->get_name();
      return "unknown command '" + extras.front() + "': the commands are " + names;
    }
    for (const std::string& extra : extras) {
      if (extra.rfind("--", 0) != 0) continue;
      const std::string name = extra.substr(0, extra.find('='));
      std::vector<std::string> owners;
      for (const CLI::App* other : commands)
        if (other->get_name() != command && other->get_option_no_throw(name) != nullptr)
          owners.push_back("'" + other->get_name() + "'");
      if (owners.empty()) continue;
      std::string list;
      for (std::size_t i = 0; i < owners.size(); ++i)
        list += (i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ") + owners[i];
      return name + " is an option of " + list + (command.empty() ? "" : ", not of '" + command + "'");
    }
  }
  const std::string repeated = ": At Most 1 required but received ";
  if (const std::size_t at = what.find(repeated); at != std::string::npos) {
    const std::string count = what.substr(at + repeated.size());
    return what.substr(0, at) + " given " + (count == "2" ? "twice" : count + " times") + "; give it once";
  }
  return what;
}

// Reads the arguments into app; a status when that already answers them.
std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  errno = 0;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& call) {
    return Delivered(out, err, CommandName(app), app.exit(call, out, err));
  } catch (const CLI::CallForAllHelp& call) {
    return Delivered(out, err, CommandName(app), app.exit(call, out, err));
  } catch (const CLI::CallForVersion&) {
    out << "curvecalc " CURVECALC_VERSION "\n";
    return Delivered(out, err, "", ExitStatus::Success);
  } catch (const CLI::ParseError& fault) {
    return UsageFault(err, CommandName(app), Explained(app, fault));
  }
  return std::nullopt;
}

// The remarks a run kept, after its answer (or its refusal, which a batch
// reads as the first line).
void WriteWarnings(std::ostream& err, const std::string& command) {
  for (const std::string& warning : TakeWarnings()) err << Prefix(command) << "warning: " << warning << "\n";
}

int Solve(const std::string& command, const CommandRun& run, std::ostream& out, std::ostream& err) {
  TakeWarnings();
  try {
    const std::string text = run();
    errno = 0;
    out << text;
    const int status = Delivered(out, err, command, ExitStatus::Success);
    WriteWarnings(err, command);
    return status;
  } catch (const UsageError& fault) {
    const int status = UsageFault(err, command, fault.what());
    WriteWarnings(err, command);
    return status;
  } catch (const CheckFailure& failure) {
    err << Prefix(command) << failure.what() << "\n";
    WriteWarnings(err, command);
    return ExitStatus::Refused;
  }
}

}  // namespace

bool IsProblemCommand(const std::string& name) {
  for (const ProblemCommand& command : problemCommands)
    if (name == command.name) return true;
  return false;
}

namespace {

// A problem command's parser, made once a thread and read again for each
// line: making one costs more than solving most problems.
struct ProblemParser {
  CLI::App app{programDescription, "curvecalc"};
  CommandRun run;
};

ProblemParser& ParserOf(const ProblemCommand& command) {
  thread_local std::map<std::string, std::unique_ptr<ProblemParser>> parsers;
  std::unique_ptr<ProblemParser>& parser = parsers[command.name];
  if (!parser) {
    parser = std::make_unique<ProblemParser>();
    parser->app.set_version_flag("--version", "curvecalc " CURVECALC_VERSION);
    parser->app.require_subcommand(1, 1);
    command.add(parser->app, parser->run);
  }
  parser->app.clear();
  parser->run = nullptr;
  return *parser;
}

}  // namespace

int RunProblem(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  const ProblemCommand* chosen = nullptr;
  for (const ProblemCommand& command : problemCommands)
    if (!words.empty() && words.front() == command.name) chosen = &command;
  if (chosen == nullptr) return UsageFault(err, "", "'" + (words.empty() ? "" : words.front()) + "' is not a command");
  std::vector<const char*> argv = {"curvecalc"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  ProblemParser& parser = ParserOf(*chosen);
  if (const std::optional<int> status = Parse(parser.app, (int)argv.size(), argv.data(), out, err)) return *status;
  return Solve(chosen->name, parser.run, out, err);
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                  std::string& printerPath, std::optional<Units>* screenUnits) {
  return RunCommandLine(argc, argv, std::cin, out, err, printerPath, screenUnits);
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                                  std::ostream& err, std::string& printerPath, std::optional<Units>* screenUnits) {
  CLI::App app(programDescription, "curvecalc");
  app.set_version_flag("--version", "curvecalc " CURVECALC_VERSION);
  app.add_option("--printer", printerPath, "the full-screen program prints to PATH instead of LPT1.PRN")
      ->type_name("PATH");
  std::string startingUnits;
  app.add_option("--units", startingUnits, "the full-screen program starts in feet, us-feet or metres")
      ->type_name("UNITS");
  app.require_subcommand(0, 1);
  CommandRun run;
  for (const ProblemCommand& command : problemCommands) command.add(app, run);
  BatchOptions batch;
  CLI::App* batchCommand = AddBatchCommand(app, batch);
  if (const std::optional<int> status = Parse(app, argc, argv, out, err)) return *status;
  const std::string command = CommandName(app);
  if (command.empty()) {
    if (app.count("--units") == 0) return std::nullopt;
    const std::optional<Units> units = ReadUnits(startingUnits);
    if (!units)
      return UsageFault(err, command, "--units '" + startingUnits + "': is not one of " + UnitsChoices);
    if (screenUnits != nullptr) *screenUnits = units;
    return std::nullopt;
  }
  if (app.count("--printer") > 0) return UsageFault(err, command, "--printer is for the full-screen program only");
  if (app.count("--units") > 0)
    return UsageFault(err, command, "--units comes after the command's name: curvecalc " + command + " --units ...");
  if (batchCommand->parsed()) {
    if (batch.format != "json" && batch.format != "csv")
      return UsageFault(err, command, "--format '" + batch.format + "': is not one of json, csv");
    errno = 0;
    if (batch.file.empty() || batch.file == "-") return Delivered(out, err, command, RunBatch(in, batch.format, out, err));
    std::ifstream file(batch.file);
    if (!file) {
      err << Prefix(command) << batch.file << ": cannot be read\n";
      return ExitStatus::UsageFault;
    }
    return Delivered(out, err, command, RunBatch(file, batch.format, out, err));
  }
  return Solve(command, run, out, err);
}
