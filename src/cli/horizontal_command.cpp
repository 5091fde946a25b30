#include <algorithm>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/command_runner.h"
#include "cli/commands.h"
#include "cli/coordinate_list.h"
#include "plan/coordinate_table.h"
#include "plan/horizontal_plan.h"
#include "cli/placement_options.h"
#include "cli/units_option.h"
#include "horizontal/simple_curve.h"
#include "lines/entry_refusals.h"
#include "lines/message_catalogue.h"
#include "numbers/angles.h"
#include "numbers/dms_text.h"
#include "numbers/real_format.h"
#include "horizontal/arc_chords.h"
#include "horizontal/curve_data_report.h"
#include "horizontal/curve_elements.h"
#include "horizontal/known_element.h"
#include "horizontal/pair_solver.h"
#include "horizontal/station_derivation.h"
#include "horizontal/tangent_middle_ordinate.h"
#include "stations/station_table.h"
#include "stations/station_overflow.h"
#include "lines/prompt_catalogue.h"
#include "stations/intermediate_stations.h"

namespace {

using K = KnownElement;

// The elements a curve can be given by, in the menus' order.
struct ElementOption {
  const char* name;
  K element;
  const char* help;
};
constexpr ElementOption elementOptions[] = {
    {"--delta", K::Delta, "central angle (30.5, 30d30m, 30:30:00)"},
    {"--degree", K::DegreeOfCurve, "degree of curve, arc definition (an angle)"},
    {"--radius", K::Radius, "radius, feet"},
    {"--tangent", K::Tangent, "tangent distance, feet"},
    {"--length", K::LengthOfArc, "length of arc, feet"},
    {"--chord", K::LongChord, "long chord, feet"},
    {"--middle-ordinate", K::MiddleOrdinate, "middle ordinate, feet"},
    {"--external", K::External, "external distance, feet"},
};
constexpr std::size_t elementCount = std::size(elementOptions);

struct HorizontalOptions {
  std::string values[elementCount];
  CLI::Option* given[elementCount] = {};
  std::string point, solution, increment;
  CLI::Option *pointGiven = nullptr, *solutionGiven = nullptr, *incrementGiven = nullptr;
  KnownStationOptions known;
  std::vector<std::string> offsets, stations;
  PlacementOptions placement;
  OutputOptions output;
  UnitsOption units;
  std::string degreeDefinition;
  CLI::Option* degreeDefinitionGiven = nullptr;
};

// --degree-definition: arc unless chord is named. In metres no degree of
// curve is used, so neither --degree nor a definition is taken.
DegreeDefinition DefinitionOf(const std::string& text, bool given) {
  if (!given) return DegreeDefinition::Arc;
  if (const std::optional<DegreeDefinition> definition = ReadDegreeDefinition(text)) return *definition;
  throw UsageError("--degree-definition '" + text + "': is not one of arc, chord");
}

void RequireDegreeInFeet(Units units, bool degreeGiven, bool definitionGiven) {
  if (!IsMetric(units)) return;
  if (degreeGiven)
    throw UsageError("--degree: in metres a curve is given by its radius (--radius), not by a degree of curve");
  if (definitionGiven) throw UsageError("--degree-definition: in metres no degree of curve is used");
}

// A typed element into the curve, refused as its entry would refuse it.
void Enter(const ElementOption& option, const std::string& text, SimpleCurve& curve) {
  const ElementEntry& entry = EntryOf(option.element);
  if (entry.isAngle) {
    const AngleValue angle = ParseAngle(option.name, text);
    const std::string refusal = AngleRefusal(entry.code, angle.dms, angle.decimal);
    if (!refusal.empty()) throw CheckFailure(std::string(option.name) + " " + text + ": " + refusal);
    curve.*entry.field = angle.decimal;
    curve.*entry.dms = angle.dms;
    return;
  }
  const double value = ParseNumber(option.name, text);
  if (value == 0.0) throw CheckFailure(std::string(option.name) + " " + text + ": " + ZeroRefusal(entry.code));
  curve.*entry.field = value;
}

std::string DeltaText(double delta) {
  DmsAngle dms;
  DecimalToDms(delta, dms.degrees, dms.minutes, dms.seconds);
  return "Delta " + DmsText(dms, DmsWidths{1, 1, 1, 2});
}

// Tangent with middle ordinate: the curve --solution picks among those that fit.
PairSolution SolveTangentAndMiddleOrdinate(const HorizontalOptions& o, const SimpleCurve& curve) {
  const TangentMiddleOrdinateCandidates candidates =
      CandidatesOfTangentAndMiddleOrdinate(curve.tangent, curve.middleOrdinate);
  if (candidates.failure != 0) return {candidates.failure, 0.0, 0.0};
  std::vector<double> deltas;
  for (double delta : {candidates.delta1, candidates.delta2})
    if (delta != 0.0) deltas.push_back(delta);
  if (deltas.empty()) return {MessageName::TangentMiddleOrdinate, 0.0, 0.0};
  std::size_t chosen = 0;
  if (o.solutionGiven->count() == 0) {
    if (deltas.size() > 1)
      throw UsageError("a tangent and a middle ordinate fit two curves: --solution 1 (" + DeltaText(deltas[0]) +
                       ") or --solution 2 (" + DeltaText(deltas[1]) + ")");
  } else if (o.solution == "1" || (o.solution == "2" && deltas.size() > 1)) {
    chosen = o.solution == "1" ? 0 : 1;
  } else {
    throw UsageError("--solution '" + o.solution + "': is not " + (deltas.size() > 1 ? "1 or 2" : "1, the one curve"));
  }
  return {0, RadiusOfTangentAndDelta(curve.tangent, deltas[chosen]), deltas[chosen]};
}

PairSolution Solve(const HorizontalOptions& o, SimpleCurve& curve) {
  std::vector<const ElementOption*> given;
  for (std::size_t i = 0; i < elementCount; ++i)
    if (o.given[i]->count() > 0) given.push_back(&elementOptions[i]);
  for (const ElementOption* option : given) Enter(*option, o.values[option - elementOptions], curve);
  if (o.solutionGiven->count() > 0 &&
      !(given.size() == 2 && given[0]->element == K::Tangent && given[1]->element == K::MiddleOrdinate))
    throw UsageError("--solution is only for --tangent with --middle-ordinate");

  if (o.pointGiven->count() > 0) {
    if (given.size() != 1 || given[0]->element == K::LengthOfArc || given[0]->element == K::LongChord ||
        given[0]->element == K::MiddleOrdinate || given[0]->element == K::External)
      throw UsageError("--point takes exactly one of --delta, --degree, --radius, --tangent");
    const auto [x, y] = SplitPair("--point", o.point);
    curve.pointDistanceFromPi = ParseNumber("--point", x);
    curve.pointOffsetFromTangent = ParseNumber("--point", y);
    for (auto [value, code] : {std::pair{curve.pointDistanceFromPi, PromptName::DistanceFromPi},
                               std::pair{curve.pointOffsetFromTangent, PromptName::DistanceFromTangent}})
      if (value == 0.0) throw CheckFailure("--point " + o.point + ": " + ZeroRefusal(code));
    return SolvePointAndElement(given[0]->element, curve);
  }
  if (given.size() != 2)
    throw UsageError("give exactly two of --delta, --degree, --radius, --tangent, --length, --chord, "
                     "--middle-ordinate, --external (or --point with one of the first four); " +
                     std::to_string(given.size()) + " given");
  if (given[0]->element == K::DegreeOfCurve && given[1]->element == K::Radius)
    throw UsageError("--degree and --radius are the same element: give one of them and another");
  if (given[0]->element == K::Tangent && given[1]->element == K::MiddleOrdinate)
    return SolveTangentAndMiddleOrdinate(o, curve);
  return SolvePair(given[0]->element, given[1]->element, curve);
}

void SetOffsets(const std::vector<std::string>& texts, SimpleCurve& curve) {
  if (texts.size() > 2) throw UsageError("--offset is given at most twice");
  double offsets[2] = {};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    offsets[i] = ParseNumber("--offset", texts[i]);
    if (OffsetOverRadius(offsets[i], curve.radius)) Refuse(MessageName::OffsetOverRadius);
  }
  OrderOffsets(offsets[0], offsets[1]);
  curve.offset1 = offsets[0];
  curve.offset2 = offsets[1];
}

