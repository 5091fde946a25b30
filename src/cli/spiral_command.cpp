#include <algorithm>
#include <cmath>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/command_runner.h"
#include "cli/commands.h"
#include "cli/units_option.h"
#include "horizontal/degree_of_curve.h"
#include "numbers/angles.h"
#include "cli/coordinate_list.h"
#include "plan/coordinate_table.h"
#include "cli/placement_options.h"
#include "plan/spiral_plan.h"
#include "lines/entry_refusals.h"
#include "lines/message_catalogue.h"
#include "numbers/station_notation.h"
#include "spiral/spiral_geometry.h"
#include "spiral/spiral_report.h"
#include "stations/station_list_builder.h"
#include "stations/station_overflow.h"
#include "lines/prompt_catalogue.h"

namespace {

// One spiral given on its own: by its length or by its clothoid parameter.
struct SideOptions {
  std::string length, parameter;
  CLI::Option *lengthGiven = nullptr, *parameterGiven = nullptr;
};

struct SpiralOptions {
  std::string pi, delta, degree, spiralLength, increment;
  CLI::Option *incrementGiven = nullptr, *spiralLengthGiven = nullptr;
  SideOptions entering, leaving;
  PlacementOptions placement;
  OutputOptions output;
  UnitsOption units;
  std::string radius, degreeDefinition;
  CLI::Option *degreeGiven = nullptr, *radiusGiven = nullptr, *degreeDefinitionGiven = nullptr;
};

// The entries' prompts, for their refusals.
constexpr PromptCode PiPrompt = PromptName::PiStation;
constexpr PromptCode DeltaPrompt = AngleName::Delta;
constexpr PromptCode DegreePrompt = AngleName::DegreeOfCurve;
constexpr PromptCode LengthPrompt = PromptName::SpiralLength;

AngleValue EnterAngle(const char* option, const std::string& text, PromptCode code) {
  const AngleValue angle = ParseAngle(option, text);
  const std::string refusal = AngleRefusal(code, angle.dms, angle.decimal);
  if (!refusal.empty()) throw CheckFailure(std::string(option) + " " + text + ": " + refusal);
  return angle;
}

double EnterNonZero(const char* option, const std::string& text, double value, PromptCode code) {
  if (value == 0.0) throw CheckFailure(std::string(option) + " " + text + ": " + ZeroRefusal(code));
  return value;
}

DataTable TableData(const std::vector<SpiralTableRow>& rows, Units units) {
  DataTable data;
  // The names the station tables give the same quantities: the chord from
  // the origin is the total chord, the one from the row before the chord,
  // and x, y the tangent offsets. Outside feet the station column names its
  // unit, as the station tables' do.
  data.columns = {units == Units::Feet ? std::string("station") : std::string("station_") + UnitsShortName(units),
                  "station_text",       "distance_along_spiral", "deflection",
                  "deflection_degrees", "deflection_minutes", "deflection_seconds",    "total_chord",
                  "chord",              "tangent_offset_x",   "tangent_offset_y"};
  for (const SpiralTableRow& r : rows) {
    data.rows.push_back({r.station, FormatStation(r.station, units), r.distance,
                         r.row.deflection, r.row.deflectionDms.degrees, r.row.deflectionDms.minutes,
                         // Round-off against the whole deflection in seconds.
                         WithoutRoundOff(r.row.deflectionDms.seconds, std::fmax(60.0, std::fabs(r.row.deflection) * 3600.0)), r.row.chordFromOrigin, r.row.chordFromPrevious, r.row.x,
                         r.row.y});
  }
  return data;
}

// A spiral's option as it was given, for the refusals and the inputs.
struct SideGiven {
  const char* option = nullptr;  // --spiral-in, --a-out, ...
  const std::string* text = nullptr;
  double value = 0.0;
  bool byParameter = false;
};

bool Given(const CLI::Option* option) { return option->count() > 0; }

// Which option gives one side, refusing both or neither.
SideGiven ReadSide(const SideOptions& side, const char* lengthOption, const char* parameterOption) {
  const bool byLength = Given(side.lengthGiven), byParameter = Given(side.parameterGiven);
  if (byLength && byParameter)
    throw UsageError(std::string(lengthOption) + " and " + parameterOption + ": give this spiral by one of them");
  if (!byLength && !byParameter)
    throw UsageError(std::string("give ") + lengthOption + " or " + parameterOption +
                     " as well (0 for no spiral on that side)");
  SideGiven given;
  given.option = byLength ? lengthOption : parameterOption;
  given.text = byLength ? &side.length : &side.parameter;
  given.value = ParseNumber(given.option, *given.text);
  given.byParameter = byParameter;
  return given;
}

struct SpiralSolved {
  SpiralInputs in;
  SideGiven entering, leaving;  // given side by side; no option when --spiral-length gave both
  AngleValue delta, degree;  // as typed, for the report's DMS
  double increment = 0.0;
  SpiralCurve curve;
  SpiralCurvePlan plan;
  PlacementInput placement;
};

SpiralSolved Solve(const SpiralOptions& o, const PlacementInput& placement) {
  SpiralSolved s;
  s.placement = placement;
  SpiralInputs& in = s.in;
  const Units units = in.units = UnitsOf(o.units);
  const bool degreeGiven = o.degreeGiven->count() > 0, radiusGiven = o.radiusGiven->count() > 0;
  if (degreeGiven == radiusGiven)
    throw UsageError(IsMetric(units) ? "give --radius: in metres the circular curve is given by its radius"
                                     : "give one of --degree and --radius for the circular curve");
  if (IsMetric(units) && degreeGiven)
    throw UsageError("--degree: in metres a curve is given by its radius (--radius), not by a degree of curve");
  DegreeDefinition definition = DegreeDefinition::Arc;
  if (o.degreeDefinitionGiven->count() > 0) {
    if (IsMetric(units)) throw UsageError("--degree-definition: in metres no degree of curve is used");
    const std::optional<DegreeDefinition> read = ReadDegreeDefinition(o.degreeDefinition);
    if (!read) throw UsageError("--degree-definition '" + o.degreeDefinition + "': is not one of arc, chord");
    definition = *read;
  }
  in.piStation = EnterNonZero("--pi", o.pi, ParseStation("--pi", o.pi, units), PiPrompt);
  s.delta = EnterAngle("--delta", o.delta, DeltaPrompt);
  in.delta = s.delta.decimal;
  if (degreeGiven) {
    s.degree = EnterAngle("--degree", o.degree, DegreePrompt);
    // The spiral works from the arc degree; a chord degree gives its radius
    // first, and the arc degree of that radius.
    in.degreeOfCurve = definition == DegreeDefinition::Chord
                           ? (double)DegreeOfRadiusBy(DegreeDefinition::Arc,
                                                      RadiusOfDegreeBy(DegreeDefinition::Chord, s.degree.decimal))
                           : s.degree.decimal;
  } else {
    const double radius = EnterNonZero("--radius", o.radius, ParseNumber("--radius", o.radius), PromptName::Radius);
    in.degreeOfCurve = (double)DegreeOfRadiusBy(DegreeDefinition::Arc, radius);
    s.degree.decimal = in.degreeOfCurve;
    DecimalToDms(in.degreeOfCurve, s.degree.dms.degrees, s.degree.dms.minutes, s.degree.dms.seconds);
  }
  const bool bySides = Given(o.entering.lengthGiven) || Given(o.entering.parameterGiven) ||
                      Given(o.leaving.lengthGiven) || Given(o.leaving.parameterGiven);
  if (Given(o.spiralLengthGiven) && bySides)
    throw UsageError("--spiral-length gives both spirals: not with --spiral-in, --spiral-out, --a-in or --a-out");
  if (!Given(o.spiralLengthGiven) && !bySides)
    throw UsageError("give --spiral-length for both spirals, or each its own: --spiral-in or --a-in, and "
                     "--spiral-out or --a-out");
  if (bySides) {
    s.entering = ReadSide(o.entering, "--spiral-in", "--a-in");
    s.leaving = ReadSide(o.leaving, "--spiral-out", "--a-out");
    const auto length = [&](const SideGiven& side) {
      return side.byParameter ? SpiralLengthOfParameter(side.value, in.degreeOfCurve) : side.value;
    };
    in.spiralLength = length(s.entering);
    in.leavingLength = length(s.leaving);
    if (in.spiralLength == 0.0 && *in.leavingLength == 0.0)
      throw CheckFailure(std::string(s.entering.option) + " " + *s.entering.text + " and " + s.leaving.option + " " +
                         *s.leaving.text + ": no spiral on either side; a simple curve is the horizontal command's");
    // Side by side, the spirals are worked out as the alignments work them.
    in.evaluation = SpiralEvaluation::Clothoid;
  } else {
    in.spiralLength =
        EnterNonZero("--spiral-length", o.spiralLength, ParseNumber("--spiral-length", o.spiralLength), LengthPrompt);
  }
  s.increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, IsMetric(units) ? 10.0 : 50.0);

