#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "plan/spiral_plan.h"
#include "spiral/spiral_geometry.h"
#include "stations/arc_stretches.h"

namespace {

// Arcs of a compound curve end to end: a station where two meet is staked on
// the earlier one, and one outside the curve on none.
TEST(ArcStationsTest, AStationIsStakedOnTheFirstArcHoldingIt) {
  const std::vector<ArcStretchStations> arcs = {{1000.0, 1349.07}, {1349.07, 1610.87}, {1610.87, 1750.0}};
  struct Case {
    double station;
    std::optional<std::size_t> arc;
  };
  const Case cases[] = {{1000.0, 0},      {1200.0, 0}, {1349.07, 0},         {1349.08, 1},
                        {1610.87, 1},     {1750.0, 2}, {999.99, std::nullopt}, {1750.01, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ArcHoldingStation(arcs, c.station), c.arc) << c.station;
}

// The spiral tables stake the SC and the CS; the arc's own stations lie
// strictly between, at the increment's full stations.
TEST(ArcStationsTest, ASpiralsArcStationsLieStrictlyBetweenScAndCs) {
  const SpiralCurve c = ComputeSpiralCurve({5000.0, 40.5, 4.0, 200.0});
  const std::vector<double> stations = SpiralArcStations(c, 50.0);
  ASSERT_FALSE(stations.empty());
  for (double s : stations) {
    EXPECT_GT(s, c.scStation);
    EXPECT_LT(s, c.csStation);
    EXPECT_DOUBLE_EQ(s / 50.0, std::round(s / 50.0)) << s;
  }
  EXPECT_LT(stations.front() - c.scStation, 50.0);
  EXPECT_LT(c.csStation - stations.back(), 50.0);
}

}  // namespace