struct HorizontalSolved {
  SimpleCurve curve;
  std::vector<double> typed;
  StationLayout layout;
  StationTableCurve tableCurve;
  KnownAt known = KnownAt::Begin;
  PlacementInput placement;
};

HorizontalSolved SolveCurve(const HorizontalOptions& o, const PlacementInput& placement) {
  HorizontalSolved s;
  s.placement = placement;
  SimpleCurve& curve = s.curve;
  const Units units = curve.units = UnitsOf(o.units);
  const bool definitionGiven = o.degreeDefinitionGiven->count() > 0;
  curve.degreeDefinition = DefinitionOf(o.degreeDefinition, definitionGiven);
  RequireDegreeInFeet(units, o.given[1]->count() > 0, definitionGiven);
  const PairSolution solution = Solve(o, curve);
  if (solution.failure != SolverMessage::None) Refuse(solution.failure);
  curve.radius = solution.radius;
  curve.delta = solution.delta;
  ComputeCurveElements(curve);
  const PlacedStations placed = PlaceCurve(o.known, SimpleCurveArcs(curve), units);
  curve.pcStation = placed.stations.pc;
  curve.piStation = placed.stations.pi;
  curve.ptStation = placed.stations.pt;
  const KnownAt known = KnownAtPoint(placed.known);
  curve.increment =
      IncrementValue(o.increment, o.incrementGiven->count() > 0, DefaultHorizontalIncrement(units));
  RequireStationsFit(curve.pcStation, curve.ptStation, curve.increment, CommandLineIncrementLimit, units);
  SetOffsets(o.offsets, curve);
  s.typed = TypedStations(o.stations, units);
  const StationLayout& layout = s.layout =
      StakedStations(curve.increment, curve.pcStation, curve.ptStation, s.typed, StretchName::PcToPt, units);
  if (!layout.fallback) {
    curve.firstSubchord = layout.leadIn;
    curve.lastSubchord = layout.leadOut;
  }
  curve.stationCount = (int)layout.stations.size();

  s.tableCurve = DeflectionTableCurve(curve);
  s.known = known;
  return s;
}

