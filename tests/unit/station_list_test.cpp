#include <gtest/gtest.h>

#include <vector>

#include "shell/shared_state.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"

namespace {

class BuildStationListTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }

  std::vector<double> Build(double increment, double first, double last) {
    int count = BuildStationList(increment, first, last, true, leadIn, leadOut);
    std::vector<double> list;
    for (int i = 1; i <= count; ++i) list.push_back(stationList[i]);
    return list;
  }

  double leadIn = -1, leadOut = -1;
};

TEST_F(BuildStationListTest, WorkedExamples) {
  const struct {
    double increment, first, last;
    std::vector<double> list;
  } cases[] = {
      {100, 1234.56, 1789.12, {1234.56, 1300, 1400, 1500, 1600, 1700, 1789.12}},
      {100, 1200, 1500, {1200, 1300, 1400, 1500}},
      {100, 1200, 1500.003, {1200, 1300, 1400, 1500.003}},
      {100, 1200, 1500.004, {1200, 1300, 1400, 1500.004}},
      {100, 1200, 1500.006, {1200, 1300, 1400, 1500, 1500.006}},
      {100, 1210, 1250, {1210, 1250}},
      {100, 1250, 1300, {1250, 1300}},
      {100, 1200, 1200.003, {1200.003}},
      {0, 1200, 987654, {1200, 987654}},
      {50, 1000, 1200, {1000, 1050, 1100, 1150, 1200}},
      // a spiral's TS can fall before 0+00: full stations run on below it
      {50, -307.41, -107.41, {-307.41, -300, -250, -200, -150, -107.41}},
      {50, -107.41, 92.59, {-107.41, -100, -50, 0, 50, 92.59}},
  };
  for (const auto& c : cases) EXPECT_EQ(Build(c.increment, c.first, c.last), c.list) << c.first << ".." << c.last;
}

// Increments such as 20.12 ft or 0.1 ft are not exact in binary: rounding must
// neither add a station past the last one nor repeat the first.
TEST_F(BuildStationListTest, IncrementsOfFeetAndHundredthsEndAtTheLastStation) {
  const struct {
    double increment, first, last;
    std::vector<double> list;
  } cases[] = {
      {20.12, 1000, 1030.68, {1000, 1006, 1026.12, 1030.68}},
      {25.4, 1016.28, 1093.49, {1016.28, 1041.4, 1066.8, 1092.2, 1093.49}},
      {10.1, 1010.36, 1030.7, {1010.36, 1020.1, 1030.2, 1030.7}},
      {0.1, 1000, 1000.5, {1000, 1000.1, 1000.2, 1000.3, 1000.4, 1000.5}},
  };
  for (const auto& c : cases) {
    std::vector<double> list = Build(c.increment, c.first, c.last);
    ASSERT_EQ(list.size(), c.list.size()) << c.increment << ": " << c.first << ".." << c.last;
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_NEAR(list[i], c.list[i], 1e-9) << c.increment << " #" << i;
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1], list[i]) << c.increment << " #" << i;
    EXPECT_EQ(list.back(), c.last);
    int count = BuildStationList(c.increment, c.first, c.last, false, leadIn, leadOut);
    EXPECT_EQ(count, (int)c.list.size()) << c.increment;
  }
}

// A full station within half a hundredth of a foot of either end is that end,
// as a PC worked out from its PI often lies a rounding error below 10+00.
TEST_F(BuildStationListTest, AFullStationAtEitherEndIsListedOnce) {
  const struct {
    double increment, first, last;
    std::vector<double> list;
  } cases[] = {
      {100, 999.9999999999974, 1523.598775598296, {999.9999999999974, 1100, 1200, 1300, 1400, 1500, 1523.598775598296}},
      {100, 1199.996, 1500, {1199.996, 1300, 1400, 1500}},
      {100, 1199.994, 1500, {1199.994, 1200, 1300, 1400, 1500}},
      // one full station near both ends: still the two ends
      {100, 1199.998, 1200.003, {1199.998, 1200.003}},
      {100, 1199.998, 1300.003, {1199.998, 1300.003}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Build(c.increment, c.first, c.last), c.list) << c.first << ".." << c.last;
    EXPECT_EQ(BuildStationList(c.increment, c.first, c.last, false, leadIn, leadOut), (int)c.list.size()) << c.first;
  }
}

TEST_F(BuildStationListTest, LeadInAndLeadOut) {
  Build(100, 1200, 1500);
  EXPECT_DOUBLE_EQ(leadIn, 100);
  EXPECT_DOUBLE_EQ(leadOut, 0);
  Build(100, 1234.56, 1789.12);
  EXPECT_NEAR(leadIn, 65.44, 1e-9);
  EXPECT_NEAR(leadOut, 89.12, 1e-9);
}

TEST_F(BuildStationListTest, FallbackLeavesLeadsAlone) {
  leadIn = 7;
  leadOut = 8;
  EXPECT_EQ(Build(0, 1200, 1500).size(), 2u);
  EXPECT_EQ(leadIn, 7);
  EXPECT_EQ(leadOut, 8);
}

TEST_F(BuildStationListTest, ExactlyOneThousandIncrementsAreListed) {
  std::vector<double> list = Build(100, 0, 100000);
  ASSERT_EQ(list.size(), 1001u);
  EXPECT_EQ(list.front(), 0);
  EXPECT_EQ(list[1], 100);
  EXPECT_EQ(list.back(), 100000);
}

TEST_F(BuildStationListTest, MoreThanOneThousandIncrementsFallBackToTheEnds) {
  EXPECT_EQ(Build(100, 0, 100000.5), (std::vector<double>{0, 100000.5}));
}

TEST_F(BuildStationListTest, CountOnlyLeavesTheListUntouched) {
  for (int i = 1; i <= StationList::capacity; ++i) stationList[i] = -i;
  const struct {
    double increment, first, last;
    int count;
  } cases[] = {{100, 1234.56, 1789.12, 7}, {100, 1200, 1500.004, 4}, {0, 1, 2, 2}, {100, 0, 100000.5, 2}};
  for (const auto& c : cases) EXPECT_EQ(BuildStationList(c.increment, c.first, c.last, false, leadIn, leadOut), c.count);
  for (int i = 1; i <= StationList::capacity; ++i) ASSERT_EQ(stationList[i], -i);
}

TEST_F(BuildStationListTest, NegativeIncrementTakesTheFallback) {
  EXPECT_EQ(Build(-10, 1200, 1500), (std::vector<double>{1200, 1500}));
}

TEST(StationListDeathTest, WritingOutsideTheEntriesStops) {
  StationList list;
  EXPECT_DEATH(list[0] = 1.0, "outside");
  EXPECT_DEATH(list[1101] = 1.0, "outside");
}

}  // namespace

namespace {

TEST(BuildStationListLimits, StationsTooLargeForTheirIncrementStillEnd) {
  ResetSharedState();
  double leadIn = 0, leadOut = 0;
  const double huge[][2] = {{1e22, 1e22}, {1e21, 1e21 + 1e5}, {4e19, 4e19 + 50}};
  for (const auto& stretch : huge) {
    int count = BuildStationList(100, stretch[0], stretch[1], true, leadIn, leadOut);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 1002);
  }
}

}  // namespace
