#include <algorithm>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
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

namespace {

struct SpiralOptions {
  std::string pi, delta, degree, spiralLength, increment;
  CLI::Option* incrementGiven = nullptr;
  PlacementOptions placement;
  OutputOptions output;
};

// The entries' prompts, for their refusals.
constexpr PromptCode PiPrompt = 'h';
constexpr PromptCode DeltaPrompt = 'a';
constexpr PromptCode DegreePrompt = 'b';
constexpr PromptCode LengthPrompt = 'P';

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

DataTable TableData(const std::vector<SpiralTableRow>& rows) {
  DataTable data;
  data.columns = {"station",           "station_text", "distance",    "deflection", "deflection_degrees",
                  "deflection_minutes", "deflection_seconds", "long_chord", "short_chord", "tangent",
                  "offset"};
  for (const SpiralTableRow& r : rows) {
    data.rows.push_back({r.station, FormatStation(r.station), r.distance,
                         r.row.deflection, r.row.deflectionDms.degrees, r.row.deflectionDms.minutes,
                         r.row.deflectionDms.seconds, r.row.chordFromOrigin, r.row.chordFromPrevious, r.row.x,
                         r.row.y});
  }
  return data;
}

std::vector<NamedValue> ReportValues(const SpiralCurve& c, const SpiralInputs& in, double increment) {
  return {{"pi_station", in.piStation},
          {"delta", in.delta},
          {"degree_of_curve", in.degreeOfCurve},
          {"spiral_length", in.spiralLength},
          {"increment", increment},
          {"theta_spiral", c.thetaSpiralDegrees},
          {"delta_circle", c.deltaCircle},
          {"radius", c.radius},
          {"ts_station", c.tsStation},
          {"sc_station", c.scStation},
          {"cs_station", c.csStation},
          {"st_station", c.stStation},
          {"spiral_chord", c.spiralChord},
          {"long_tangent", c.longTangent},
          {"short_tangent", c.shortTangent},
          {"p", c.spiralP},
          {"k", c.spiralK},
          {"spiral_x", c.spiralX},
          {"spiral_y", c.spiralY},
          {"total_tangent", c.totalTangent},
          {"circular_length", c.circularLength}};
}

nlohmann::json Json(const SpiralCurve& c, const SpiralInputs& in, double increment,
                    const std::vector<CommandPart>& parts) {
  nlohmann::json json = {
      {"command", "spiral"},
      {"inputs",
       {{"pi", JsonStation(in.piStation)},
        {"delta", JsonAngle(in.delta)},
        {"degree_of_curve", JsonAngle(in.degreeOfCurve)},
        {"spiral_length", in.spiralLength},
        {"increment", increment}}},
      {"elements",
       {{"radius", c.radius},
        {"theta_spiral", JsonAngle(c.thetaSpiralDegrees)},
        {"delta_circle", JsonAngle(c.deltaCircle)},
        {"circular_length", c.circularLength},
        {"p", c.spiralP},
        {"k", c.spiralK},
        {"total_tangent", c.totalTangent},
        {"spiral_x", c.spiralX},
        {"spiral_y", c.spiralY},
        {"spiral_chord", c.spiralChord},
        {"long_tangent", c.longTangent},
        {"short_tangent", c.shortTangent}}},
      {"stations",
       {{"pi", JsonStation(in.piStation)},
        {"ts", JsonStation(c.tsStation)},
        {"sc", JsonStation(c.scStation)},
        {"cs", JsonStation(c.csStation)},
        {"st", JsonStation(c.stStation)}}},
  };
  json["tables"] = TablesJson(parts);
  return json;
}

std::string Run(const SpiralOptions& o) {
  const OutputFormat format = ParseFormat(o.output.format, true);
  const std::vector<std::string> shown =
      ShownParts(o.output.show, {"report", "entering", "leaving", "coordinates"},
                                               {"report", "entering", "leaving"}, "entering", format);
  const PlacementInput placement = ReadPlacement(o.placement);
  RequirePlacementForCoordinates(placement, shown);
  SpiralInputs in;
  in.piStation = EnterNonZero("--pi", o.pi, ParseStation("--pi", o.pi), PiPrompt);
  const AngleValue delta = EnterAngle("--delta", o.delta, DeltaPrompt);
  const AngleValue degree = EnterAngle("--degree", o.degree, DegreePrompt);
  in.delta = delta.decimal;
  in.degreeOfCurve = degree.decimal;
  in.spiralLength =
      EnterNonZero("--spiral-length", o.spiralLength, ParseNumber("--spiral-length", o.spiralLength), LengthPrompt);
  const double increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, 50.0);

