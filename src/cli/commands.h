#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

// The five commands. Each adds its subcommand to the application; once the
// arguments are read, the chosen one leaves in run what it will do: solve
// its problem and return the text for standard output. UsageError and
// CheckFailure leave it.
using CommandRun = std::function<std::string()>;

void AddHorizontalCommand(CLI::App& app, CommandRun& run);
void AddCompoundCommand(CLI::App& app, CommandRun& run);
void AddVerticalCommand(CLI::App& app, CommandRun& run);
void AddSpiralCommand(CLI::App& app, CommandRun& run);
void AddTransitionCommand(CLI::App& app, CommandRun& run);

// Options every command shares.
struct OutputOptions {
  std::string format = "text";
  std::string show;
};
// drawing: the command also draws (--format svg).
void AddOutputOptions(CLI::App* command, OutputOptions& options, const std::string& showHelp, bool drawing = false);

// A value option taken at most once.
CLI::Option* AddValue(CLI::App* command, const std::string& name, std::string& value, const std::string& help);
// A value option that may be repeated, values in the order given.
CLI::Option* AddValues(CLI::App* command, const std::string& name, std::vector<std::string>& values,
                       const std::string& help);
