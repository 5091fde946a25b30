/*
 * Runs the alignment command. AddAlignmentCommand registers the options, and Run checks --format.
 * For pnezd, landxml and the profile drawing, Run writes the output straight from Solve; for
 * everything else it hands a copy of the part table to RunCommand. Solve turns the options into
 * one AlignmentSolved (the read alignment, the offsets and stations, the answers to --at,
 * --inverse and --points, and the stake list), which Values, DrawPlan and every part then read.
 * The CLI::Option pointers stored at registration are how Solve and Values tell a typed option
 * from its default, so registration has to happen before any run.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "alignment/stake_list.h"
#include "cli/alignment_answers.h"
#include "cli/alignment_inputs.h"
#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"
#include "cli/command_runner.h"
#include "cli/commands.h"
#include "cli/coordinate_list.h"
#include "cli/placement_options.h"
#include "drawing/alignment_plan.h"
#include "drawing/road_profile_chart.h"
#include "landxml/alignment_exchange.h"
#include "landxml/landxml_writer.h"
#include "numbers/station_notation.h"

namespace {

// Every value as typed. The *Given pointers are filled in by AddAlignmentCommand, and Solve and
// Values dereference incrementGiven, pointsGiven and firstPointGiven without a null check.
struct AlignmentOptions {
  AlignmentInputOptions input;
  std::string increment, points, firstPoint;
  CLI::Option *incrementGiven = nullptr, *pointsGiven = nullptr, *firstPointGiven = nullptr;
  std::vector<std::string> offsets, stations, at, inverse;
  bool withPis = false;
  PlacementOptions survey;  // --from and --backsight only: the alignment is placed by its own coordinates
  OutputOptions output;
};

// The formats beyond the ones every command writes.
constexpr const char* FormatNames = "text, csv, json, svg, pnezd, landxml";

// True only when --show was typed and its comma list names profile exactly: "report,profile"
// becomes ",report,profile," and matches, while "profiles" would not.
bool ShowsProfile(const AlignmentOptions& o) {
  if (o.output.showGiven == nullptr || o.output.showGiven->count() == 0) return false;
  const std::string list = "," + o.output.show + ",";
  return list.find(",profile,") != std::string::npos;
}

// The order of steps matters. AtAlignment and LocatePoint take s, so the inputs, offsets and
// stations are set before them, and StakeRows runs last because it reads the offsets, the stations
// and withPis. The --inverse points enter located before the --points file's, and Values relies on
// that when it pairs o.inverse[i] with located[i].
AlignmentSolved Solve(const AlignmentOptions& o, const PlacementInput&) {
  AlignmentSolved s;
  s.in = ReadAlignmentInputs(o.input);
  const Units units = s.in.units;
  for (const std::string& warning : s.in.warnings) Warn(warning);
  // A profile that failed to build stops the run only when --show names profile. Otherwise it is
  // only warned of and s.in.profile stays empty, so the tables leave out their elevation columns.
  if (!s.in.profileError.empty()) {
    // Only an answer about the profile itself stops for it.
    if (ShowsProfile(o)) throw CheckFailure(s.in.profileError);
    Warn(s.in.profileError + "; the answers come without elevations");
  }
  s.increment = IncrementValue(o.increment, o.incrementGiven->count() > 0, DefaultHorizontalIncrement(units));
  for (const std::string& text : o.offsets) {
    const double offset = ParseNumber("--offset", text);
    // Written as !(offset > 0.0) so that a NaN is refused along with zero and negative values. No
    // sign is taken, because each offset is staked both left and right.
    if (!(offset > 0.0)) throw UsageError("--offset '" + text + "': a distance above 0, staked left and right");
    s.offsets.push_back(offset);
  }
  for (const std::string& text : o.stations) s.stations.push_back(ParseStationRef("--station", text, units));
  s.withPis = o.withPis;
  s.survey = ReadSurvey(o.survey);
  if (o.firstPointGiven->count() > 0) {
    const double first = ParseNumber("--first-point", o.firstPoint);
    // Only whole numbers from 1 to 1e9 pass, so the cast to long is exact: 12.5, 0 and 2e9 are all
    // refused.
    if (first != std::floor(first) || first < 1.0 || first > 1e9)
      throw UsageError("--first-point '" + o.firstPoint + "': a whole number from 1");
    s.firstPoint = (long)first;
  }
  for (const std::string& text : o.at) s.at.push_back(AtAlignment(s, text));
  for (const std::string& text : o.inverse) s.located.push_back(LocatePoint(s, {"", ReadPoint("--inverse", text), std::nullopt, ""}));
  if (o.pointsGiven->count() > 0)
    for (const SurveyedPoint& point : ReadPointsFile(o.points)) s.located.push_back(LocatePoint(s, point));
  s.stake = StakeRows(s);
  return s;
}

// Builds the JSON echo of the inputs (each value as typed beside its read value), then the summary
// numbers. o.offsets and o.stations pair by index with s.offsets and s.stations, because Solve
// filled them one for one.
std::vector<ReportValue> Values(const AlignmentOptions& o, const AlignmentSolved& s, const std::vector<std::string>&) {
  const Units units = s.in.units;
  const Alignment& a = s.in.alignment;
  JsonValue inputs = AlignmentInputsJson(o.input, s.in);
  inputs["increment"] = GivenNumber(o.incrementGiven->count() > 0 ? &o.increment : nullptr, s.increment);
  JsonValue offsets = JsonValue::Array();
  for (std::size_t i = 0; i < s.offsets.size(); ++i) offsets.Append(GivenNumber(&o.offsets[i], s.offsets[i]));
  inputs["offsets"] = std::move(offsets);
  JsonValue stations = JsonValue::Array();
  for (std::size_t i = 0; i < s.stations.size(); ++i) {
    JsonValue station = GivenStation(o.stations[i], s.stations[i].station, units);
    // A region is written only when it is above 0.
    if (s.stations[i].region > 0) station["region"] = s.stations[i].region;
    stations.Append(std::move(station));
  }
  inputs["stations"] = std::move(stations);
  inputs["with_pis"] = s.withPis;
  JsonValue at = JsonValue::Array();
  for (const AtAnswer& answer : s.at) {
    JsonValue echo = GivenStation(answer.given, answer.station.station, units);
    if (answer.station.region > 0) echo["region"] = answer.station.region;
    echo["offset"] = answer.offset;
    at.Append(std::move(echo));
  }
  inputs["at"] = std::move(at);
  JsonValue inverse = JsonValue::Array();
  // The first o.inverse.size() entries of located are the --inverse points in their given order;
  // the entries from the --points file come after and are echoed only by the file path.
  for (std::size_t i = 0; i < o.inverse.size(); ++i) {
    JsonValue echo = JsonValue::Object();
    echo["given"] = o.inverse[i];
    echo["north"] = (double)s.located[i].point.at.north;
    echo["east"] = (double)s.located[i].point.at.east;
    inverse.Append(std::move(echo));
  }
  inputs["inverse"] = std::move(inverse);
  if (o.pointsGiven->count() > 0) inputs["points"]["given"] = o.points;
  if (s.survey.occupied) {
    inputs["from"]["given"] = o.survey.from;
    inputs["from"]["north"] = (double)s.survey.occupied->north;
    inputs["from"]["east"] = (double)s.survey.occupied->east;
  }
  if (s.survey.backsight) {
    inputs["backsight"]["given"] = o.survey.backsight;
    inputs["backsight"]["north"] = (double)s.survey.backsight->north;
    inputs["backsight"]["east"] = (double)s.survey.backsight->east;
  }
  // The POB and POE stations are looked up at distance 0 and at the full length, so a --start or
  // an equation shows in them.
  const StationRef first = StationAt(a.stationing, 0.0L), last = StationAt(a.stationing, a.length);
  int curves = 0;
  // Only PIs that carry a curve are counted, so an angle point adds to pis but not to curves.
  for (const PiCurve& c : a.curves) curves += c.curve ? 1 : 0;
  return {TextValue("/command", "alignment"),
          TextValue("/units", UnitsName(units)),
          JsonAt("/inputs", std::move(inputs)),
          NumberValue("length", "/elements/length", (double)a.length),
          CountValue("elements", "/elements/elements", (int)a.elements.size()),
          CountValue("pis", "/elements/pis", (int)a.curves.size()),
          CountValue("curves", "/elements/curves", curves),
          StationValue("pob_station", "/stations/pob", first.station, units),
          StationValue("poe_station", "/stations/poe", last.station, units),
          GroupValue("/tables")};
}

std::string DrawPlan(const AlignmentSolved& s) {
  AlignmentPlanInput input;
  input.alignment = &s.in.alignment;
  input.increment = s.increment;
  input.offsets = s.offsets;
  input.units = s.in.units;
  // A PI CSV never sets in.name, so its plan is titled Alignment, as is a LandXML alignment with
  // no name.
  input.title = s.in.name.empty() ? "Alignment" : s.in.name;
  return AlignmentPlanSvg(input);
}

// The alignment, and its profile when there is one, as LandXML 1.2.
std::string LandXmlText(const AlignmentOptions& o, const AlignmentSolved& s) {
  // A typed --name wins as typed; otherwise the name read from the file is used, and Alignment
  // when that is empty too.
  std::string name = o.input.nameGiven->count() > 0 ? o.input.name : s.in.name;
  if (name.empty()) name = "Alignment";
  return WriteLandXml(AlignmentToLandXml(s.in.alignment, s.in.profile ? &*s.in.profile : nullptr, name, s.in.units));
}

// Only report and stations are shown by default. The profile, at, locate and coordinates parts
// come from --show, or are turned on by Run when their options are given.
const CommandTable<AlignmentOptions, AlignmentSolved> alignmentCommand = {
    "plan", &AlignmentOptions::output, nullptr, Solve, DrawPlan, Values,
    {
        {"report", true, "****PIs, Curves and Tangents****", PartPlace::Tables, ReportPart},
        {"stations", true, "****Stations****", PartPlace::Tables, StationsPart},
        {"profile", false, "****Profile****", PartPlace::Tables, ProfilePart},
        {"at", false, "****Points at Stations****", PartPlace::Tables, AtPart},
        {"locate", false, "****Points Located****", PartPlace::Tables, LocatePart},
        {"coordinates", false, "****Coordinates****", PartPlace::Tables, CoordinatesPart},
    }};

bool Given(const CLI::Option* option) { return option != nullptr && option->count() > 0; }

// Three outputs bypass the part table: pnezd, landxml, and svg with --show profile each solve once
// and return their text directly. Everything else goes through RunCommand with a copy of the table
// whose defaults Run may change first.
std::string Run(const AlignmentOptions& o) {
  const std::string& format = o.output.format;
  const bool showGiven = Given(o.output.showGiven);
  if (format != "text" && format != "csv" && format != "json" && format != "svg" && format != "pnezd" &&
      format != "landxml")
    throw UsageError("--format '" + format + "': is not one of " + std::string(FormatNames));
  if (format == "pnezd" || format == "landxml" || (format == "svg" && showGiven && o.output.show == "profile")) {
    // pnezd and landxml each write a single fixed content, so any --show is refused with them.
    // With svg, --show may only be profile (handled here) or plan (handled below).
    if (format != "svg" && showGiven)
      throw UsageError("--show '" + o.output.show + "': --format " + format + " writes " +
                       (format == "pnezd" ? "the staked points" : "the alignment and its profile") +
                       ", it shows no tables");
    const AlignmentSolved s = Solve(o, {});
    if (format == "pnezd") return PnezdText(s);
    if (format == "landxml") return LandXmlText(o, s);
    // A profile drawing cannot go ahead without a profile. The read error is reported when there
    // was one; otherwise the message asks for --profile.
    if (!s.in.profile)
      throw CheckFailure(s.in.profileError.empty() ? "--show profile: give the profile with --profile FILE"
                                                   : s.in.profileError);
    return RoadProfileSvg(*s.in.profile, s.in.units);
  }
  if (format == "svg" && showGiven && o.output.show != "plan")
    throw UsageError("--show '" + o.output.show + "': --format svg draws the plan (the default) or the profile");
  // The answers asked for by option are what is shown when --show is not
  // given: a point asked for is not buried under the stake list.
  CommandTable<AlignmentOptions, AlignmentSolved> table = alignmentCommand;
  // When a point answer is asked for, the defaults are replaced rather than extended: report and
  // stations turn off, and only at or locate stay on. For example, --at 12+00 alone shows just the
  // at table.
  const bool answers = !o.at.empty() || !o.inverse.empty() || Given(o.pointsGiven);
  if (answers)
    for (CommandPartRow<AlignmentSolved>& part : table.parts)
      part.byDefault = (std::string(part.name) == "at" && !o.at.empty()) ||
                       (std::string(part.name) == "locate" && (!o.inverse.empty() || Given(o.pointsGiven)));
  // An occupied point given asks for the stake-out angles and distances.
  if (Given(o.survey.fromGiven))
    for (CommandPartRow<AlignmentSolved>& part : table.parts)
      if (std::string(part.name) == "coordinates") part.byDefault = true;
  // plan is not one of the part names. For svg with --show plan, the copy of the options drops
  // showGiven so that RunCommand draws its default, the plan.
  if (format == "svg" && showGiven) {
    OutputOptions plain = o.output;
    plain.showGiven = nullptr;
    AlignmentOptions drawn = o;
    drawn.output = plain;
    return RunCommand(table, drawn);
  }
  return RunCommand(table, o);
}

}  // namespace

// Registers every option on the command and keeps the returned CLI::Option pointers, which later
// tell Solve and Values whether a value was typed or left at its default.
void AddAlignmentCommand(CLI::App& app, CommandRun& run) {
  auto [command, o] = AddCommand(app, run, "alignment", "a whole alignment: its PIs, curves, stations and points", Run);
  command->footer(
      "Example: curvecalc alignment --pis road.csv --profile road-profile.csv --offset 12 --increment 50\n"
      "Offset points carry the centre line's elevation: cross slopes are not modelled.\n"
      "An offset is positive to the right looking up-station, negative (or L) to the left: --at 12+00,12R.");
  // Sets the input options' *Given pointers, which ReadAlignmentInputs dereferences
  // unconditionally.
  AddAlignmentInputOptions(command, o.input);
  o.incrementGiven = AddValue(command, "--increment", o.increment,
                              "the stake list's station increment (default 100 ft; in metres 20 m)");
  AddValues(command, "--offset", o.offsets, "an offset distance staked left and right of every station (repeatable)")
      ->type_name("D");
  AddValues(command, "--station", o.stations, "a station staked besides the increments (repeatable; 12+00:2 names "
                                              "its region)")
      ->type_name("STATION");
  command->add_flag("--with-pis", o.withPis, "list each curve's PI in the stake list as a row of its own");
  AddValues(command, "--at", o.at,
            "the point at a station and offset (repeatable): 12+00, 12+00,-12 or 12+00,12L, 12+00,12R")
      ->type_name("STATION[,OFFSET]");
  AddValues(command, "--inverse", o.inverse, "where a point lies: its station and offset (repeatable)")->type_name("N,E");
  o.pointsGiven = AddValue(command, "--points", o.points,
                           "points to locate, one a line: P,N,E[,Z][,D] (a header line is optional)")
                      ->type_name("FILE");
  o.survey.fromGiven = AddValue(command, "--from", o.survey.from,
                                "an occupied point: adds azimuth and distance to each point of the coordinates")
                           ->type_name("N,E");
  o.survey.backsightGiven = AddValue(command, "--backsight", o.survey.backsight,
                                     "a backsight from --from: adds the angle right")
                                ->type_name("N,E");
  // Solve checks --first-point on every run, but in this code only PnezdText numbers points from
  // it.
  o.firstPointGiven = AddValue(command, "--first-point", o.firstPoint, "the first point number of --format pnezd "
                                                                      "(default 1)")
                          ->type_name("N");
  AddValue(command, "--format", o.output.format,
           "text (the default), csv, json, svg (the plan; with --show profile, the profile), pnezd (a point file: "
           "point,northing,easting,elevation,description) or landxml (LandXML 1.2: the alignment and its profile)");
  // The --show help is built from the names in alignmentCommand's parts, so adding a part to the
  // table also adds it to the help.
  o.output.showGiven =
      AddValue(command, "--show", o.output.show,
               ShowHelp(NamesOf(alignmentCommand.parts)) + "; with --at, --inverse or --points, their answers; with --from, also coordinates");
}
