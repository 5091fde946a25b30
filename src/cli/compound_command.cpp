#include <algorithm>
#include <cctype>
#include <optional>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/command_runner.h"
#include "cli/commands.h"
#include "cli/coordinate_list.h"
#include "plan/compound_plan.h"
#include "plan/coordinate_table.h"
#include "cli/placement_options.h"
#include "cli/units_option.h"
#include "horizontal/degree_of_curve.h"
#include "plan/plan_points.h"
#include "compound/compound_geometry.h"
#include "compound/compound_report.h"
#include "compound/compound_curve.h"
#include "horizontal/simple_curve.h"
#include "lines/entry_refusals.h"
#include "lines/message_catalogue.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "horizontal/curve_elements.h"
#include "horizontal/station_derivation.h"
#include "stations/arc_stretches.h"
#include "stations/intermediate_stations.h"
#include "stations/station_table.h"
#include "stations/station_overflow.h"
#include "lines/prompt_catalogue.h"

namespace {

// The printed mode of an arc's table, as the compound flow prints it.
constexpr TableMode ArcTableMode = TableModeName::ArcChordsOnPrinter;

// Each arc's fields and the prompts whose refusals its entries give.
struct ArcFields {
  double CompoundCurve::*radius;
  double CompoundCurve::*delta;  // radians once entered
  DmsAngle CompoundCurve::*dms;
  double CompoundCurve::*tangent;
  PromptCode radiusPrompt;
  PromptCode anglePrompt;
};
constexpr ArcFields arcFields[] = {
    {&CompoundCurve::radius1, &CompoundCurve::delta1, &CompoundCurve::delta1Dms, &CompoundCurve::tangent1, PromptName::FirstRadius, AngleName::DeltaOne},
    {&CompoundCurve::radius2, &CompoundCurve::delta2, &CompoundCurve::delta2Dms, &CompoundCurve::tangent2, PromptName::SecondRadius, AngleName::DeltaTwo},
    {&CompoundCurve::radius3, &CompoundCurve::delta3, &CompoundCurve::delta3Dms, &CompoundCurve::tangent3, PromptName::ThirdRadius, AngleName::DeltaThree},
};

struct CompoundOptions {
  std::vector<std::string> radii, deltas, increments, offsets, stations;
  KnownStationOptions known;
  PlacementOptions placement;
  OutputOptions output;
  UnitsOption units;
  std::string degreeDefinition;
  CLI::Option* degreeDefinitionGiven = nullptr;
};

// --degree-definition chord stations every arc along 100-ft chords (feet only).
DegreeDefinition DefinitionOf(const CompoundOptions& o, Units units) {
  if (o.degreeDefinitionGiven->count() == 0) return DegreeDefinition::Arc;
  if (IsMetric(units)) throw UsageError("--degree-definition: in metres no degree of curve is used");
  if (const std::optional<DegreeDefinition> definition = ReadDegreeDefinition(o.degreeDefinition)) return *definition;
  throw UsageError("--degree-definition '" + o.degreeDefinition + "': is not one of arc, chord");
}

// One arc once staked: its own simple-curve elements, increment, offset and
// table.
struct StakedArc {
  SimpleCurve curve;
  double first = 0.0, last = 0.0;
  std::vector<double> typed;
  StationTable table;
};

int EnterArcs(const CompoundOptions& o, CompoundCurve& curve) {
  const std::size_t count = o.radii.size();
  if (count < 2 || count > 3 || o.deltas.size() != count)
    throw UsageError("give --radius and --delta two or three times each, paired in order from the PC; " +
                     std::to_string(o.radii.size()) + " radii and " + std::to_string(o.deltas.size()) +
                     " deltas given");
  for (std::size_t i = 0; i < count; ++i) {
    const ArcFields& arc = arcFields[i];
    const double radius = ParseNumber("--radius", o.radii[i]);
    if (radius == 0.0) throw CheckFailure("--radius " + o.radii[i] + ": " + ZeroRefusal(arc.radiusPrompt));
    const AngleValue angle = ParseAngle("--delta", o.deltas[i]);
    const std::string refusal = AngleRefusal(arc.anglePrompt, angle.dms, angle.decimal);
    if (!refusal.empty()) throw CheckFailure("--delta " + o.deltas[i] + ": " + refusal);
    curve.*arc.radius = radius;
    curve.*arc.dms = angle.dms;
    curve.*arc.delta = ArcAngleRadians(angle.decimal);
  }
  return (int)count;
}

// --increment or --offset: once for every arc, once per arc, or not at all.
std::vector<double> PerArc(const char* option, const std::vector<std::string>& texts, int arcCount,
                           double defaultValue) {
  if (texts.size() > 1 && texts.size() != (std::size_t)arcCount)
    throw UsageError(std::string(option) + " is given once for every arc or once per arc (" +
                     std::to_string(arcCount) + " arcs); " + std::to_string(texts.size()) + " given");
  std::vector<double> values((std::size_t)arcCount, defaultValue);
  for (int i = 0; i < arcCount; ++i)
    if (!texts.empty()) values[(std::size_t)i] = ParseNumber(option, texts[texts.size() == 1 ? 0 : (std::size_t)i]);
  return values;
}

std::vector<StakedArc> StakeArcs(const CompoundOptions& o, int arcCount, const CompoundCurve& curve,
                                 DegreeDefinition definition) {
  const Units units = curve.units;
  const std::vector<double> increments =
      PerArc("--increment", o.increments, arcCount, DefaultHorizontalIncrement(units));
  const std::vector<double> offsets = PerArc("--offset", o.offsets, arcCount, 0.0);
  std::vector<StakedArc> arcs((std::size_t)arcCount);
  for (int i = 0; i < arcCount; ++i) {
    const CompoundArcStretch& stretch = ArcStretch(arcCount, i);
    arcs[(std::size_t)i].first = curve.*stretch.first;
    arcs[(std::size_t)i].last = curve.*stretch.last;
  }
  std::vector<ArcStretchStations> stretches;
  for (const StakedArc& arc : arcs) stretches.push_back({arc.first, arc.last});
  for (double station : TypedStations(o.stations, units)) {
    const std::optional<std::size_t> holder = ArcHoldingStation(stretches, station);
    if (!holder)
      throw CheckFailure("--station " + FormatStation(station, units) + ": " +
                         IntermediateStationRefusal(station, curve.pcStation, curve.ptStation, StretchName::PcToPt, 0));
    arcs[*holder].typed.push_back(station);
  }
  // Arc by arc, as the flow checks them: the increment, the offset, the stations.
  for (int i = 0; i < arcCount; ++i) {
    StakedArc& arc = arcs[(std::size_t)i];
    const ArcFields& fields = arcFields[i];
    SimpleCurve& c = arc.curve;
    c.increment = increments[(std::size_t)i];
    RequireStationsFit(arc.first, arc.last, c.increment, CommandLineIncrementLimit, units);
    const double radius = curve.*fields.radius;
    if (OffsetOverRadius(offsets[(std::size_t)i], radius)) Refuse(MessageName::OffsetOverRadius);
    c.offset1 = offsets[(std::size_t)i];
    c.offset2 = 0.0;
    const StationLayout layout =
        StakedStations(c.increment, arc.first, arc.last, arc.typed, ArcStretch(arcCount, i).rangeLetter, units);
    if (!layout.fallback) {
      c.firstSubchord = layout.leadIn;
      c.lastSubchord = layout.leadOut;
    }
    c.stationCount = (int)layout.stations.size();
    c.radius = radius;
    c.delta = ArcAngleDegrees(curve.*fields.delta);
    c.units = units;
    c.degreeDefinition = definition;
    c.pcStation = arc.first;
    ComputeCurveElements(c);
    arc.table = BuildStationTable(ArcTableMode, DeflectionTableCurve(c), layout.stations, arc.first);
  }
  return arcs;
}

// Every arc's rows in one table, the arc's number first. An arc with an
// offset has columns the others lack; their cells stay empty.
DataTable StationsData(const std::vector<StakedArc>& arcs) {
  DataTable data;
  data.columns = {"arc"};
  std::vector<DataTable> tables;
  for (const StakedArc& arc : arcs) {
    tables.push_back(StationTableData(arc.table));
    for (const std::string& column : tables.back().columns)
      if (std::find(data.columns.begin(), data.columns.end(), column) == data.columns.end())
        data.columns.push_back(column);
  }
  for (std::size_t a = 0; a < tables.size(); ++a) {
    for (const std::vector<DataCell>& cells : tables[a].rows) {
      std::vector<DataCell> row(data.columns.size(), DataCell());
      row[0] = DataCell((double)(a + 1));
      for (std::size_t k = 0; k < cells.size(); ++k) {
        const auto at = std::find(data.columns.begin(), data.columns.end(), tables[a].columns[k]);
        row[(std::size_t)(at - data.columns.begin())] = cells[k];
      }
      data.rows.push_back(std::move(row));
    }
  }
  return data;
}

// The compound curve on the ground, or drawn from the origin without coordinates.
CompoundCurvePlan Plan(const CompoundCurve& curve, int arcCount, const PlacementInput& input, KnownPoint known) {
  if (!input.placement) return PlanCompoundCurve(curve, arcCount, LocalPlacement(), KnownAt::Begin);
  return PlanCompoundCurve(curve, arcCount, *input.placement, KnownAtPoint(known));
}

struct CompoundSolved {
  CompoundCurve curve;
  int arcCount = 0;
  DegreeDefinition definition = DegreeDefinition::Arc;
  std::vector<StakedArc> arcs;
  CompoundCurvePlan plan;
  PlacementInput placement;
};

CompoundSolved SolveCurve(const CompoundOptions& o, const PlacementInput& placement) {
  CompoundSolved s;
  s.placement = placement;
  CompoundCurve& curve = s.curve;
  const Units units = UnitsOf(o.units);
  s.definition = DefinitionOf(o, units);
  const int arcCount = s.arcCount = EnterArcs(o, curve);
  const std::optional<CompoundCurve> solved = SolveCompoundCurve(curve, arcCount);
  if (!solved) Refuse(MessageName::ErrorInData);
  curve = *solved;
  curve.units = units;
  curve.degreeDefinition = s.definition;
  const PlacedStations placed = PlaceCurve(o.known, CompoundCurveArcs(curve, arcCount), units);
  curve.pcStation = placed.stations.pc;
  curve.piStation = placed.stations.pi;
  curve.ptStation = placed.stations.pt;
  curve.pccStation = placed.stations.pcc;
  curve.pcc2Station = placed.stations.pcc2;
  const KnownPoint known = placed.known;
  s.arcs = StakeArcs(o, arcCount, curve, s.definition);
  s.plan = Plan(curve, arcCount, placement, known);
  return s;
}

std::string Draw(const CompoundSolved& s) {
  std::vector<double> offsets;
  std::vector<std::vector<double>> stations;
  for (const StakedArc& arc : s.arcs) {
    offsets.push_back(arc.curve.offset1);
    stations.emplace_back();
    for (const StationTableRow& row : arc.table.rows) stations.back().push_back(row.station);
  }
  return PlanSvg(CompoundCurveDrawing(s.plan, s.curve, offsets, s.placement.placement.has_value(), stations));
}

std::optional<double> Offset(double offset) { return offset != 0.0 ? std::optional(offset) : std::nullopt; }

// PC, PCC or PCC1 and PCC2, PI, PT: the names of the coordinates list, in
// lower case for JSON and with _station in the CSV report.
std::vector<ReportValue> KeyStationValues(const CompoundSolved& s) {
  std::vector<ReportValue> values;
  for (const CompoundKeyStation& key : CompoundKeyStations(s.curve, s.arcCount)) {
    std::string name = key.name;
    for (char& ch : name) ch = (char)std::tolower((unsigned char)ch);
    values.push_back(StationValue(name + "_station", "/stations/" + name, key.station, s.curve.units));
  }
  return values;
}

std::vector<ReportValue> Values(const CompoundOptions& o, const CompoundSolved& s, const std::vector<std::string>&) {
  const CompoundCurve& c = s.curve;
  std::vector<ReportValue> values = {TextValue("/command", "compound"), ListValue("/inputs/radii"),
                                     ListValue("/inputs/deltas")};
  for (std::size_t i = 0; i < o.radii.size() && i < (std::size_t)s.arcCount; ++i) {
    values.push_back(JsonAt("/inputs/radii/-", GivenNumber(&o.radii[i], c.*arcFields[i].radius)));
    values.push_back(JsonAt("/inputs/deltas/-", GivenAngle(o.deltas[i], ArcAngleDegrees(c.*arcFields[i].delta))));
  }
  AddKnownStationInput(values, o.known, {c.pcStation, c.piStation, c.ptStation, c.pccStation, c.pcc2Station},
                       c.units);
  values.push_back(ListValue("/inputs/increments"));
  for (const std::string& increment : o.increments)
    values.push_back(JsonAt("/inputs/increments/-", GivenNumber(&increment, ParseNumber("--increment", increment))));
  values.push_back(ListValue("/inputs/offsets"));
  for (const std::string& offset : o.offsets)
    values.push_back(JsonAt("/inputs/offsets/-", GivenNumber(&offset, ParseNumber("--offset", offset))));
  AddTypedStationInputs(values, o.stations, TypedStations(o.stations, c.units), c.units);

  values.push_back(ListValue("/elements/arcs"));
  for (int i = 0; i < s.arcCount; ++i) {
    const ArcFields& fields = arcFields[i];
    const StakedArc& arc = s.arcs[(std::size_t)i];
    const SimpleCurve& a = arc.curve;
    const std::string prefix = "arc" + std::to_string(i + 1) + "_";
    const std::string place = "/elements/arcs/" + std::to_string(i) + "/";
    const std::vector<ReportValue> one = {
        CountValue("", place + "arc", i + 1),
        AngleValueOf(prefix + "delta", place + "delta", ArcAngleDegrees(c.*fields.delta)),
        NumberValue(prefix + "radius", place + "radius", c.*fields.radius),
        NumberValue(prefix + "tangent", place + "tangent", c.*fields.tangent),
        NumberValue(prefix + "length_of_curve", place + "length_of_curve", ArcLength(c.*fields.radius, c.*fields.delta)),
        AngleValueOf("", place + "degree_of_curve", a.degreeOfCurve),
        NumberValue("", place + "long_chord", a.longChord),
        StationValue("", place + "begin", arc.first, c.units),
        StationValue("", place + "end", arc.last, c.units),
        NumberValue("", place + "increment", a.increment),
        NumberValue("", place + "offset1", Offset(a.offset1)),
        CountValue("", place + "station_count", a.stationCount)};
    values.insert(values.end(), one.begin(), one.end());
  }
  if (c.units != Units::Feet) values.push_back(TextValue("/units", UnitsName(c.units)));
  if (s.definition != DegreeDefinition::Arc)
    values.push_back(TextValue("/inputs/degree_definition", DegreeDefinitionName(s.definition)));
  values.push_back(NumberValue("tangent_pc_to_pi", "/elements/tangent_pc_to_pi", c.tangentPcPi));
  values.push_back(NumberValue("tangent_pi_to_pt", "/elements/tangent_pi_to_pt", c.tangentPiPt));
  const std::vector<ReportValue> keys = KeyStationValues(s);
  values.insert(values.end(), keys.begin(), keys.end());
  values.push_back(GroupValue("/tables"));
  return values;
}

CommandPart Report(const CompoundSolved& s, bool printed) {
  if (!printed) return {};
  return {"", PrintedCompoundReport(s.curve, s.arcCount), {}};
}

// PC, PCC, PI and PT, which the printed report leaves to the tables.
CommandPart KeyStations(const CompoundSolved& s, bool printed) {
  if (printed) return {"", PrintedCompoundKeyStations(s.curve, s.arcCount), {}};
  return {"", {}, ReportTable(KeyStationValues(s))};
}

// Every arc's table under its title; in CSV and JSON one table of every
// arc's rows. The printer names an arc only with its offset; here an arc
// without one is named too, or its table would not say which arc it is.
CommandPart Stations(const CompoundSolved& s, bool printed) {
  CommandPart part;
  if (!printed) {
    part.data = StationsData(s.arcs);
    return part;
  }
  for (int i = 0; i < s.arcCount; ++i) {
    const StakedArc& arc = s.arcs[(std::size_t)i];
    const char* title = ArcStretch(s.arcCount, i).printerTitle;
    if (arc.curve.offset1 == 0.0) part.printed.Line(title);
    part.printed.Append(PrintedArcTitle(title, arc.curve.offset1, arc.curve.units));
    part.printed.Append(PrintedStationTable(arc.table));
  }
  return part;
}

CommandPart Coordinates(const CompoundSolved& s, bool) {
  // Each arc's stations from its own table; the offsets differ by arc,
  // so the heading names none and each row its line.
  std::vector<CoordinateRow> rows = s.plan.keyPoints;
  for (int i = 0; i < s.arcCount; ++i) {
    const StakedArc& arc = s.arcs[(std::size_t)i];
    const std::vector<CoordinateRow> points =
        ArcStationPoints(s.plan.arcs[(std::size_t)i], arc.table, arc.curve.offset1, arc.curve.offset2);
    rows.insert(rows.end(), points.begin(), points.end());
  }
  return CoordinatePart(rows, s.placement.survey, 0.0, 0.0, s.curve.units);
}

const CommandTable<CompoundOptions, CompoundSolved> compoundCommand = {
    "plan", &CompoundOptions::output, &CompoundOptions::placement, SolveCurve, Draw, Values,
    {
        {"report", true, nullptr, PartPlace::Report, Report},
        {"key-stations", false, nullptr, PartPlace::Values, KeyStations},  // stations in JSON
        {"stations", true, nullptr, PartPlace::Tables, Stations},  // names each arc
        {"coordinates", false, "****Coordinates****", PartPlace::Tables, Coordinates},
    }};

std::string Run(const CompoundOptions& o) { return RunCommand(compoundCommand, o); }

}  // namespace

void AddCompoundCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "compound", "two or three arcs", Run);
  command->footer(
      "Give --radius and --delta two or three times, paired in order from the PC,\n"
      "and one of --pc, --pi, --pt.\n"
      "Example: curvecalc compound --radius 1000 --delta 20 --radius 500 --delta 30 --pc 10+00");
  AddValues(command, "--radius", o.radii, "an arc's radius, feet (two or three times, from the PC)");
  AddValues(command, "--delta", o.deltas, "an arc's central angle (30.5, 30d30m, 30:30:00), with its --radius");
  AddKnownStationOptions(command, o.known);
  AddValues(command, "--increment", o.increments, "station increment, feet: once for every arc or once per arc "
                                                  "(default 100)");
  AddValues(command, "--offset", o.offsets, "an offset line, feet: once for every arc or once per arc");
  AddValues(command, "--station", o.stations, "an intermediate station, staked on the arc that holds it");
  AddPlacementOptions(command, o.placement, "the PC, PI or PT (the station given)");
  o.degreeDefinitionGiven = AddValue(command, "--degree-definition", o.degreeDefinition,
                                     "arc (the default) or chord: each arc stationed along its arc or along "
                                     "100-ft chords");
  AddUnitsOption(command, o.units);
  AddOutputOptions(command, o.output, ShowHelp(NamesOf(compoundCommand.parts)), true);
}
