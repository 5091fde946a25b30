#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/command_runner.h"
#include "cli/commands.h"
#include "cli/units_option.h"
#include "drawing/profile_charts.h"
#include "lines/help_catalogue.h"
#include "lines/message_catalogue.h"
#include "spiral/spiral_geometry.h"
#include "stations/station_table.h"
#include "tools/trapezoidal_transition.h"
#include "tools/transition_stretch.h"
#include "stations/station_overflow.h"
#include "stations/intermediate_stations.h"

namespace {

struct TransitionOptions {
  std::string begin, end, beginOffset, endOffset, increment;
  CLI::Option* incrementGiven = nullptr;
  std::vector<std::string> stations;
  OutputOptions output;
  UnitsOption units;
};

struct TransitionSolved {
  TransitionStretch stretch;
  std::vector<double> typed;
  StationLayout layout;
};

TransitionSolved Solve(const TransitionOptions& o, const PlacementInput&) {
  TransitionSolved s;
  TransitionStretch& stretch = s.stretch;
  const Units units = stretch.units = UnitsOf(o.units);
  stretch.beginStation = ParseStation("--begin", o.begin, units);
  // An offset to the other side of the line is negative.
  stretch.beginOffset = ParseNumber("--begin-offset", o.beginOffset, true);
  stretch.endStation = ParseStation("--end", o.end, units);
  if (!TransitionEndingAccepted(stretch.beginStation, stretch.endStation))
    throw CheckFailure(HelpSentence(EndingNotAfterBeginning));
  stretch.endOffset = ParseNumber("--end-offset", o.endOffset, true);
  stretch.increment =
      IncrementValue(o.increment, o.incrementGiven->count() > 0, DefaultHorizontalIncrement(units));
  RequireStationsFit(stretch.beginStation, stretch.endStation, stretch.increment, CommandLineIncrementLimit, units);
  s.typed = TypedStations(o.stations, units);
  s.layout = StakedStations(stretch.increment, stretch.beginStation, stretch.endStation, s.typed,
                            StretchName::BeginningToEnding, units);
  return s;
}

std::string Draw(const TransitionSolved& s) { return StationChartSvg(TransitionChart(s.stretch, s.layout.stations)); }

std::vector<ReportValue> Values(const TransitionOptions& o, const TransitionSolved& s, const std::vector<std::string>&) {
  std::vector<ReportValue> values = {
      TextValue("/command", "transition"),
      JsonAt("/inputs/begin", GivenStation(o.begin, s.stretch.beginStation, s.stretch.units)),
      JsonAt("/inputs/begin_offset", GivenNumber(&o.beginOffset, s.stretch.beginOffset)),
      JsonAt("/inputs/end", GivenStation(o.end, s.stretch.endStation, s.stretch.units)),
      JsonAt("/inputs/end_offset", GivenNumber(&o.endOffset, s.stretch.endOffset)),
      JsonAt("/inputs/increment",
             GivenNumber(o.incrementGiven->count() > 0 ? &o.increment : nullptr, s.stretch.increment))};
  AddTypedStationInputs(values, o.stations, s.typed, s.stretch.units);
  if (s.stretch.units != Units::Feet) values.push_back(TextValue("/units", UnitsName(s.stretch.units)));
  values.push_back(StationValue("", "/stations/begin", s.stretch.beginStation, s.stretch.units));
  values.push_back(NumberValue("", "/stations/begin/offset", s.stretch.beginOffset));
  values.push_back(StationValue("", "/stations/end", s.stretch.endStation, s.stretch.units));
  values.push_back(NumberValue("", "/stations/end/offset", s.stretch.endOffset));
  values.push_back(NumberValue("", "/elements/increment", s.stretch.increment));
  values.push_back(CountValue("", "/elements/station_count", (int)s.layout.stations.size()));
  values.push_back(GroupValue("/tables"));
  return values;
}

CommandPart Table(const TransitionSolved& s, bool printed) {
  return StationTablePart(BuildStationTable(TableModeName::TransitionOnPrinter, TransitionTableCurve(s.stretch),
                                            s.layout.stations, s.stretch.beginStation, printed),
                          printed);
}

const CommandTable<TransitionOptions, TransitionSolved> transitionCommand = {
    "offset line", &TransitionOptions::output, nullptr, Solve, Draw, Values,
    {{"table", true, "****Trapezoidal Transition****", PartPlace::Tables, Table}}};

std::string Run(const TransitionOptions& o) { return RunCommand(transitionCommand, o); }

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
  o.incrementGiven =
      AddValue(command, "--increment", o.increment, "station increment, feet (default 100; in metres 20)");
  AddValues(command, "--station", o.stations, "an intermediate station (any number of times)");
  AddUnitsOption(command, o.units);
  AddOutputOptions(command, o.output, ShowHelp(NamesOf(transitionCommand.parts)), true);
}
