#include <algorithm>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "cli/coordinate_list.h"
#include "plan/compound_plan.h"
#include "plan/coordinate_table.h"
#include "cli/placement_options.h"
#include "plan/plan_points.h"
#include "compound/compound_geometry.h"
#include "compound/compound_report.h"
#include "compound/compound_curve.h"
#include "horizontal/simple_curve.h"
#include "lines/entry_refusals.h"
#include "lines/message_catalogue.h"
#include "numbers/station_notation.h"
#include "horizontal/curve_elements.h"
#include "horizontal/station_derivation.h"
#include "stations/arc_stretches.h"
#include "stations/intermediate_stations.h"
#include "stations/station_table.h"
#include "stations/station_overflow.h"

namespace {

// The printed mode of an arc's table, as the compound flow prints it.
constexpr TableMode ArcTableMode = 'D';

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
    {&CompoundCurve::radius1, &CompoundCurve::delta1, &CompoundCurve::delta1Dms, &CompoundCurve::tangent1, 'p', 'c'},
    {&CompoundCurve::radius2, &CompoundCurve::delta2, &CompoundCurve::delta2Dms, &CompoundCurve::tangent2, 'q', 'd'},
    {&CompoundCurve::radius3, &CompoundCurve::delta3, &CompoundCurve::delta3Dms, &CompoundCurve::tangent3, 'r', 'e'},
};

struct CompoundOptions {
  std::vector<std::string> radii, deltas, increments, offsets, stations;
  KnownStationOptions known;
  PlacementOptions placement;
  OutputOptions output;
};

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

std::vector<StakedArc> StakeArcs(const CompoundOptions& o, int arcCount, const CompoundCurve& curve) {
  const std::vector<double> increments = PerArc("--increment", o.increments, arcCount, 100.0);
  const std::vector<double> offsets = PerArc("--offset", o.offsets, arcCount, 0.0);
  std::vector<StakedArc> arcs((std::size_t)arcCount);
  for (int i = 0; i < arcCount; ++i) {
    const CompoundArcStretch& stretch = ArcStretch(arcCount, i);
    arcs[(std::size_t)i].first = curve.*stretch.first;
    arcs[(std::size_t)i].last = curve.*stretch.last;
  }
  std::vector<ArcStretchStations> stretches;
  for (const StakedArc& arc : arcs) stretches.push_back({arc.first, arc.last});
  for (double station : TypedStations(o.stations)) {
    const std::optional<std::size_t> holder = ArcHoldingStation(stretches, station);
    if (!holder)
      throw CheckFailure("--station " + FormatStation(station) + ": " +
                         IntermediateStationRefusal(station, curve.pcStation, curve.ptStation, 'a', 0));
    arcs[*holder].typed.push_back(station);
  }
  // Arc by arc, as the flow checks them: the increment, the offset, the stations.
  for (int i = 0; i < arcCount; ++i) {
    StakedArc& arc = arcs[(std::size_t)i];
    const ArcFields& fields = arcFields[i];
    SimpleCurve& c = arc.curve;
    c.increment = increments[(std::size_t)i];
    if (StationsOverflow(arc.first, arc.last, c.increment)) Refuse(MessageName::StationOverflow);
    const double radius = curve.*fields.radius;
    if (OffsetOverRadius(offsets[(std::size_t)i], radius)) Refuse(MessageName::OffsetOverRadius);
    c.offset1 = offsets[(std::size_t)i];
    c.offset2 = 0.0;
    const StationLayout layout =
        StakedStations(c.increment, arc.first, arc.last, arc.typed, ArcStretch(arcCount, i).rangeLetter);
    if (!layout.fallback) {
      c.firstSubchord = layout.leadIn;
      c.lastSubchord = layout.leadOut;
    }
    c.stationCount = (std::int16_t)layout.stations.size();
    c.radius = radius;
    c.delta = ArcAngleDegrees(curve.*fields.delta);
    ComputeCurveElements(c);
    arc.table = BuildStationTable(ArcTableMode, DeflectionTableCurve(c.degreeOfCurve, c.radius, c.offset1, c.offset2),
                                  layout.stations, arc.first);
  }
  return arcs;
}

