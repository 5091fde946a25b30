#include "cli/placement_options.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_errors.h"
#include "cli/cli_output.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "cli/report_values.h"

void AddPlacementOptions(CLI::App* command, PlacementOptions& o, const std::string& knownPoint) {
  o.northGiven = AddValue(command, "--north", o.north, "northing of " + knownPoint + ", feet");
  o.eastGiven = AddValue(command, "--east", o.east, "easting of " + knownPoint + ", feet");
  o.azimuthGiven = AddValue(command, "--azimuth", o.azimuth,
                            "azimuth of the back tangent the way stations increase, clockwise from north (an angle)");
  o.bearingGiven = AddValue(command, "--bearing", o.bearing, "the back tangent as a quadrant bearing, \"N 45d30m E\"");
  o.turnGiven = AddValue(command, "--turn", o.turn, "left or right: which way the curve turns");
  o.fromGiven = AddValue(command, "--from", o.from, "an occupied point: adds azimuth and distance to each point")
                    ->type_name("N,E");
  o.backsightGiven = AddValue(command, "--backsight", o.backsight, "a backsight from --from: adds the angle right")
                         ->type_name("N,E");
}

namespace {

const char* const placementNames = "--north, --east, --azimuth (or --bearing) and --turn";

}  // namespace

PlacementInput ReadPlacement(const PlacementOptions& o) {
  PlacementInput input;
  if (o.azimuthGiven->count() > 0 && o.bearingGiven->count() > 0)
    throw UsageError("give the back tangent once: --azimuth or --bearing, not both");
  struct Part {
    const char* name;
    bool given;
  };
  const Part parts[] = {{"--north", o.northGiven->count() > 0},
                        {"--east", o.eastGiven->count() > 0},
                        {"--azimuth (or --bearing)", o.azimuthGiven->count() > 0 || o.bearingGiven->count() > 0},
                        {"--turn", o.turnGiven->count() > 0}};
  std::string missing;
  int given = 0;
  for (const Part& part : parts) {
    if (part.given) ++given;
    else missing += (missing.empty() ? "" : ", ") + std::string(part.name);
  }
  if (given > 0 && given < 4)
    throw UsageError(std::string("give all of ") + placementNames + ", or none: " + missing + " missing");
  if (given == 4) {
    Placement placement;
    placement.known = {ParseNumber("--north", o.north, true), ParseNumber("--east", o.east, true)};
    if (o.azimuthGiven->count() > 0) {
      const AngleValue azimuth = ParseAngle("--azimuth", o.azimuth);
      if (azimuth.decimal >= 360.0) throw UsageError("--azimuth '" + o.azimuth + "': must be below 360 degrees");
      placement.azimuth = azimuth.decimal;
    } else {
      placement.azimuth = ParseBearing("--bearing", o.bearing);
    }
    std::string turn;
    for (char ch : o.turn) turn += (char)std::tolower((unsigned char)ch);
    if (turn == "left" || turn == "l") placement.turn = Turn::Left;
    else if (turn == "right" || turn == "r") placement.turn = Turn::Right;
    else throw UsageError("--turn '" + o.turn + "': is not left or right (or L, R)");
    input.placement = placement;
  }
  if (o.fromGiven->count() > 0 && !input.placement)
    throw UsageError(std::string("--from needs the curve placed: give ") + placementNames);
  input.survey = ReadSurvey(o);
  return input;
}

PlanPoint ReadPoint(const std::string& option, const std::string& text) {
  const auto [north, east] = SplitPair(option, text);
  return {ParseNumber(option, north, true), ParseNumber(option, east, true)};
}

SurveySetup ReadSurvey(const PlacementOptions& o) {
  SurveySetup survey;
  if (o.fromGiven != nullptr && o.fromGiven->count() > 0) survey.occupied = ReadPoint("--from", o.from);
  if (o.backsightGiven != nullptr && o.backsightGiven->count() > 0) {
    if (!survey.occupied) throw UsageError("--backsight needs --from, the occupied point");
    survey.backsight = ReadPoint("--backsight", o.backsight);
    if (DistanceBetween(*survey.occupied, *survey.backsight) == 0.0L)
      throw UsageError("--backsight '" + o.backsight + "': is the occupied point itself");
  }
  return survey;
}

JsonValue PlacementJson(const PlacementOptions& o, const PlacementInput& input) {
  if (!input.placement) return {};
  const Placement& p = *input.placement;
  JsonValue json = JsonValue::Object();
  json["north"] = GivenNumber(&o.north, (double)p.known.north);
  json["east"] = GivenNumber(&o.east, (double)p.known.east);
  // A bearing is read as the azimuth it names.
  json[o.azimuthGiven->count() > 0 ? "azimuth" : "bearing"] =
      GivenAngle(o.azimuthGiven->count() > 0 ? o.azimuth : o.bearing, (double)p.azimuth);
  json["turn"] = GivenText(o.turn, p.turn == Turn::Right ? "right" : "left");
  auto point = [](const std::string& given, const PlanPoint& at) {
    JsonValue echo = JsonValue::Object();
    echo["given"] = given;
    echo["north"] = (double)at.north;
    echo["east"] = (double)at.east;
    return echo;
  };
  if (input.survey.occupied) json["from"] = point(o.from, *input.survey.occupied);
  if (input.survey.backsight) json["backsight"] = point(o.backsight, *input.survey.backsight);
  return json;
}

void RequirePlacementForCoordinates(const PlacementInput& input, const std::vector<std::string>& shown) {
  if (!input.placement && std::find(shown.begin(), shown.end(), "coordinates") != shown.end())
    throw UsageError("--show coordinates needs --north, --east, --azimuth (or --bearing) and --turn");
}