  s.curve = ComputeSpiralCurve(in);
  s.curve.chordDefinition = degreeGiven && definition == DegreeDefinition::Chord;
  if (s.curve.fault != SpiralFault::None) {
    if (!s.curve.refusal.empty()) throw CheckFailure(s.curve.refusal);
    Refuse(MessageName::ErrorInData);
  }
  RequireStationsFit(s.curve.tsStation, s.curve.scStation, s.increment, CommandLineIncrementLimit, units);
  if (!s.curve.Equal())
    RequireStationsFit(s.curve.csStation, s.curve.stStation, s.increment, CommandLineIncrementLimit, units);

  // Placed at the PI, or drawn from the TS at the origin without coordinates.
  s.plan = placement.placement ? PlanSpiralCurve(s.curve, in.piStation, *placement.placement, KnownAt::Pi)
                               : PlanSpiralCurve(s.curve, in.piStation, LocalPlacement(), KnownAt::Begin);
  return s;
}

std::string Draw(const SpiralSolved& s) {
  // The stations both tables and the arc stake, ticked on the plan.
  std::vector<double> staked = SpiralArcStations(s.curve, s.increment, CommandLineIncrementLimit);
  for (bool leaving : {false, true})
    for (const SpiralTableRow& row : SpiralTableRows(s.curve, s.increment, leaving, CommandLineIncrementLimit))
      staked.push_back(row.station);
  return PlanSvg(SpiralCurveDrawing(s.plan, s.curve, s.in.delta, s.in.degreeOfCurve, s.placement.placement.has_value(),
                                    staked));
}

