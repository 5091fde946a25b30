#pragma once

#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/placement_options.h"
#include "cli/report_values.h"

// Where a part's data goes in the JSON object.
enum class PartPlace {
  Report,  // the report: its CSV is the values' report, its JSON the values themselves
  Tables,  // its rows under /tables/<name>
  Values,  // its rows placed by the command's values
};

// One output a command can show: its --show name, whether it is shown when
// --show is not given, the line naming it in text when it is one of several
// tables (null: the report, or a part that names itself), and how it is
// built: its printed lines for text (printed true), or else its data (but
// for the report, whose data are the values). Neither is made when it is
// not wanted: a JSON answer needs no printed line.
template <class Solved>
struct CommandPartRow {
  const char* name;
  bool byDefault;
  const char* title;
  PartPlace place;
  CommandPart (*build)(const Solved& solved, bool printed);
};

// A command as a table: its options' output and placement, how it solves,
// draws and reports, and its parts in their --show order.
template <class Options, class Solved>
struct CommandTable {
  const char* drawing;  // what --format svg draws, for the refusal of --show with it
  OutputOptions Options::*output;
  PlacementOptions Options::*placement;  // null: the command is not placed
  Solved (*solve)(const Options& options, const PlacementInput& placement);
  std::string (*draw)(const Solved& solved);
  // The values of the report and of the JSON object; shown names the parts
  // shown, for values that only some parts bring.
  std::vector<ReportValue> (*values)(const Options& options, const Solved& solved,
                                     const std::vector<std::string>& shown);
  std::vector<CommandPartRow<Solved>> parts;
};

// The parts' names as --show knows them and the default ones.
struct PartNames {
  std::vector<std::string> known, defaults;
};
template <class Solved>
PartNames NamesOf(const std::vector<CommandPartRow<Solved>>& parts) {
  PartNames names;
  for (const CommandPartRow<Solved>& part : parts) {
    names.known.push_back(part.name);
    if (part.byDefault) names.defaults.push_back(part.name);
  }
  return names;
}

// The help of --show, from the parts, so that it cannot drift from them.
std::string ShowHelp(const PartNames& names);

// The JSON object: the version of its shape, the values, the placement as
// typed and understood, and the rows of the shown parts that go under
// /tables (a name's '-' written '_'), the coordinates beside them; its
// members in the order version, command, units, inputs, elements,
// stations, tables, coordinates.
inline constexpr int JsonShapeVersion = 2;
// It takes the values' and the parts' data rather than copying them.
JsonValue CommandJson(std::vector<ReportValue>&& values, JsonValue&& placement, std::vector<CommandPart>& parts,
                      const std::vector<PartPlace>& places);

// A table's printed lines under a line naming it.
PrintedDocument Titled(const char* title, const PrintedDocument& printed);

// Reads --format and --show, places, solves, and writes the shown parts or
// the drawing in the format.
template <class Options, class Solved>
std::string RunCommand(const CommandTable<Options, Solved>& command, const Options& options) {
  const OutputOptions& output = options.*command.output;
  const OutputFormat format = ParseFormat(output.format, true);
  const PartNames names = NamesOf(command.parts);
  const std::vector<std::string> shown =
      ShownParts(output.showGiven != nullptr && output.showGiven->count() > 0 ? std::optional(output.show)
                                                                               : std::nullopt,
                 names.known, names.defaults, format, command.drawing);
  PlacementInput placement;
  if (command.placement != nullptr) {
    placement = ReadPlacement(options.*command.placement);
    RequirePlacementForCoordinates(placement, shown);
  }
  const Solved solved = command.solve(options, placement);
  CommandOutput written;
  const bool printed = format == OutputFormat::Text;
  if (format == OutputFormat::Svg) {
    written.svg = command.draw(solved);
    return FormatOutput(written, format);
  }

  // Text needs the printed lines alone.
  std::vector<ReportValue> values = printed ? std::vector<ReportValue>() : command.values(options, solved, shown);
  // Two tables may share a heading (deflections and chords, the two
  // spirals): of several, each is under a line naming it.
  std::size_t tables = 0;
  for (const std::string& name : shown)
    for (const CommandPartRow<Solved>& part : command.parts)
      if (name == part.name && part.title != nullptr) ++tables;
  std::vector<PartPlace> places;
  for (const std::string& name : shown) {
    for (const CommandPartRow<Solved>& part : command.parts) {
      if (name != part.name) continue;
      CommandPart built = part.build(solved, printed);
      built.name = name;
      if (printed && tables > 1 && part.title != nullptr) built.printed = Titled(part.title, built.printed);
      if (!printed && part.place == PartPlace::Report && format == OutputFormat::Csv) built.data = ReportTable(values);
      written.parts.push_back(std::move(built));
      places.push_back(part.place);
    }
  }
  if (format == OutputFormat::Json)
    written.json = CommandJson(std::move(values),
                               command.placement != nullptr ? PlacementJson(options.*command.placement, placement)
                                                            : JsonValue(),
                               written.parts, places);
  return FormatOutput(written, format);
}