std::vector<NamedValue> ReportValues(const CompoundCurve& c, int arcCount) {
  std::vector<NamedValue> values;
  for (int i = 0; i < arcCount; ++i) {
    const ArcFields& arc = arcFields[i];
    const std::string prefix = "arc" + std::to_string(i + 1) + "_";
    values.push_back({prefix + "delta", ArcAngleDegrees(c.*arc.delta)});
    values.push_back({prefix + "radius", c.*arc.radius});
    values.push_back({prefix + "tangent", c.*arc.tangent});
    values.push_back({prefix + "length", ArcLength(c.*arc.radius, c.*arc.delta)});
  }
  values.push_back({"tangent_pc_to_pi", c.tangentPcPi});
  values.push_back({"tangent_pi_to_pt", c.tangentPiPt});
  return values;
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
      std::vector<DataCell> row(data.columns.size(), DataCell(""));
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

nlohmann::json Json(const CompoundOptions& o, const CompoundCurve& c, int arcCount, const std::vector<StakedArc>& arcs,
                    bool withRows) {
  nlohmann::json inputs = nlohmann::json::object();
  inputs["radii"] = nlohmann::json::array();
  inputs["deltas"] = nlohmann::json::array();
  inputs["increments"] = nlohmann::json::array();
  inputs["offsets"] = nlohmann::json::array();
  for (int i = 0; i < arcCount; ++i) {
    inputs["radii"].push_back(c.*arcFields[i].radius);
    inputs["deltas"].push_back(JsonAngle(ArcAngleDegrees(c.*arcFields[i].delta)));
    inputs["increments"].push_back(arcs[(std::size_t)i].curve.increment);
    inputs["offsets"].push_back(arcs[(std::size_t)i].curve.offset1);
  }
  const char* knownName = o.known.pcGiven->count() > 0 ? "pc" : o.known.piGiven->count() > 0 ? "pi" : "pt";
  inputs["known"] = knownName;
  inputs["stations"] = nlohmann::json::array();
  for (const StakedArc& arc : arcs)
    for (double station : arc.typed) inputs["stations"].push_back(JsonStation(station));

  nlohmann::json arcsJson = nlohmann::json::array();
  for (int i = 0; i < arcCount; ++i) {
    const StakedArc& arc = arcs[(std::size_t)i];
    const SimpleCurve& a = arc.curve;
    nlohmann::json one = {{"radius", a.radius},
                          {"delta", JsonAngle(a.delta)},
                          {"degree_of_curve", JsonAngle(a.degreeOfCurve)},
                          {"tangent", c.*arcFields[i].tangent},
                          {"length", ArcLength(c.*arcFields[i].radius, c.*arcFields[i].delta)},
                          {"long_chord", a.longChord},
                          {"from", JsonStation(arc.first)},
                          {"to", JsonStation(arc.last)},
                          {"increment", a.increment},
                          {"offset", a.offset1},
                          {"station_count", a.stationCount}};
    if (withRows) one["rows"] = JsonRows(StationTableData(arc.table));
    arcsJson.push_back(one);
  }
  nlohmann::json stations = {{"pc", JsonStation(c.pcStation)}, {"pcc", JsonStation(c.pccStation)}};
  if (arcCount == 3) stations["pcc2"] = JsonStation(c.pcc2Station);
  stations["pt"] = JsonStation(c.ptStation);
  stations["pi"] = JsonStation(c.piStation);
  return {{"command", "compound"},
          {"inputs", inputs},
          {"arcs", arcsJson},
          {"stations", stations},
          {"tangents", {{"pc_to_pi", c.tangentPcPi}, {"pi_to_pt", c.tangentPiPt}}}};
}

// The compound curve on the ground, or drawn from the origin without coordinates.
CompoundCurvePlan Plan(const CompoundCurve& curve, int arcCount, const PlacementInput& input, KnownPoint known) {
  if (!input.placement) return PlanCompoundCurve(curve, arcCount, LocalPlacement(), KnownAt::Begin);
  return PlanCompoundCurve(curve, arcCount, *input.placement, KnownAtPoint(known));
}

std::string Run(const CompoundOptions& o) {
  const OutputFormat format = ParseFormat(o.output.format, true);
  const std::vector<std::string> shown =
      ShownParts(o.output.show, {"report", "stations", "coordinates"},
                                               {"report", "stations"}, "stations", format);
  const PlacementInput placement = ReadPlacement(o.placement);
  RequirePlacementForCoordinates(placement, shown);
  CompoundCurve curve;
  const int arcCount = EnterArcs(o, curve);
  const std::optional<CompoundCurve> solved = SolveCompoundCurve(curve, arcCount);
  if (!solved) Refuse(MessageName::ErrorInData);
  curve = *solved;
  const PlacedStations placed = PlaceCurve(o.known, CompoundCurveArcs(curve, arcCount));
  curve.pcStation = placed.stations.pc;
  curve.piStation = placed.stations.pi;
  curve.ptStation = placed.stations.pt;
  curve.pccStation = placed.stations.pcc;
  curve.pcc2Station = placed.stations.pcc2;
  const KnownPoint known = placed.known;
  const std::vector<StakedArc> arcs = StakeArcs(o, arcCount, curve);
  const CompoundCurvePlan plan = Plan(curve, arcCount, placement, known);

  CommandOutput output;
  if (format == OutputFormat::Svg) {
    std::vector<double> offsets;
    for (const StakedArc& arc : arcs) offsets.push_back(arc.curve.offset1);
    output.svg = PlanSvg(CompoundCurveDrawing(plan, curve, offsets, placement.placement.has_value()));
    return FormatOutput(output, format);
  }
  bool withRows = false;
  for (const std::string& name : shown) {
    CommandPart part{name, {}, {}};
    if (name == "coordinates") {
      // Each arc's stations from its own table; the offsets differ by arc,
      // so the heading names none and each row its line.
      std::vector<CoordinateRow> rows = plan.keyPoints;
      for (int i = 0; i < arcCount; ++i) {
        const StakedArc& arc = arcs[(std::size_t)i];
        const std::vector<CoordinateRow> points =
            ArcStationPoints(plan.arcs[(std::size_t)i], arc.table, arc.curve.offset1, arc.curve.offset2);
        rows.insert(rows.end(), points.begin(), points.end());
      }
      part = CoordinatePart(rows, placement.survey, 0.0, 0.0);
    } else if (name == "report") {
      part.printed = PrintedCompoundReport(curve, arcCount);
      part.data = ReportData(ReportValues(curve, arcCount));
    } else {
      withRows = true;
      for (int i = 0; i < arcCount; ++i) {
        const StakedArc& arc = arcs[(std::size_t)i];
        part.printed.Append(PrintedArcTitle(ArcStretch(arcCount, i).printerTitle, arc.curve.offset1));
        part.printed.Append(PrintedStationTable(arc.table));
      }
      part.data = StationsData(arcs);
    }
    output.parts.push_back(std::move(part));
  }
  output.json = Json(o, curve, arcCount, arcs, withRows);
  if (placement.placement) output.json["inputs"]["placement"] = PlacementJson(placement);
  for (const CommandPart& part : output.parts)
    if (part.name == "coordinates") output.json["tables"]["coordinates"] = JsonRows(part.data);
  return FormatOutput(output, format);
}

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
  AddOutputOptions(command, o.output, "report, stations, coordinates (comma list; default report,stations)", true);
}
