#include <limits>
#include <optional>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/units_option.h"
#include "cli/command_runner.h"
#include "cli/commands.h"
#include "drawing/profile_charts.h"
#include "lines/entry_refusals.h"
#include "lines/message_catalogue.h"
#include "stations/station_table.h"
#include "vertical/grade_constants.h"
#include "vertical/k_value.h"
#include "vertical/vertical_curve_data.h"
#include "vertical/vertical_solver.h"
#include "lines/prompt_catalogue.h"
#include "stations/intermediate_stations.h"

namespace {

// The point whose station and elevation are known, by its option.
struct AnchorOption {
  const char* name;
  VerticalAnchor anchor;
  double VerticalCurve::*station;
  double VerticalCurve::*elevation;
};
constexpr AnchorOption anchorOptions[] = {
    {"--pvc", VerticalAnchor::Pvc, &VerticalCurve::pvcStation, &VerticalCurve::pvcElevation},
    {"--pvi", VerticalAnchor::Pvi, &VerticalCurve::pviStation, &VerticalCurve::pviElevation},
    {"--pvt", VerticalAnchor::Pvt, &VerticalCurve::pvtStation, &VerticalCurve::pvtElevation},
};

// The three facts besides the anchor pick the case, as the items of the case
// menu do.
enum Fact { G1 = 1, G2 = 2, Length = 4, Point = 8 };
struct CaseOfFacts {
  int facts;
  VerticalVariant variant;
};
constexpr CaseOfFacts casesOfFacts[] = {
    {G1 | G2 | Length, VerticalVariant::GradesLength},
    {G1 | G2 | Point, VerticalVariant::GradesPoint},
    {G1 | Length | Point, VerticalVariant::FirstGradeLengthPoint},
    {G2 | Length | Point, VerticalVariant::SecondGradeLengthPoint},
};

constexpr std::size_t maxConstants = 4;

struct VerticalOptions {
  std::string stations3[3];
  CLI::Option* anchorGiven[3] = {};
  std::string elevation, g1, g2, length, point, increment;
  CLI::Option *elevationGiven = nullptr, *g1Given = nullptr, *g2Given = nullptr, *lengthGiven = nullptr,
              *pointGiven = nullptr, *incrementGiven = nullptr;
  std::vector<std::string> constants, stations;
  OutputOptions output;
  UnitsOption units;
};

const AnchorOption& Anchor(const VerticalOptions& o) {
  const AnchorOption* chosen = nullptr;
  for (std::size_t i = 0; i < std::size(anchorOptions); ++i) {
    if (o.anchorGiven[i]->count() == 0) continue;
    if (chosen != nullptr)
      throw UsageError(std::string("give one of --pvc, --pvi, --pvt, not ") + chosen->name + " and " +
                       anchorOptions[i].name);
    chosen = &anchorOptions[i];
  }
  if (chosen == nullptr) throw UsageError("give the station of the PVC, the PVI or the PVT: --pvc, --pvi or --pvt");
  if (o.elevationGiven->count() == 0) throw UsageError(std::string("give the elevation at ") + chosen->name + ": --elevation");
  return *chosen;
}

VerticalVariant Variant(const VerticalOptions& o) {
  int facts = 0;
  int count = 0;
  const std::pair<CLI::Option*, Fact> options[] = {{o.g1Given, G1}, {o.g2Given, G2}, {o.lengthGiven, Length},
                                                   {o.pointGiven, Point}};
  for (auto [given, fact] : options) {
    if (given->count() == 0) continue;
    facts |= fact;
    ++count;
  }
  for (const CaseOfFacts& c : casesOfFacts)
    if (c.facts == facts) return c.variant;
  throw UsageError("give three of --g1, --g2, --length, --point; " + std::to_string(count) + " given");
}

// The facts in the order the case asks them, each refused as its entry would
// refuse it; the grades in percent, as the solver takes them.
VerticalCurve Facts(const VerticalOptions& o, const AnchorOption& anchor, std::size_t anchorIndex) {
  VerticalCurve facts;
  const Units units = facts.units = UnitsOf(o.units);
  facts.*anchor.station = ParseStation(anchor.name, o.stations3[anchorIndex], units);
  // Below the datum an elevation is negative.
  facts.*anchor.elevation = ParseNumber("--elevation", o.elevation, true);
  if (o.g1Given->count() > 0) facts.grade1Percent = ParseGrade("--g1", o.g1);
  if (o.g2Given->count() > 0) facts.grade2Percent = ParseGrade("--g2", o.g2);
  if (o.lengthGiven->count() > 0) {
    facts.verticalLength = ParseNumber("--length", o.length);
    if (facts.verticalLength == 0.0) throw CheckFailure("--length " + o.length + ": " + ZeroRefusal(PromptName::VerticalLength));
  }
  if (o.pointGiven->count() > 0) {
    const auto [station, elevation] = SplitPair("--point", o.point);
    facts.knownPointStation = ParseStation("--point", station, units);
    facts.knownPointElevation = ParseNumber("--point", elevation, true);
  }
  facts.increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, DefaultVerticalIncrement(units));
  if (o.constants.size() > maxConstants) throw UsageError("--constant is given at most four times");
  double* constants[] = {&facts.gradeConstant1, &facts.gradeConstant2, &facts.gradeConstant3, &facts.gradeConstant4};
  for (std::size_t k = 0; k < o.constants.size(); ++k) *constants[k] = ParseNumber("--constant", o.constants[k], true);
  for (std::size_t k = 0; k < o.constants.size(); ++k) {
    if (*constants[k] != 0.0) continue;
    // As on the screen a zero ends the constants: one after it would be lost.
    if (k + 1 < o.constants.size())
      throw UsageError("--constant " + o.constants[k] + ": a zero ends the grade constants, so --constant " +
                       o.constants[k + 1] + " after it would be left out; give the zero last, or leave it out");
    EndGradeConstantsAt(facts, (int)k);
    break;
  }
  return facts;
}

