#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The problem commands. Each adds its subcommand to the application; once the
// arguments are read, the chosen one leaves in run what it will do: solve
// its problem and return the text for standard output. UsageError and
// CheckFailure leave it.
using CommandRun = std::function<std::string()>;

void AddHorizontalCommand(CLI::App& app, CommandRun& run);
void AddCompoundCommand(CLI::App& app, CommandRun& run);
void AddVerticalCommand(CLI::App& app, CommandRun& run);
void AddSpiralCommand(CLI::App& app, CommandRun& run);
void AddTransitionCommand(CLI::App& app, CommandRun& run);
void AddAlignmentCommand(CLI::App& app, CommandRun& run);

// A command's subcommand and its options, which live as long as the run it
// leaves: once the arguments are read, run solves with them.
template <class Options>
struct NewCommand {
  CLI::App* command;
  Options& options;
};
template <class Options>
NewCommand<Options> AddCommand(CLI::App& app, CommandRun& run, const std::string& name, const std::string& description,
                               std::string (*solve)(const Options&)) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(name, description);
  command->callback([options, &run, solve] { run = [options, solve] { return solve(*options); }; });
  // A batch parses many lines with one command: each parse starts from the
  // options as they were made, so nothing of an earlier line stays.
  auto pristine = std::make_shared<std::optional<Options>>();
  command->preparse_callback([options, pristine](std::size_t) {
    if (*pristine)
      *options = **pristine;
    else
      pristine->emplace(*options);
  });
  return {command, *options};
}

// Options every command shares.
struct OutputOptions {
  std::string format = "text";
  std::string show;
  CLI::Option* showGiven = nullptr;  // --show '' is given, and refused, unlike no --show
};
// drawing: the command also draws (--format svg).
void AddOutputOptions(CLI::App* command, OutputOptions& options, const std::string& showHelp, bool drawing = false);

// A value option taken at most once.
CLI::Option* AddValue(CLI::App* command, const std::string& name, std::string& value, const std::string& help);
// A value option that may be repeated, values in the order given.
CLI::Option* AddValues(CLI::App* command, const std::string& name, std::vector<std::string>& values,
                       const std::string& help);
