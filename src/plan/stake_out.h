#pragma once

#include <optional>

#include "plan/coordinates.h"

// The instrument: an occupied point and, optionally, a backsight.
struct SurveySetup {
  std::optional<PlanPoint> occupied;
  std::optional<PlanPoint> backsight;
};

// What a crew turns and tapes from the instrument to a point: the azimuth
// and distance from the occupied point and, with a backsight, the angle
// turned right from it.
// At the occupied point itself there is no direction to turn: no azimuth and
// no angle.
struct StakeOut {
  std::optional<long double> azimuth;
  long double distance = 0.0L;
  std::optional<long double> angleRight;
};

// None without an occupied point.
std::optional<StakeOut> StakeOutOf(const SurveySetup& survey, const PlanPoint& target);