// The curve in the plane, laid out from its deflections: on the ground when
// placed, else with the PC at the origin whichever station was given. Only
// the coordinates and the drawing need it.
SimpleCurvePlan Plan(const HorizontalSolved& s) {
  const StationTable deflections =
      BuildStationTable(TableModeName::ChordsOnPrinter, s.tableCurve, s.layout.stations, s.curve.pcStation, false);
  return s.placement.placement ? PlanSimpleCurve(s.curve, deflections, *s.placement.placement, s.known)
                               : PlanSimpleCurve(s.curve, deflections, LocalPlacement(), KnownAt::Begin);
}

std::string Draw(const HorizontalSolved& s) {
  return PlanSvg(SimpleCurveDrawing(Plan(s), s.curve, s.placement.placement.has_value()));
}

// The report's chords at each standard increment, a row for c1, the full
// chord and c2, on the centre line and each offset line, with the same
// column names as the tables.
DataTable StandardChordsData(const SimpleCurve& c) {
  DataTable data;
  data.columns = {"increment", "station_count", "chord_name", "chord"};
  const bool one = c.offset1 != 0.0, two = c.offset2 != 0.0;
  if (one) data.columns.insert(data.columns.end(), {"chord_minus_offset1", "chord_plus_offset1"});
  if (two) data.columns.insert(data.columns.end(), {"chord_minus_offset2", "chord_plus_offset2"});
  if (one) data.columns.push_back("offset1");
  if (two) data.columns.push_back("offset2");
  const int* increments = StandardIncrementsOf(c.units);
  for (std::size_t k = 0; k < std::size(StandardIncrements); ++k) {
    const int increment = increments[k];
    const StandardChords chords = StandardChordsOf(c, increment, CommandLineIncrementLimit);
    const std::pair<std::string, long double> named[] = {
        {"c1", chords.first}, {"c" + std::to_string(increment), chords.full}, {"c2", chords.last}};
    for (const auto& [name, chord] : named) {
      std::vector<DataCell> row = {(double)increment, (double)chords.stationCount, name, (double)chord};
      auto onLine = [&](double offset) { return DataCell((double)OffsetLineChord(chord, c.radius, offset)); };
      if (one) row.insert(row.end(), {onLine(-c.offset1), onLine(c.offset1)});
      if (two) row.insert(row.end(), {onLine(-c.offset2), onLine(c.offset2)});
      if (one) row.push_back(c.offset1);
      if (two) row.push_back(c.offset2);
      data.rows.push_back(std::move(row));
    }
  }
  return data;
}

