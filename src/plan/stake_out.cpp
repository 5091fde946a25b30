#include "plan/stake_out.h"

std::optional<StakeOut> StakeOutOf(const SurveySetup& survey, const PlanPoint& target) {
  if (!survey.occupied) return std::nullopt;
  StakeOut stakeOut{{}, DistanceBetween(*survey.occupied, target), {}};
  if (stakeOut.distance == 0.0L) return stakeOut;
  stakeOut.azimuth = AzimuthBetween(*survey.occupied, target);
  if (survey.backsight) stakeOut.angleRight = AngleRight(*survey.occupied, *survey.backsight, target);
  return stakeOut;
}
