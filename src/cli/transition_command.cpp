#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "drawing/profile_charts.h"
#include "shell/curve_state.h"
#include "entry/help_lines.h"
#include "entry/messages.h"
#include "spiral/spiral_geometry.h"
#include "stations/station_table.h"
#include "tools/trapezoidal_transition.h"

namespace {

struct TransitionOptions {
  std::string begin, end, beginOffset, endOffset, increment;
  CLI::Option* incrementGiven = nullptr;
  std::vector<std::string> stations;
  OutputOptions output;
};

std::string Run(const TransitionOptions& o) {
  const OutputFormat format = ParseFormat(o.output.format, true);
  ShownParts(o.output.show, {"table"}, {"table"}, "table", format, "offset line");
  // The stretch and its offsets in the fields the table reads them from.
  CurveState curve;
  curve.pcStation = ParseStation("--begin", o.begin);
  // An offset to the other side of the line is negative.
  curve.offset1 = ParseNumber("--begin-offset", o.beginOffset, true);
  curve.ptStation = ParseStation("--end", o.end);
  if (!TransitionEndingAccepted(curve.pcStation, curve.ptStation))
    throw CheckFailure(HelpSentence(EndingNotAfterBeginning));
  curve.offset2 = ParseNumber("--end-offset", o.endOffset, true);
  curve.increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, 100.0);
  if (StationsOverflow(curve.pcStation, curve.ptStation, curve.increment)) Refuse(MessageName::StationOverflow, curve);
  const std::vector<double> typed = TypedStations(o.stations);
  const StationLayout layout = StakedStations(curve.increment, curve.pcStation, curve.ptStation, typed, 'g');
  curve.stationCount = (std::int16_t)layout.stations.size();

  CommandOutput output;
  if (format == OutputFormat::Svg) {
    output.svg = StationChartSvg(TransitionChart(curve, layout.stations));
    return FormatOutput(output, format);
  }
  const StationTable built = BuildStationTable('h', curve, layout.stations, curve.pcStation);
  output.parts.push_back({"table", PrintedStationTable(built), StationTableData(built)});

  nlohmann::json stations = nlohmann::json::array();
  for (double station : typed) stations.push_back(JsonStation(station));
  output.json = {
      {"command", "transition"},
      {"inputs",
       {{"begin", JsonStation(curve.pcStation)},
        {"end", JsonStation(curve.ptStation)},
        {"begin_offset", curve.offset1},
        {"end_offset", curve.offset2},
        {"increment", curve.increment},
        {"stations", stations}}},
      {"stations", {{"count", curve.stationCount}}},
      {"tables", {{"table", JsonRows(output.parts.front().data)}}},
  };
  return FormatOutput(output, format);
}

}  // namespace

void AddTransitionCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "transition", "a trapezoidal transition of an offset", Run);
  command->footer(
      "The offset changes in a straight line from the beginning station to the ending station.\n"
      "Example: curvecalc transition --begin 10+00 --begin-offset 12 --end 12+00 --end-offset 24 --increment 50");
  AddValue(command, "--begin", o.begin, "beginning station (12+34.56, 12 for 12+00, or 1234.56 ft)")->required();
  AddValue(command, "--begin-offset", o.beginOffset, "offset at the beginning station, feet")->required();
  AddValue(command, "--end", o.end, "ending station, after the beginning")->required();
  AddValue(command, "--end-offset", o.endOffset, "offset at the ending station, feet")->required();
  o.incrementGiven = AddValue(command, "--increment", o.increment, "station increment, feet (default 100)");
  AddValues(command, "--station", o.stations, "an intermediate station (any number of times)");
  AddOutputOptions(command, o.output, "table (the one output; default table)", true);
}