std::optional<double> Offset(double offset) { return offset != 0.0 ? std::optional(offset) : std::nullopt; }

std::vector<ReportValue> Values(const HorizontalOptions& o, const HorizontalSolved& s,
                                const std::vector<std::string>& shown) {
  const SimpleCurve& c = s.curve;
  std::vector<ReportValue> values;
  values.reserve(64);
  values.push_back(TextValue("/command", "horizontal"));
  for (std::size_t i = 0; i < elementCount; ++i) {
    if (o.given[i]->count() == 0) continue;
    const ElementEntry& entry = EntryOf(elementOptions[i].element);
    std::string name = elementOptions[i].name + 2;
    std::replace(name.begin(), name.end(), '-', '_');
    values.push_back(JsonAt("/inputs/" + name, entry.isAngle ? GivenAngle(o.values[i], c.*entry.field)
                                                             : GivenNumber(&o.values[i], c.*entry.field)));
  }
  if (o.pointGiven->count() > 0) {
    JsonValue point = JsonValue::Object();
    point["given"] = o.point;
    point["x"] = c.pointDistanceFromPi;
    point["y"] = c.pointOffsetFromTangent;
    values.push_back(JsonAt("/inputs/point", point));
  }
  if (o.solutionGiven->count() > 0) values.push_back(JsonAt("/inputs/solution", GivenText(o.solution, o.solution)));
  AddKnownStationInput(values, o.known, {c.pcStation, c.piStation, c.ptStation}, c.units);
  values.push_back(
      JsonAt("/inputs/increment", GivenNumber(o.incrementGiven->count() > 0 ? &o.increment : nullptr, c.increment)));
  values.push_back(ListValue("/inputs/offsets"));
  for (const std::string& offset : o.offsets)
    values.push_back(JsonAt("/inputs/offsets/-", GivenNumber(&offset, ParseNumber("--offset", offset))));
  AddTypedStationInputs(values, o.stations, s.typed, c.units);
  if (c.units != Units::Feet) values.push_back(TextValue("/units", UnitsName(c.units)));
  if (c.degreeDefinition != DegreeDefinition::Arc)
    values.push_back(TextValue("/inputs/degree_definition", DegreeDefinitionName(c.degreeDefinition)));

  // The CSV report's rows in the order it has always had.
  std::vector<ReportValue> report = {
      StationValue("pc_station", "/stations/pc", c.pcStation, c.units),
      StationValue("pi_station", "/stations/pi", c.piStation, c.units),
      StationValue("pt_station", "/stations/pt", c.ptStation, c.units),
      CountValue("station_count", "/elements/station_count", c.stationCount),
      NumberValue("increment", "/elements/increment", c.increment),
      AngleValueOf("delta", "/elements/delta", c.delta),
      AngleValueOf("degree_of_curve", "/elements/degree_of_curve", c.degreeOfCurve),
      NumberValue("radius", "/elements/radius", c.radius),
      NumberValue("tangent", "/elements/tangent", c.tangent),
      NumberValue("length_of_curve", "/elements/length_of_curve", c.lengthOfCurve),
      NumberValue("long_chord", "/elements/long_chord", c.longChord),
      NumberValue("external", "/elements/external", c.external),
      NumberValue("middle_ordinate", "/elements/middle_ordinate", c.middleOrdinate),
      NumberValue("deflection_per_foot", "/elements/deflection_per_foot", (double)DeflectionPerFoot(c.degreeOfCurve)),
      NumberValue("", "/elements/first_subchord", c.firstSubchord),
      NumberValue("", "/elements/last_subchord", c.lastSubchord),
      NumberValue("offset1", "", c.offset1),
      NumberValue("offset2", "", c.offset2),
      NumberValue("", "/elements/offset1", Offset(c.offset1)),
      NumberValue("", "/elements/offset2", Offset(c.offset2)),
      GroupValue("/tables")};
  if (IsMetric(c.units)) {
    // No degree of curve in metres; the deflection is per metre.
    std::erase_if(report, [](const ReportValue& v) { return v.name == "degree_of_curve"; });
    for (ReportValue& v : report)
      if (v.name == "deflection_per_foot") {
        v.name = "deflection_per_metre";
        v.place = "/elements/deflection_per_metre";
      }
  }
  values.insert(values.end(), std::make_move_iterator(report.begin()), std::make_move_iterator(report.end()));
  if (std::find(shown.begin(), shown.end(), "report") != shown.end())
    values.push_back(RowsValue("/tables/standard_chords", StandardChordsData(c)));
  return values;
}

