#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "plan/coordinates.h"
#include "plan/stake_out.h"
#include "horizontal/station_derivation.h"

// The options that put a curve on the ground, shared by the plan commands:
// --north, --east, --azimuth or --bearing, --turn (all four or none), and the
// instrument's --from and --backsight.
struct PlacementOptions {
  std::string north, east, azimuth, bearing, turn, from, backsight;
  CLI::Option *northGiven = nullptr, *eastGiven = nullptr, *azimuthGiven = nullptr, *bearingGiven = nullptr,
              *turnGiven = nullptr, *fromGiven = nullptr, *backsightGiven = nullptr;
};

// knownPoint names the point --north and --east locate ("the PC, PI or PT").
void AddPlacementOptions(CLI::App* command, PlacementOptions& options, const std::string& knownPoint);

struct PlacementInput {
  std::optional<Placement> placement;  // none when none of the four is given
  SurveySetup survey;
};

// A point typed N,E (minus signs allowed); a UsageError naming the option.
PlanPoint ReadPoint(const std::string& option, const std::string& text);

// The instrument of --from and --backsight as given (either may be absent);
// a backsight without an occupied point, or on it, is a UsageError.
SurveySetup ReadSurvey(const PlacementOptions& options);

// The options read and checked; a missing, partial or malformed set is a
// UsageError naming the options.
PlacementInput ReadPlacement(const PlacementOptions& options);

// Coordinates need a placement: a UsageError when shown names them without one.
void RequirePlacementForCoordinates(const PlacementInput& input, const std::vector<std::string>& shown);

// The known station's point, for placing the tangents.
inline KnownAt KnownAtPoint(KnownPoint point) {
  return point == KnownPoint::PC ? KnownAt::Begin : point == KnownPoint::PI ? KnownAt::Pi : KnownAt::End;
}

// The placement and the instrument as typed and as understood, for the JSON
// inputs; null when the curve is not placed.
JsonValue PlacementJson(const PlacementOptions& options, const PlacementInput& input);
