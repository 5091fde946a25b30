#include <gtest/gtest.h>

#include <vector>

#include "shell/shared_state.h"
#include "stations/station_list_insert.h"
#include "shell/shared_station_list.h"
#include "support/station_list_helpers.h"

namespace {

class StationListInsertTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
};

TEST_F(StationListInsertTest, ToleranceAgainstAComputedStation) {
  FillStationList({1234.5600001, 1300});
  EXPECT_TRUE(StationListed(1234.56));
  EXPECT_TRUE(StationListed(1234.56005));
  EXPECT_FALSE(StationListed(1234.5601001));
  EXPECT_TRUE(StationListed(1300.00004));
  EXPECT_FALSE(StationListed(1300.0001));
  EXPECT_FALSE(StationListed(1299.9999));
}

TEST_F(StationListInsertTest, InsertKeepsTheListStrictlyIncreasing) {
  const struct {
    double station;
    std::vector<double> list;
  } cases[] = {
      {1250, {1200, 1250, 1300, 1400}},
      {1100, {1100, 1200, 1300, 1400}},
      {1450, {1200, 1300, 1400, 1450}},
      {1399.999, {1200, 1300, 1399.999, 1400}},
  };
  for (const auto& c : cases) {
    FillStationList({1200, 1300, 1400});
    EXPECT_TRUE(InsertStation(c.station));
    EXPECT_EQ(ListedStations(), c.list) << c.station;
  }
  FillStationList({});
  EXPECT_TRUE(InsertStation(1234));
  EXPECT_EQ(ListedStations(), std::vector<double>{1234});
}

TEST_F(StationListInsertTest, InsertRefusesAFullList) {
  for (int i = 1; i <= StationList::capacity; ++i) stationList[i] = i;
  curveState.stationCount = StationList::capacity;
  EXPECT_FALSE(InsertStation(0.5));
  EXPECT_EQ(curveState.stationCount, StationList::capacity);
  EXPECT_EQ(stationList[1], 1.0);
  EXPECT_EQ(stationList[StationList::capacity], StationList::capacity);
}

}  // namespace
