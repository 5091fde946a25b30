#include <gtest/gtest.h>

#include <array>
#include <string>

#include "numbers/real_format.h"
#include "stations/station_rows.h"

namespace {

// R = 1000 ft: D = 5729.578 / R by the arc definition.
constexpr double R = 1000.0;
constexpr double D = 5.7295779513;

std::string F(double value, int width, int decimals) { return FormatReal(value, width, decimals); }

TEST(StationRows, FullStationOnAThousandFootArc) {
  RowValues row = DeflectionRow(false, 1100, 1000, 1000, D, R, 0, 0);
  EXPECT_EQ(F(row[RowValue::Degrees], 3, 0), "  2");
  EXPECT_EQ(F(row[RowValue::Minutes], 2, 0), "51");
  EXPECT_EQ(F(row[RowValue::Seconds], 5, 2), "53.24");
  EXPECT_EQ(F(row[RowValue::Chord], 9, 3), "   99.958");
  EXPECT_EQ(F(row[RowValue::Total], 9, 3), "   99.958");
  EXPECT_EQ(F(row[RowValue::TangentX], 9, 4), "  99.8334");
  EXPECT_EQ(F(row[RowValue::TangentY], 9, 4), "   4.9958");
}

TEST(StationRows, ChordFromThePreviousAndFromTheReferenceStation) {
  // 11+50 after 11+00: the step is 50 ft, the total 150 ft from 10+00.
  RowValues row = DeflectionRow(false, 1150, 1100, 1000, D, R, 0, 0);
  EXPECT_EQ(F(row[RowValue::Chord], 9, 3), "   49.995");  // 2000 sin(0.025 rad)
  EXPECT_EQ(F(row[RowValue::Total], 9, 3), "  149.859");  // 2000 sin(0.075 rad)
  EXPECT_EQ(F(row[RowValue::Degrees], 3, 0), "  4");       // 4.2971834635 deg
  EXPECT_EQ(F(row[RowValue::Minutes], 2, 0), "17");
  EXPECT_EQ(F(row[RowValue::Seconds], 5, 2), "49.86");
}

TEST(StationRows, RowOneIsZeroWhateverTheStations) {
  RowValues row = DeflectionRow(true, 1234.56, 0, 1000, D, R, 10, 20);
  for (RowValue v : {RowValue::Degrees, RowValue::Minutes, RowValue::Seconds, RowValue::Chord, RowValue::Total,
                     RowValue::ChordMinusOs2, RowValue::ChordPlusOs2, RowValue::TotalMinusOs1, RowValue::TangentX,
                     RowValue::TangentY})
    EXPECT_EQ(row[v], 0.0) << (int)v;
  RowValues transition = TransitionRow(true, 1000, 0, 0, 1000, 1200, 12, 24);
  EXPECT_EQ(transition[RowValue::Offset], 12.0);
  EXPECT_EQ(transition[RowValue::Distance], 0.0);
  EXPECT_EQ(transition[RowValue::TotalDistance], 0.0);
}

TEST(StationRows, OffsetLinesScaleTheChordByTheirRadius) {
  RowValues row = DeflectionRow(false, 1100, 1000, 1000, D, R, 10, 25);
  const struct {
    RowValue value;
    double factor;
  } cases[] = {
      {RowValue::ChordMinusOs2, 0.975}, {RowValue::ChordMinusOs1, 0.99}, {RowValue::ChordPlusOs1, 1.01},
      {RowValue::ChordPlusOs2, 1.025},  {RowValue::TotalMinusOs2, 0.975}, {RowValue::TotalMinusOs1, 0.99},
      {RowValue::TotalPlusOs1, 1.01},   {RowValue::TotalPlusOs2, 1.025},
  };
  for (const auto& c : cases) EXPECT_NEAR(row[c.value], row[RowValue::Chord] * c.factor, 1e-9) << (int)c.value;
  EXPECT_EQ(F(row[RowValue::ChordMinusOs1], 9, 3), "   98.959");
  EXPECT_EQ(F(row[RowValue::ChordPlusOs2], 8, 2), "  102.46");
}

TEST(StationRows, TransitionFromTwelveToTwentyFourFeet) {
  const struct {
    double station, previous, previousOffset;
    const char *offset, *distance, *total;
  } cases[] = {
      {1050, 1000, 12, "   15.0000", "   50.0899", "   50.0899"},
      {1100, 1050, 15, "   18.0000", "   50.0899", "  100.1798"},
      {1150, 1100, 18, "   21.0000", "   50.0899", "  150.2698"},
      {1200, 1150, 21, "   24.0000", "   50.0899", "  200.3597"},
      {1125, 1100, 18, "   19.5000", "   25.0450", "  125.2248"},  // an intermediate station
  };
  for (const auto& c : cases) {
    RowValues row = TransitionRow(false, c.station, c.previous, c.previousOffset, 1000, 1200, 12, 24);
    EXPECT_EQ(F(row[RowValue::Offset], 10, 4), c.offset) << c.station;
    EXPECT_EQ(F(row[RowValue::Distance], 10, 4), c.distance) << c.station;
    EXPECT_EQ(F(row[RowValue::TotalDistance], 10, 4), c.total) << c.station;
  }
}

TEST(StationRows, TransitionOverAnEmptyStretchKeepsItsBeginningOffset) {
  EXPECT_EQ(TransitionOffset(1000, 1000, 1000, 12, 24), 12.0);
}

TEST(StationRows, ElevationsOnTheParabolaWithTheirConstants) {
  // PVC 10+00 at 100.00, g1 = +2 %, g2 = -2 %, L = 400: r = -0.0001 per ft.
  const std::array<double, 4> constants = {0.5, -1.25, 0, 3};
  const struct {
    double station;
    const char* centerline;
  } cases[] = {
      {1000, "  100.0000"}, {1100, "  101.5000"}, {1200, "  102.0000"}, {1234.56, "  101.9403"}, {1400, "  100.0000"},
  };
  for (const auto& c : cases) {
    RowValues row = ElevationRow(c.station, 1000, 0.02, -0.0001, 100, constants);
    EXPECT_EQ(F(row[RowValue::Centerline], 10, 4), c.centerline) << c.station;
    EXPECT_DOUBLE_EQ(row[RowValue::Constant1], row[RowValue::Centerline] + 0.5);
    EXPECT_DOUBLE_EQ(row[RowValue::Constant2], row[RowValue::Centerline] - 1.25);
    EXPECT_DOUBLE_EQ(row[RowValue::Constant3], row[RowValue::Centerline]);
    EXPECT_DOUBLE_EQ(row[RowValue::Constant4], row[RowValue::Centerline] + 3);
  }
}

TEST(StationRows, AZeroRadiusGivesZeroChordsNotNaN) {
  RowValues row = DeflectionRow(false, 1100, 1000, 1000, 0, 0, 10, 20);
  EXPECT_EQ(row[RowValue::ChordMinusOs1], 0.0);
  EXPECT_EQ(row[RowValue::TotalPlusOs2], 0.0);
}

}  // namespace