double Percent(double fraction) { return (double)((long double)fraction * 100.0L); }

struct VerticalSolved {
  const AnchorOption* anchor = nullptr;
  VerticalCurve facts;  // as given
  VerticalCurve curve;  // as solved and staked
  std::vector<double> typed;
  StationLayout layout;
};

VerticalSolved Solve(const VerticalOptions& o, const PlacementInput&) {
  VerticalSolved s;
  s.anchor = &Anchor(o);
  const VerticalVariant variant = Variant(o);
  s.facts = Facts(o, *s.anchor, (std::size_t)(s.anchor - anchorOptions));
  const VerticalSolution solution = SolveVerticalCurve(s.facts, s.anchor->anchor, variant,
                                                             std::numeric_limits<long double>::infinity());
  if (solution.fault != VerticalFault::None) Refuse(solution.fault);
  // A PVC typed before 0+00 as well as one the curve puts there.
  if (solution.curve.pvcStation < 0.0) Refuse(MessageName::NegativePvc);
  // The stations are counted against the command line's own limit.
  const Units units = s.facts.units;
  RequireStationsFit(solution.curve.pvcStation, solution.curve.pvtStation, solution.curve.increment,
                     CommandLineIncrementLimit, units);
  s.curve = solution.curve;
  s.curve.units = units;
  RecordTurningPointStation(s.curve);
  s.typed = TypedStations(o.stations, units);
  s.layout = StakedStations(s.curve.increment, s.curve.pvcStation, s.curve.pvtStation, s.typed, StretchName::PvcToPvt,
                            units);
  s.curve.stationCount = (int)s.layout.stations.size();
  return s;
}

std::string Draw(const VerticalSolved& s) { return StationChartSvg(VerticalCurveChart(s.curve, s.layout.stations)); }

const char* CurveTypeName(const VerticalCurve& c) {
  switch (CurveTypeOf(c.grade1, c.grade2)) {
    case VerticalCurveType::Crest:
      return "crest";
    case VerticalCurveType::Sag:
      return "sag";
    default:
      return "none";
  }
}