// The increment as given, the PI, Δ and D: how both forms of the values open.
std::vector<ReportValue> OpeningValues(const SpiralOptions& o, const SpiralSolved& s) {
  const SpiralCurve& c = s.curve;
  return {JsonAt("/inputs/increment", GivenNumber(o.incrementGiven->count() > 0 ? &o.increment : nullptr, s.increment)),
          StationValue("pi_station", "/stations/pi", s.in.piStation, c.units),
          AngleValueOf("delta", "/elements/delta", s.in.delta),
          AngleValueOf("degree_of_curve", "/elements/degree_of_curve", s.degree.decimal)};
}

std::vector<ReportValue> KeyStationValues(const SpiralCurve& c) {
  return {StationValue("ts_station", "/stations/ts", c.tsStation, c.units),
          StationValue("sc_station", "/stations/sc", c.scStation, c.units),
          StationValue("cs_station", "/stations/cs", c.csStation, c.units),
          StationValue("st_station", "/stations/st", c.stStation, c.units)};
}

void Append(std::vector<ReportValue>& values, const std::vector<ReportValue>& more) {
  values.insert(values.end(), more.begin(), more.end());
}

ReportValue EvaluationValue(const SpiralCurve& c) {
  return TextValue("spiral_evaluation", "/elements/spiral_evaluation", SpiralEvaluationName(c.evaluation));
}

// Equal spirals by --spiral-length: the values in the order they have
// always had, then the evaluation.
void AddEqualSpiralValues(std::vector<ReportValue>& values, const SpiralOptions& o, const SpiralSolved& s) {
  const SpiralCurve& c = s.curve;
  values.push_back(JsonAt("/inputs/spiral_length", GivenNumber(&o.spiralLength, s.in.spiralLength)));
  Append(values, OpeningValues(o, s));
  Append(values, {NumberValue("spiral_length", "/elements/spiral_length", s.in.spiralLength),
                  NumberValue("increment", "/elements/increment", s.increment),
                  AngleValueOf("theta_spiral", "/elements/theta_spiral", c.thetaSpiralDegrees),
                  AngleValueOf("delta_circle", "/elements/delta_circle", c.deltaCircle),
                  NumberValue("radius", "/elements/radius", c.radius)});
  Append(values, KeyStationValues(c));
  Append(values, {NumberValue("spiral_chord", "/elements/spiral_chord", c.spiralChord),
                  NumberValue("long_tangent", "/elements/long_tangent", c.longTangent),
                  NumberValue("short_tangent", "/elements/short_tangent", c.shortTangent),
                  NumberValue("spiral_p", "/elements/spiral_p", c.spiralP),
                  NumberValue("spiral_k", "/elements/spiral_k", c.spiralK),
                  NumberValue("spiral_x", "/elements/spiral_x", c.spiralX),
                  NumberValue("spiral_y", "/elements/spiral_y", c.spiralY),
                  NumberValue("total_tangent", "/elements/total_tangent", c.totalTangent),
                  NumberValue("circular_length", "/elements/circular_length", c.circularLength),
                  GroupValue("/tables"), EvaluationValue(c)});
}

