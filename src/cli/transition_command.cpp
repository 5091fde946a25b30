#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "drawing/profile_charts.h"
#include "lines/help_catalogue.h"
#include "lines/message_catalogue.h"
#include "spiral/spiral_geometry.h"
#include "stations/station_table.h"
#include "tools/trapezoidal_transition.h"
#include "tools/transition_stretch.h"
#include "stations/station_overflow.h"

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
  TransitionStretch stretch;
  stretch.beginStation = ParseStation("--begin", o.begin);
  // An offset to the other side of the line is negative.
  stretch.beginOffset = ParseNumber("--begin-offset", o.beginOffset, true);
  stretch.endStation = ParseStation("--end", o.end);
  if (!TransitionEndingAccepted(stretch.beginStation, stretch.endStation))
    throw CheckFailure(HelpSentence(EndingNotAfterBeginning));
  stretch.endOffset = ParseNumber("--end-offset", o.endOffset, true);
  stretch.increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, 100.0);
  if (StationsOverflow(stretch.beginStation, stretch.endStation, stretch.increment))
    Refuse(MessageName::StationOverflow);
  const std::vector<double> typed = TypedStations(o.stations);
  const StationLayout layout = StakedStations(stretch.increment, stretch.beginStation, stretch.endStation, typed, 'g');
  const auto stationCount = (std::int16_t)layout.stations.size();

  CommandOutput output;
  if (format == OutputFormat::Svg) {
    output.svg = StationChartSvg(TransitionChart(stretch, layout.stations));
    return FormatOutput(output, format);
  }
  const StationTable built =
      BuildStationTable('h', TransitionTableCurve(stretch), layout.stations, stretch.beginStation);
  output.parts.push_back({"table", PrintedStationTable(built), StationTableData(built)});

  nlohmann::json stations = nlohmann::json::array();
  for (double station : typed) stations.push_back(JsonStation(station));
  output.json = {
      {"command", "transition"},
      {"inputs",
       {{"begin", JsonStation(stretch.beginStation)},
        {"end", JsonStation(stretch.endStation)},
        {"begin_offset", stretch.beginOffset},
        {"end_offset", stretch.endOffset},
        {"increment", stretch.increment},
        {"stations", stations}}},
      {"stations", {{"count", stationCount}}},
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
