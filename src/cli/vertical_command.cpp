#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "drawing/profile_charts.h"
#include "lines/entry_refusals.h"
#include "lines/message_catalogue.h"
#include "stations/station_table.h"
#include "vertical/grade_constants.h"
#include "vertical/k_value.h"
#include "vertical/vertical_curve_data.h"
#include "vertical/vertical_solver.h"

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
  facts.*anchor.station = ParseStation(anchor.name, o.stations3[anchorIndex]);
  // Below the datum an elevation is negative.
  facts.*anchor.elevation = ParseNumber("--elevation", o.elevation, true);
  if (o.g1Given->count() > 0) facts.grade1Percent = ParseNumber("--g1", o.g1, true);
  if (o.g2Given->count() > 0) facts.grade2Percent = ParseNumber("--g2", o.g2, true);
  if (o.lengthGiven->count() > 0) {
    facts.verticalLength = ParseNumber("--length", o.length);
    if (facts.verticalLength == 0.0) throw CheckFailure("--length " + o.length + ": " + ZeroRefusal('w'));
  }
  if (o.pointGiven->count() > 0) {
    const auto [station, elevation] = SplitPair("--point", o.point);
    facts.knownPointStation = ParseStation("--point", station);
    facts.knownPointElevation = ParseNumber("--point", elevation, true);
  }
  facts.increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, 100.0);
  if (o.constants.size() > maxConstants) throw UsageError("--constant is given at most four times");
  double* constants[] = {&facts.gradeConstant1, &facts.gradeConstant2, &facts.gradeConstant3, &facts.gradeConstant4};
  for (std::size_t k = 0; k < o.constants.size(); ++k) *constants[k] = ParseNumber("--constant", o.constants[k], true);
  for (std::size_t k = 0; k < o.constants.size(); ++k) {
    if (*constants[k] != 0.0) continue;
    EndGradeConstantsAt(facts, (int)k);
    break;
  }
  return facts;
}

double Percent(double fraction) { return (double)((long double)fraction * 100.0L); }

nlohmann::json KValueJson(const VerticalCurve& c) {
  const std::optional<double> k = KValue(c.grade1, c.grade2, c.verticalLength);
  return k ? nlohmann::json(*k) : nlohmann::json(nullptr);
}

nlohmann::json TurningPoint(const VerticalCurve& c) {
  if (!HasTurningPoint(c)) return nullptr;
  return {{"kind", c.rateOfGradeChange < 0.0 ? "high" : "low"},
          {"station", JsonStation(c.turningPointStation)},
          {"elevation", TurningPointElevation(c)}};
}

std::vector<NamedValue> ReportValues(const VerticalCurve& c) {
  std::vector<NamedValue> values = {{"pvc_station", c.pvcStation},
                                    {"pvc_elevation", c.pvcElevation},
                                    {"pvi_station", c.pviStation},
                                    {"pvi_elevation", c.pviElevation},
                                    {"pvt_station", c.pvtStation},
                                    {"pvt_elevation", c.pvtElevation},
                                    {"g1_percent", Percent(c.grade1)},
                                    {"g2_percent", Percent(c.grade2)},
                                    {"length_of_curve", c.verticalLength}};
  if (HasTurningPoint(c)) {
    values.push_back({"turning_point_station", c.turningPointStation});
    values.push_back({"turning_point_elevation", TurningPointElevation(c)});
  }
  values.push_back({"middle_ordinate", c.verticalMiddleOrdinate});
  values.push_back({"rate_of_grade_change", c.rateOfGradeChange});
  if (const std::optional<double> k = KValue(c.grade1, c.grade2, c.verticalLength)) values.push_back({"k", *k});
  return values;
}