CommandPart Report(const HorizontalSolved& s, bool printed) {
  if (!printed) return {};
  return {"", PrintedCurveData(s.curve, CommandLineIncrementLimit), {}};
}

CommandPart Coordinates(const HorizontalSolved& s, bool) {
  const SimpleCurvePlan plan = Plan(s);
  std::vector<CoordinateRow> rows = plan.keyPoints;
  rows.insert(rows.end(), plan.stationPoints.begin(), plan.stationPoints.end());
  return CoordinatePart(rows, s.placement.survey, s.curve.offset1, s.curve.offset2, s.curve.units);
}

// The three tables of the output menu, by their printed modes.
template <TableMode mode>
CommandPart Table(const HorizontalSolved& s, bool printed) {
  return StationTablePart(BuildStationTable(mode, s.tableCurve, s.layout.stations, s.curve.pcStation, printed), printed);
}

const CommandTable<HorizontalOptions, HorizontalSolved> horizontalCommand = {
    "plan", &HorizontalOptions::output, &HorizontalOptions::placement, SolveCurve, Draw, Values,
    {
        {"report", true, nullptr, PartPlace::Report, Report},
        {"deflections", true, "****Deflection Angles & Chord Lengths****", PartPlace::Tables,
         Table<TableModeName::ChordsOnPrinter>},
        {"chords", false, "****Length of Chords from PC to Each Station****", PartPlace::Tables,
         Table<TableModeName::ChordsFromPcOnPrinter>},
        {"tangent-offsets", false, "****Tangent Offsets****", PartPlace::Tables,
         Table<TableModeName::TangentOffsetsOnPrinter>},
        {"coordinates", false, "****Coordinates****", PartPlace::Tables, Coordinates},
    }};

std::string Run(const HorizontalOptions& o) { return RunCommand(horizontalCommand, o); }

}  // namespace

void AddHorizontalCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "horizontal", "a simple circular curve", Run);
  command->footer(
      "Give two elements, or --point with one of --delta, --degree, --radius, --tangent,\n"
      "and one of --pc, --pi, --pt.\n"
      "--north, --east, --azimuth or --bearing, and --turn place it for --show coordinates.\n"
      "In metres (--units metres) stations are 1+234.567 and the curve is given by its radius.\n"
      "Example: curvecalc horizontal --radius 1000 --delta 30 --pc 10+00\n"
      "         curvecalc horizontal --radius 1000 --delta 30 --pc 10+00 --north 5000 --east 5000 \\\n"
      "             --bearing \"N 45d E\" --turn right --show coordinates");
  for (std::size_t i = 0; i < elementCount; ++i)
    o.given[i] = AddValue(command, elementOptions[i].name, o.values[i], elementOptions[i].help);
  o.pointGiven = AddValue(command, "--point", o.point, "a point on the curve: X back from the PI along the tangent, "
                                                       "Y square to it (feet)")
                     ->type_name("X,Y");
  o.solutionGiven = AddValue(command, "--solution", o.solution, "1 or 2: which curve of a tangent and middle ordinate");
  AddKnownStationOptions(command, o.known);
  o.incrementGiven =
      AddValue(command, "--increment", o.increment, "station increment, feet (default 100; in metres 20)");
  o.degreeDefinitionGiven = AddValue(command, "--degree-definition", o.degreeDefinition,
                                     "arc (the default) or chord: D of a 100-ft arc or of a 100-ft chord, "
                                     "stationed along chords");
  AddUnitsOption(command, o.units);
  AddValues(command, "--offset", o.offsets, "an offset line, feet (up to twice)");
  AddValues(command, "--station", o.stations, "an intermediate station (any number of times)");
  AddPlacementOptions(command, o.placement, "the PC, PI or PT (the station given)");
  AddOutputOptions(command, o.output, ShowHelp(NamesOf(horizontalCommand.parts)), true);
}
