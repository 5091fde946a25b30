#include "cli/command_line.h"

#include <cerrno>
#include <cstring>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/commands.h"

void AddOutputOptions(CLI::App* command, OutputOptions& options, const std::string& showHelp, bool drawing) {
  AddValue(command, "--format", options.format,
           drawing ? "text (the printed lines), csv, json or svg (a drawing); default text"
                   : "text (the printed lines), csv or json; default text");
  if (!showHelp.empty()) AddValue(command, "--show", options.show, showHelp);
}

CLI::Option* AddValue(CLI::App* command, const std::string& name, std::string& value, const std::string& help) {
  return command->add_option(name, value, help)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

CLI::Option* AddValues(CLI::App* command, const std::string& name, std::vector<std::string>& values,
                       const std::string& help) {
  return command->add_option(name, values, help)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

namespace {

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

}  // namespace

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                  std::string& printerPath) {
  CLI::App app("curvecalc: road-alignment curves, their elements and staking tables.\n"
               "Without a command, the full-screen calculator.",
               "curvecalc");
  app.set_version_flag("--version", "curvecalc " CURVECALC_VERSION);
  app.add_option("--printer", printerPath, "the full-screen program prints to PATH instead of LPT1.PRN")
      ->type_name("PATH");
  app.require_subcommand(0, 1);
  CommandRun run;
  AddHorizontalCommand(app, run);
  AddCompoundCommand(app, run);
  AddVerticalCommand(app, run);
  AddSpiralCommand(app, run);
  AddTransitionCommand(app, run);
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
    return UsageFault(err, CommandName(app), fault.what());
  }
  const std::string command = CommandName(app);
  if (command.empty()) return std::nullopt;
  if (app.count("--printer") > 0) return UsageFault(err, command, "--printer is for the full-screen program only");
  try {
    const std::string text = run();
    errno = 0;
    out << text;
    return Delivered(out, err, command, ExitStatus::Success);
  } catch (const UsageError& fault) {
    return UsageFault(err, command, fault.what());
  } catch (const CheckFailure& failure) {
    err << Prefix(command) << failure.what() << "\n";
    return ExitStatus::Refused;
  }
}