// Spirals given side by side: each side's option as given, the curve's own
// values, then each spiral's under its side's name (in CSV its name before
// each of its values, as a compound curve's arcs).
void AddSideBySideValues(std::vector<ReportValue>& values, const SpiralOptions& o, const SpiralSolved& s) {
  const SpiralCurve& c = s.curve;
  for (const SideGiven* side : {&s.entering, &s.leaving}) {
    std::string place = std::string("/inputs/") + (side->option + 2);
    std::replace(place.begin(), place.end(), '-', '_');
    values.push_back(JsonAt(place, GivenNumber(side->text, side->value)));
  }
  Append(values, OpeningValues(o, s));
  Append(values, {NumberValue("increment", "/elements/increment", s.increment),
                  AngleValueOf("delta_circle", "/elements/delta_circle", c.deltaCircle),
                  NumberValue("radius", "/elements/radius", c.radius),
                  NumberValue("circular_length", "/elements/circular_length", c.circularLength),
                  NumberValue("external", "/elements/external", c.external), EvaluationValue(c)});
  Append(values, KeyStationValues(c));
  for (const bool leaving : {false, true}) {
    const SpiralSideValues v = c.Side(leaving);
    const std::string name = leaving ? "spiral_out" : "spiral_in";
    const auto number = [&](const char* key, double value) {
      return NumberValue(name + "_" + key, "/elements/" + name + "/" + key, value);
    };
    Append(values, {number("length", v.length), number("parameter", v.parameter),
                    AngleValueOf(name + "_theta_spiral", "/elements/" + name + "/theta_spiral", v.thetaDegrees),
                    number("x", v.x), number("y", v.y), number("p", v.p), number("k", v.k),
                    number("tangent", v.tangent), number("long_tangent", v.longTangent),
                    number("short_tangent", v.shortTangent), number("chord", v.chord)});
  }
  values.push_back(GroupValue("/tables"));
}

std::vector<ReportValue> Values(const SpiralOptions& o, const SpiralSolved& s, const std::vector<std::string>&) {
  const SpiralCurve& c = s.curve;
  const SpiralInputs& in = s.in;
  std::vector<ReportValue> values = {TextValue("/command", "spiral"),
                                     JsonAt("/inputs/pi", GivenStation(o.pi, in.piStation, c.units)),
                                     JsonAt("/inputs/delta", GivenAngle(o.delta, in.delta))};
  // The circular curve as it was given: by its degree, or by its radius.
  if (o.degreeGiven->count() > 0)
    values.push_back(JsonAt("/inputs/degree_of_curve", GivenAngle(o.degree, s.degree.decimal)));
  else
    values.push_back(JsonAt("/inputs/radius", GivenNumber(&o.radius, ParseNumber("--radius", o.radius))));
  if (c.evaluation == SpiralEvaluation::Clothoid)
    AddSideBySideValues(values, o, s);
  else
    AddEqualSpiralValues(values, o, s);
  if (IsMetric(c.units)) {
    // No degree of curve in metres: the radius was given.
    std::erase_if(values, [](const ReportValue& v) { return v.name == "degree_of_curve"; });
  }
  if (c.units != Units::Feet) values.push_back(TextValue("/units", UnitsName(c.units)));
  if (c.chordDefinition) values.push_back(TextValue("/inputs/degree_definition", "chord"));
  return values;
}

CommandPart Report(const SpiralSolved& s, bool printed) {
  if (!printed) return {};
  return {"", PrintedSpiralReport(s.curve, s.in.piStation, s.delta.dms, s.degree.dms), {}};
}