  const SpiralCurve curve = ComputeSpiralCurve(in);
  if (curve.fault != SpiralFault::None) Refuse(MessageName::ErrorInData);
  if (StationsOverflow(curve.tsStation, curve.scStation, increment)) Refuse(MessageName::StationOverflow);

  // Placed at the PI, or drawn from the TS at the origin without coordinates.
  const SpiralCurvePlan plan = placement.placement
                                   ? PlanSpiralCurve(curve, in.piStation, *placement.placement, KnownAt::Pi)
                                   : PlanSpiralCurve(curve, in.piStation, LocalPlacement(), KnownAt::Begin);
  CommandOutput output;
  if (format == OutputFormat::Svg) {
    output.svg = PlanSvg(SpiralCurveDrawing(plan, curve, in.delta, in.degreeOfCurve, placement.placement.has_value()));
    return FormatOutput(output, format);
  }
  for (const std::string& name : shown) {
    CommandPart part{name, {}, {}};
    if (name == "coordinates") {
      std::vector<CoordinateRow> rows = plan.keyPoints;
      const std::vector<CoordinateRow> points =
          SpiralStationPoints(plan, curve, in.degreeOfCurve, SpiralTableRows(curve, increment, false),
                              SpiralArcStations(curve, increment), SpiralTableRows(curve, increment, true));
      rows.insert(rows.end(), points.begin(), points.end());
      part = CoordinatePart(rows, placement.survey, 0.0, 0.0);
    } else if (name == "report") {
      part.printed = PrintedSpiralReport(curve, in.piStation, delta.dms, degree.dms);
      part.data = ReportData(ReportValues(curve, in, increment));
    } else {
      const bool leaving = name == "leaving";
      part.printed = PrintedSpiralTable(curve, increment, leaving);
      part.data = TableData(SpiralTableRows(curve, increment, leaving));
    }
    output.parts.push_back(std::move(part));
  }
  output.json = Json(curve, in, increment, output.parts);
  if (placement.placement) output.json["inputs"]["placement"] = PlacementJson(placement);
  return FormatOutput(output, format);
}

}  // namespace

void AddSpiralCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "spiral", "a spiral-circular-spiral curve", Run);
  command->footer("Example: curvecalc spiral --pi 50+00 --delta 30 --degree 5 --spiral-length 200");
  AddValue(command, "--pi", o.pi, "station of the PI (12+34.56, 12 for 12+00, or 1234.56 ft)")->required();
  AddValue(command, "--delta", o.delta, "deflection angle at the PI (30.5, 30d30m, 30:30:00)")->required();
  AddValue(command, "--degree", o.degree, "degree of the circular curve, arc definition (an angle)")->required();
  AddValue(command, "--spiral-length", o.spiralLength, "length of each spiral, feet")->required();
  o.incrementGiven = AddValue(command, "--increment", o.increment, "station increment, feet (default 50)");
  AddPlacementOptions(command, o.placement, "the PI");
  AddOutputOptions(command, o.output, "report, entering, leaving, coordinates (comma list; default report, entering, "
                                      "leaving; csv: one of entering, leaving, coordinates)",
                   true);
}