std::vector<ReportValue> Values(const VerticalOptions& o, const VerticalSolved& s, const std::vector<std::string>&) {
  const VerticalCurve& facts = s.facts;
  const VerticalCurve& c = s.curve;
  const std::size_t anchorIndex = (std::size_t)(s.anchor - anchorOptions);
  std::vector<ReportValue> values = {
      TextValue("/command", "vertical"),
      JsonAt(std::string("/inputs/") + (s.anchor->name + 2),
             GivenStation(o.stations3[anchorIndex], facts.*s.anchor->station, c.units)),
      JsonAt("/inputs/elevation", GivenNumber(&o.elevation, facts.*s.anchor->elevation))};
  if (c.units != Units::Feet) values.push_back(TextValue("/units", UnitsName(c.units)));
  if (o.g1Given->count() > 0) values.push_back(JsonAt("/inputs/g1", GivenNumber(&o.g1, facts.grade1Percent)));
  if (o.g2Given->count() > 0) values.push_back(JsonAt("/inputs/g2", GivenNumber(&o.g2, facts.grade2Percent)));
  if (o.lengthGiven->count() > 0)
    values.push_back(JsonAt("/inputs/length_of_curve", GivenNumber(&o.length, facts.verticalLength)));
  if (o.pointGiven->count() > 0) {
    JsonValue point = GivenStation(o.point, facts.knownPointStation, c.units);
    point["elevation"] = facts.knownPointElevation;
    values.push_back(JsonAt("/inputs/point", point));
  }
  values.push_back(
      JsonAt("/inputs/increment", GivenNumber(o.incrementGiven->count() > 0 ? &o.increment : nullptr, c.increment)));
  values.push_back(ListValue("/inputs/grade_constants"));
  for (const std::string& constant : o.constants)
    values.push_back(JsonAt("/inputs/grade_constants/-", GivenNumber(&constant, ParseNumber("--constant", constant, true))));
  AddTypedStationInputs(values, o.stations, s.typed, c.units);

  const bool turns = HasTurningPoint(c);
  // The CSV report's rows in the order it has always had.
  const std::vector<ReportValue> report = {
      StationValue("pvc_station", "/stations/pvc", c.pvcStation, c.units),
      NumberValue("pvc_elevation", "/stations/pvc/elevation", c.pvcElevation),
      StationValue("pvi_station", "/stations/pvi", c.pviStation, c.units),
      NumberValue("pvi_elevation", "/stations/pvi/elevation", c.pviElevation),
      StationValue("pvt_station", "/stations/pvt", c.pvtStation, c.units),
      NumberValue("pvt_elevation", "/stations/pvt/elevation", c.pvtElevation),
      NumberValue("g1_percent", "/elements/g1", Percent(c.grade1)),
      NumberValue("g2_percent", "/elements/g2", Percent(c.grade2)),
      NumberValue("length_of_curve", "/elements/length_of_curve", c.verticalLength),
      TextValue("/elements/curve_type", CurveTypeName(c))};
  values.insert(values.end(), report.begin(), report.end());
  if (turns) {
    values.push_back(StationValue("turning_point_station", "/elements/turning_point", c.turningPointStation, c.units));
    values.push_back(
        NumberValue("turning_point_elevation", "/elements/turning_point/elevation", TurningPointElevation(c)));
    values.push_back(TextValue("/elements/turning_point/kind", c.rateOfGradeChange < 0.0 ? "high" : "low"));
  } else {
    values.push_back(NumberValue("", "/elements/turning_point", std::nullopt));
  }
  values.push_back(NumberValue("middle_ordinate", "/elements/middle_ordinate", c.verticalMiddleOrdinate));
  values.push_back(NumberValue("rate_of_grade_change", "/elements/rate_of_grade_change", c.rateOfGradeChange));
  values.push_back(NumberValue("k", "/elements/k", KValue(c.grade1, c.grade2, c.verticalLength)));
  values.push_back(NumberValue("", "/elements/increment", c.increment));
  values.push_back(CountValue("", "/elements/station_count", c.stationCount));
  values.push_back(GroupValue("/tables"));
  return values;
}

CommandPart Report(const VerticalSolved& s, bool printed) {
  if (!printed) return {};
  return {"", PrintedVerticalCurveData(s.curve), {}};
}

CommandPart Elevations(const VerticalSolved& s, bool printed) {
  return StationTablePart(BuildStationTable(TableModeName::ElevationsOnPrinter, ElevationTableCurve(s.curve),
                                            s.layout.stations, s.curve.pvcStation, printed),
                          printed);
}

const CommandTable<VerticalOptions, VerticalSolved> verticalCommand = {
    "profile", &VerticalOptions::output, nullptr, Solve, Draw, Values,
    {
        {"report", true, nullptr, PartPlace::Report, Report},
        {"elevations", true, "****Elevations****", PartPlace::Tables, Elevations},
    }};

std::string Run(const VerticalOptions& o) { return RunCommand(verticalCommand, o); }

}  // namespace

void AddVerticalCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "vertical", "a symmetric parabolic vertical curve", Run);
  command->footer(
      "Give one of --pvc, --pvi, --pvt with --elevation, and three of --g1, --g2, --length, --point.\n"
      "Example: curvecalc vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400");
  const char* anchorHelp[] = {"station of the PVC (12+34.56, 12 for 12+00, or 1234.56 ft)", "station of the PVI",
                              "station of the PVT"};
  for (std::size_t i = 0; i < std::size(anchorOptions); ++i)
    o.anchorGiven[i] = AddValue(command, anchorOptions[i].name, o.stations3[i], anchorHelp[i]);
  o.elevationGiven = AddValue(command, "--elevation", o.elevation, "elevation at the given PVC, PVI or PVT, feet");
  o.g1Given = AddValue(command, "--g1", o.g1, "grade of the first tangent, percent (minus allowed)");
  o.g2Given = AddValue(command, "--g2", o.g2, "grade of the second tangent, percent (minus allowed)");
  o.lengthGiven = AddValue(command, "--length", o.length, "length of curve, feet");
  o.pointGiven = AddValue(command, "--point", o.point, "a known point on the curve: its station and elevation")
                     ->type_name("STATION,ELEVATION");
  o.incrementGiven =
      AddValue(command, "--increment", o.increment, "station increment, feet (default 100; in metres 10)");
  AddUnitsOption(command, o.units);
  AddValues(command, "--constant", o.constants,
            "a grade constant added to the centre line, feet (up to four times, minus allowed; a zero ends them "
            "and comes last)");
  AddValues(command, "--station", o.stations, "an intermediate station (any number of times)");
  AddOutputOptions(command, o.output, ShowHelp(NamesOf(verticalCommand.parts)), true);
}