nlohmann::json Json(const VerticalOptions& o, const AnchorOption& anchor, const VerticalCurve& facts,
                    const VerticalCurve& c, const std::vector<double>& typedStations,
                    const std::vector<CommandPart>& parts) {
  nlohmann::json inputs = {{anchor.name + 2, {{"station", JsonStation(facts.*anchor.station)},
                                              {"elevation", facts.*anchor.elevation}}}};
  if (o.g1Given->count() > 0) inputs["g1_percent"] = facts.grade1Percent;
  if (o.g2Given->count() > 0) inputs["g2_percent"] = facts.grade2Percent;
  if (o.lengthGiven->count() > 0) inputs["length"] = facts.verticalLength;
  if (o.pointGiven->count() > 0)
    inputs["point"] = {{"station", JsonStation(facts.knownPointStation)}, {"elevation", facts.knownPointElevation}};
  inputs["increment"] = c.increment;
  inputs["grade_constants"] = nlohmann::json::array();
  for (double constant : {c.gradeConstant1, c.gradeConstant2, c.gradeConstant3, c.gradeConstant4})
    if (constant != 0.0) inputs["grade_constants"].push_back(constant);
  inputs["stations"] = nlohmann::json::array();
  for (double station : typedStations) inputs["stations"].push_back(JsonStation(station));

  nlohmann::json json = {
      {"command", "vertical"},
      {"inputs", inputs},
      {"elements",
       {{"g1_percent", Percent(c.grade1)},
        {"g2_percent", Percent(c.grade2)},
        {"length_of_curve", c.verticalLength},
        {"middle_ordinate", c.verticalMiddleOrdinate},
        {"rate_of_grade_change", c.rateOfGradeChange},
        {"k", KValueJson(c)},
        {"turning_point", TurningPoint(c)}}},
      {"stations",
       {{"pvc", {{"station", JsonStation(c.pvcStation)}, {"elevation", c.pvcElevation}}},
        {"pvi", {{"station", JsonStation(c.pviStation)}, {"elevation", c.pviElevation}}},
        {"pvt", {{"station", JsonStation(c.pvtStation)}, {"elevation", c.pvtElevation}}},
        {"count", c.stationCount}}},
  };
  json["tables"] = TablesJson(parts);
  return json;
}

std::string Run(const VerticalOptions& o) {
  const OutputFormat format = ParseFormat(o.output.format, true);
  const std::vector<std::string> shown = ShownParts(o.output.show, {"report", "elevations"}, {"report", "elevations"},
                                                    "elevations", format, "profile");
  const AnchorOption& anchor = Anchor(o);
  const VerticalVariant variant = Variant(o);
  const VerticalCurve facts = Facts(o, anchor, (std::size_t)(&anchor - anchorOptions));
  const VerticalSolution solution = SolveVerticalCurve(facts, anchor.anchor, variant);
  if (solution.fault != VerticalFault::None) Refuse(solution.fault);
  // A PVC typed before 0+00 as well as one the curve puts there.
  if (solution.curve.pvcStation < 0.0) Refuse(MessageName::NegativePvc);
  VerticalCurve curve = solution.curve;
  RecordTurningPointStation(curve);
  const std::vector<double> typed = TypedStations(o.stations);
  const StationLayout layout = StakedStations(curve.increment, curve.pvcStation, curve.pvtStation, typed, 'f');
  curve.stationCount = (std::int16_t)layout.stations.size();

  CommandOutput output;
  if (format == OutputFormat::Svg) {
    output.svg = StationChartSvg(VerticalCurveChart(curve));
    return FormatOutput(output, format);
  }
  for (const std::string& name : shown) {
    CommandPart part{name, {}, {}};
    if (name == "report") {
      part.printed = PrintedVerticalCurveData(curve);
      part.data = ReportData(ReportValues(curve));
    } else {
      const StationTable built = BuildStationTable('z', ElevationTableCurve(curve), layout.stations, curve.pvcStation);
      part.printed = PrintedStationTable(built);
      part.data = StationTableData(built);
    }
    output.parts.push_back(std::move(part));
  }
  output.json = Json(o, anchor, facts, curve, typed, output.parts);
  return FormatOutput(output, format);
}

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
  o.incrementGiven = AddValue(command, "--increment", o.increment, "station increment, feet (default 100)");
  AddValues(command, "--constant", o.constants,
            "a grade constant added to the centre line, feet (up to four times, minus allowed; a zero ends them)");
  AddValues(command, "--station", o.stations, "an intermediate station (any number of times)");
  AddOutputOptions(command, o.output, "report, elevations (comma list; default report,elevations)", true);
}