CommandPart SpiralTable(const SpiralSolved& s, bool leaving, bool printed) {
  if (printed) return {"", PrintedSpiralTable(s.curve, s.increment, leaving, CommandLineIncrementLimit), {}};
  return {"", {}, TableData(SpiralTableRows(s.curve, s.increment, leaving, CommandLineIncrementLimit), s.curve.units)};
}
CommandPart Entering(const SpiralSolved& s, bool printed) { return SpiralTable(s, false, printed); }
CommandPart Leaving(const SpiralSolved& s, bool printed) { return SpiralTable(s, true, printed); }

CommandPart Coordinates(const SpiralSolved& s, bool) {
  // The arc's stations are listed only here: a stretch past the bound is
  // refused rather than listed by its two ends.
  RequireStationsFit(s.curve.scStation, s.curve.csStation, s.increment, CommandLineIncrementLimit, s.curve.units);
  std::vector<CoordinateRow> rows = s.plan.keyPoints;
  const std::vector<CoordinateRow> points =
      SpiralStationPoints(s.plan, s.curve, s.in.degreeOfCurve,
                          SpiralTableRows(s.curve, s.increment, false, CommandLineIncrementLimit),
                          SpiralArcStations(s.curve, s.increment, CommandLineIncrementLimit),
                          SpiralTableRows(s.curve, s.increment, true, CommandLineIncrementLimit));
  rows.insert(rows.end(), points.begin(), points.end());
  return CoordinatePart(rows, s.placement.survey, 0.0, 0.0, s.curve.units);
}

const CommandTable<SpiralOptions, SpiralSolved> spiralCommand = {
    "plan", &SpiralOptions::output, &SpiralOptions::placement, Solve, Draw, Values,
    {
        {"report", true, nullptr, PartPlace::Report, Report},
        {"entering", true, "****Entering Spiral, TS to SC****", PartPlace::Tables, Entering},
        {"leaving", true, "****Leaving Spiral, ST to CS****", PartPlace::Tables, Leaving},
        {"coordinates", false, "****Coordinates****", PartPlace::Tables, Coordinates},
    }};

std::string Run(const SpiralOptions& o) { return RunCommand(spiralCommand, o); }

}  // namespace

void AddSpiralCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "spiral", "a spiral-circular-spiral curve", Run);
  command->footer("Examples: curvecalc spiral --pi 50+00 --delta 30 --degree 5 --spiral-length 200\n"
                  "          curvecalc spiral --pi 50+00 --delta 30 --degree 5 --spiral-in 200 --spiral-out 150");
  AddValue(command, "--pi", o.pi, "station of the PI (12+34.56, 12 for 12+00, or 1234.56 ft)")->required();
  AddValue(command, "--delta", o.delta, "deflection angle at the PI (30.5, 30d30m, 30:30:00)")->required();
  o.degreeGiven = AddValue(command, "--degree", o.degree, "degree of the circular curve, arc definition (an angle)");
  o.radiusGiven = AddValue(command, "--radius", o.radius, "radius of the circular curve, in place of --degree "
                                                          "(in metres the only way)");
  o.degreeDefinitionGiven = AddValue(command, "--degree-definition", o.degreeDefinition,
                                     "arc (the default) or chord: how --degree is read");
  AddUnitsOption(command, o.units);
  o.spiralLengthGiven = AddValue(command, "--spiral-length", o.spiralLength,
                                 "length of each spiral (both equal), feet (metres with --units metres); worked out "
                                 "by the five-term series of the printed tables");
  o.entering.lengthGiven = AddValue(command, "--spiral-in", o.entering.length,
                                    "length of the entering spiral, TS to SC (0: none); with --spiral-out, the "
                                    "spirals are worked out by the clothoid to full precision");
  o.leaving.lengthGiven =
      AddValue(command, "--spiral-out", o.leaving.length, "length of the leaving spiral, CS to ST (0: none)");
  o.entering.parameterGiven = AddValue(command, "--a-in", o.entering.parameter,
                                       "clothoid parameter A of the entering spiral, in place of --spiral-in "
                                       "(A^2 = R Ls)");
  o.leaving.parameterGiven = AddValue(command, "--a-out", o.leaving.parameter,
                                      "clothoid parameter A of the leaving spiral, in place of --spiral-out");
  o.incrementGiven =
      AddValue(command, "--increment", o.increment, "station increment, feet (default 50; in metres 10)");
  AddPlacementOptions(command, o.placement, "the PI");
  AddOutputOptions(command, o.output, ShowHelp(NamesOf(spiralCommand.parts)), true);
}
