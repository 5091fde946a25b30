/*
 * Checks the equal-spiral curve: its elements for one worked example, the edge cases of spirals
 * filling the whole deflection, a TS before station zero and an unrepresentable station, the
 * report lines, and the layout tables. Rows builds a table as the layout does: BuildStationList
 * fills the shared stationList, so tests using it reset shared state first. Successive
 * ComputeSpiralRow calls share a SpiralRowCarry from which each row takes its chord from the
 * previous row, so rows must be computed in table order. The last tests check that screen rows fit
 * 79 columns by dropping blanks only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shared_state.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "spiral/spiral_geometry.h"
#include "spiral/spiral_report.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "stations/station_overflow.h"

namespace {

// The blank-separated fields of a row.
std::vector<std::string> Fields(const std::string& row) {
  // Extraction by >> skips any run of blanks, so two rows give equal field lists when they differ
  // only in spacing.
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// PI 50+00, delta 30 degrees, D 5 degrees, Ls 200.
SpiralCurve Example() { return ComputeSpiralCurve({5000.0, 30.0, 5.0, 200.0}); }

// Four decimals, as the report prints them.
std::string F4(double v) { return FormatReal(v, 1, 4); }

// With D = 5 degrees, R = 18000 / (pi * 5) = 1145.9156 and theta s = 200 * 5 / 200 = 5 degrees,
// leaving 30 - 2 * 5 = 20 degrees of arc, so Lc = 100 * 20 / 5 = 400. Then TS = 5000 - 407.4114,
// SC = TS + 200, CS = SC + 400 and ST = CS + 200.
TEST(SpiralCurveTest, ExampleCurveElements) {
  SpiralCurve c = Example();
  ASSERT_EQ(c.fault, SpiralFault::None);
  struct Element {
    const char* name;
    double value;
    const char* expected;
  };
  const Element elements[] = {
      {"R", c.radius, "1145.9156"},          {"Lc", c.circularLength, "400.0000"},
      {"p", c.spiralP, "1.4540"},            {"k", c.spiralK, "99.9746"},
      {"Ts", c.totalTangent, "407.4114"},    {"TS", c.tsStation, "4592.5886"},
      {"SC", c.scStation, "4792.5886"},      {"CS", c.csStation, "5192.5886"},
      {"ST", c.stStation, "5392.5886"},      {"X", c.spiralX, "199.8477"},
      {"Y", c.spiralY, "5.8146"},            {"LT", c.longTangent, "133.3866"},
      {"short tangent", c.shortTangent, "66.7151"}, {"LC", c.spiralChord, "199.9323"},
  };
  // Comparing the formatted text tests the value exactly as far as it is printed.
  for (const Element& e : elements) EXPECT_EQ(F4(e.value), e.expected) << e.name;
  EXPECT_EQ(c.thetaSpiralDms.degrees, 5.0);
  EXPECT_EQ(c.thetaSpiralDms.minutes, 0.0);
  EXPECT_NEAR(c.thetaSpiralDms.seconds, 0.0, 1e-9);
  EXPECT_EQ(c.deltaCircleDms.degrees, 20.0);
  EXPECT_EQ(c.deltaCircleDms.minutes, 0.0);
  EXPECT_NEAR(c.deltaCircleDms.seconds, 0.0, 1e-9);
}

TEST(SpiralCurveTest, SpiralsTurningMoreThanTheDeflectionAreRefused) {
  // 2 * theta s = 2 * 200 * 5 / 200 = 10 degrees against a delta of 9.
  EXPECT_EQ(ComputeSpiralCurve({5000.0, 9.0, 5.0, 200.0}).fault, SpiralFault::SpiralsExceedDelta);
}

// Delta 10 is exactly 2 * theta s, so the arc has no length and the CS coincides with the SC.
TEST(SpiralCurveTest, SpiralsMeetingAtTheMiddleAreAValidCurve) {
  SpiralCurve c = ComputeSpiralCurve({5000.0, 10.0, 5.0, 200.0});
  ASSERT_EQ(c.fault, SpiralFault::None);
  EXPECT_EQ(c.deltaCircle, 0.0);
  EXPECT_EQ(c.circularLength, 0.0);
  EXPECT_EQ(c.csStation, c.scStation);
  EXPECT_EQ(c.stStation, c.scStation + 200.0);
}

TEST(SpiralCurveTest, SpiralsMeetingAtTheMiddleAsTypedInMinutesAndSeconds) {
  // D 0 25 0 and Ls 175 give theta s 0 21 52.5; twice that is the delta 0 43 45,
  // which the doubles miss by a rounding.
  const double degree = DmsToDecimal(0, 25, 0);
  SpiralCurve c = ComputeSpiralCurve({5000.0, DmsToDecimal(0, 43, 45), degree, 175.0});
  ASSERT_EQ(c.fault, SpiralFault::None);
  EXPECT_EQ(c.deltaCircle, 0.0);
  EXPECT_EQ(c.csStation, c.scStation);
  // The report must also print the zero circle angle, not a small negative or rounding residue.
  std::array<std::string, 16> lines = SpiralReportLines(c, 5000.0, {0, 43, 45}, {0, 25, 0}, false);
  EXPECT_EQ(lines[5], "  delta circle:    0 deg  0 min 0.000 sec                        ");
  // One second less is a real shortfall.
  EXPECT_EQ(ComputeSpiralCurve({5000.0, DmsToDecimal(0, 43, 44), degree, 175.0}).fault,
            SpiralFault::SpiralsExceedDelta);
}

TEST(SpiralCurveTest, PiCloserToZeroThanTheTangentGivesATsBeforeZero) {
  // Ts is 407.4114, so the TS lands at 300 - 407.4114 = -107.4114, printed as -1+07.41.
  SpiralCurve c = ComputeSpiralCurve({300.0, 30.0, 5.0, 200.0});
  ASSERT_EQ(c.fault, SpiralFault::None);
  EXPECT_EQ(F4(c.tsStation), "-107.4114");
  std::array<std::string, 16> lines = SpiralReportLines(c, 300.0, {30, 0, 0}, {5, 0, 0}, false);
  EXPECT_EQ(lines[7], "  TS:              -1+07.41 Tangent Spiral                       ");
}

TEST(SpiralCurveTest, AStationTooLargeToHoldTheSpiralIsRefused) {
  // 200 ft vanish beside 1e30 ft: the TS and the SC would be one station.
  EXPECT_EQ(ComputeSpiralCurve({1.0e30, 30.0, 5.0, 200.0}).fault, SpiralFault::Unrepresentable);
}

TEST(SpiralCurveTest, OverflowIsMoreThanAThousandIncrements) {
  EXPECT_FALSE(StationsOverflow(0.0, 1000.0, 1.0));
  EXPECT_TRUE(StationsOverflow(0.0, 1000.5, 1.0));
  EXPECT_FALSE(StationsOverflow(0.0, 1.0e9, 0.0));
}

// Screen lines are 65 columns; the printer version shows seconds to two decimals instead of three.
TEST(SpiralReportTest, ScreenAndPrinterLines) {
  SpiralCurve c = Example();
  DmsAngle delta{30, 0, 0}, degree{5, 0, 0};
  std::array<std::string, 16> screen = SpiralReportLines(c, 5000.0, delta, degree, false);
  std::array<std::string, 16> printer = SpiralReportLines(c, 5000.0, delta, degree, true);
  EXPECT_EQ(screen[0], std::string(65, ' '));
  EXPECT_EQ(screen[1], "  P.I. Station:    50+00.00" + std::string(38, ' '));
  EXPECT_EQ(screen[2], "  delta:          30 deg  0 min 0.000 sec                        ");
  EXPECT_EQ(printer[2], "  delta:          30 deg  0 min 0.00 sec                        ");
  EXPECT_EQ(screen[4], "  theta spiral:    5 deg  0 min 0.000 sec                        ");
  EXPECT_EQ(screen[5], "  delta circle:   20 deg  0 min 0.000 sec                        ");
  EXPECT_EQ(screen[6], "  radius:         1145.9156 feet                                 ");
  EXPECT_EQ(screen[7], "  TS:              45+92.59 Tangent Spiral                       ");
  EXPECT_EQ(screen[10], "  ST:              53+92.59 Spiral Tangent                       ");
  EXPECT_EQ(screen[11], "  LC:              199.9323 Chord Distance - TS to SC            ");
  EXPECT_EQ(screen[13], "  ST:               66.7151 Short Tangent                        ");
  EXPECT_EQ(screen[15], "   k:               99.9746 /Dist. TS to PC of Curve Produced    ");
}

// Expected row values as formatted text: station, deflection as degrees minutes seconds, chord
// from the origin, chord from the previous row.
struct ExpectedRow {
  const char* station;
  const char* dms;
  const char* chord;
  const char* step;
};

// The rows of a table as the layout lists them: from the origin forward or
// from the far end back.
std::vector<std::pair<double, SpiralRow>> Rows(const SpiralCurve& c, double increment, bool leaving) {
  // Entering tables run TS to SC, leaving tables CS to ST.
  double first = leaving ? c.csStation : c.tsStation;
  double last = leaving ? c.stStation : c.scStation;
  double leadIn = 0, leadOut = 0;
  int count = BuildStationList(increment, first, last, true, leadIn, leadOut);
  std::vector<std::pair<double, SpiralRow>> rows;
  SpiralRowCarry carry;
  for (int i = 0; i < count; ++i) {
    // stationList holds the stations in entries 1 to count; leaving tables read it backwards so
    // they start at the ST.
    double s = leaving ? stationList[count - i] : stationList[i + 1];
    // l is the distance along the spiral from its own origin: the TS for entering, the ST for
    // leaving.
    double l = leaving ? c.stStation - s : s - c.tsStation;
    rows.emplace_back(s, ComputeSpiralRow(c, l, carry));
  }
  return rows;
}

// The first row is the TS and the second the first 50-ft station, 4600 - 4592.5886 = 7.4114 ft on;
// steps are slightly under 50 because a chord is shorter than its arc, and the last step is
// 42.5867 against the 42.5886 ft of spiral left. The SC deflection, 1 39 59.61, is close to a
// third of the 5-degree spiral angle.
TEST(SpiralRowTest, EnteringTableAtFifty) {
  ResetSharedState();
  SpiralCurve c = Example();
  const ExpectedRow expected[] = {
      {"4592.5886", "0 0 0.00", "0.0000", "0.0000"},        {"4600.0000", "0 0 8.24", "7.4114", "7.4114"},
      {"4650.0000", "0 8 14.41", "57.4113", "49.9999"},     {"4700.0000", "0 28 50.57", "107.4084", "49.9993"},
      {"4750.0000", "1 1 56.66", "157.3909", "49.9983"},    {"4792.5886", "1 39 59.61", "199.9323", "42.5867"},
  };
  auto rows = Rows(c, 50.0, false);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SpiralRow& r = rows[i].second;
    EXPECT_EQ(F4(rows[i].first), expected[i].station);
    EXPECT_EQ(FormatReal(r.deflectionDms.degrees, 1, 0) + " " + FormatReal(r.deflectionDms.minutes, 1, 0) + " " +
                  FormatReal(r.deflectionDms.seconds, 1, 2),
              expected[i].dms)
        << i;
    EXPECT_EQ(F4(r.chordFromOrigin), expected[i].chord) << i;
    EXPECT_EQ(F4(r.chordFromPrevious), expected[i].step) << i;
  }
  // The SC row repeats LC, X and Y of the report.
  const SpiralRow& sc = rows.back().second;
  EXPECT_EQ(F4(sc.chordFromOrigin), F4(c.spiralChord));
  EXPECT_EQ(F4(sc.x), F4(c.spiralX));
  EXPECT_EQ(F4(sc.y), F4(c.spiralY));
}

// The leaving table lists the ST first, at zero, and the CS last, which must match the SC of the
// entering table since both spirals are equal.
TEST(SpiralRowTest, LeavingTableRunsFromTheStBackToTheCs) {
  ResetSharedState();
  SpiralCurve c = Example();
  auto rows = Rows(c, 50.0, true);
  const char* stations[] = {"5392.5886", "5350.0000", "5300.0000", "5250.0000", "5200.0000", "5192.5886"};
  ASSERT_EQ(rows.size(), std::size(stations));
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(F4(rows[i].first), stations[i]);
  const SpiralRow& st = rows.front().second;
  EXPECT_EQ(st.deflection, 0.0);
  EXPECT_EQ(st.chordFromOrigin, 0.0);
  EXPECT_EQ(st.chordFromPrevious, 0.0);
  // 42.5886 ft from the ST: the same spiral, measured from its other end.
  EXPECT_EQ(F4(rows[1].second.chordFromOrigin), F4(rows[1].second.chordFromPrevious));
  const SpiralRow& cs = rows.back().second;
  EXPECT_EQ(F4(cs.chordFromOrigin), "199.9323");
  EXPECT_EQ(F4(cs.x), "199.8477");
  EXPECT_EQ(F4(cs.y), "5.8146");
  EXPECT_EQ(FormatReal(cs.deflectionDms.minutes, 1, 0), "39");
}

// With no increment the table holds only the two ends, so the step chord of the second row is the
// whole chord LC.
TEST(SpiralRowTest, ZeroIncrementGivesTheTwoEnds) {
  ResetSharedState();
  SpiralCurve c = Example();
  auto entering = Rows(c, 0.0, false);
  ASSERT_EQ(entering.size(), 2u);
  EXPECT_EQ(F4(entering[1].second.chordFromPrevious), "199.9323");
  auto leaving = Rows(c, 0.0, true);
  ASSERT_EQ(leaving.size(), 2u);
  EXPECT_EQ(leaving[0].first, c.stStation);
  EXPECT_EQ(leaving[1].first, c.csStation);
}

TEST(SpiralRowTest, RowText) {
  SpiralCurve c = Example();
  SpiralRowCarry carry;
  // A row at l = 0 primes the carry, so the next row's step chord is measured from the TS.
  ComputeSpiralRow(c, 0.0, carry);
  SpiralRow row = ComputeSpiralRow(c, 4600.0 - c.tsStation, carry);
  EXPECT_EQ(SpiralRowText(4600.0, row),
            "  46+00.00    0    0   8.24      7.4114      7.4114      7.4114      0.0003  ");
}

// On the screen a row must stay within 79 columns: one that reaches the 80th
// wraps onto a second line. The printed row keeps its trailing blanks.
TEST(SpiralRowTest, ScreenRowNeverReachesTheLastColumn) {
  SpiralCurve c = Example();
  SpiralRowCarry carry;
  ComputeSpiralRow(c, 0.0, carry);
  SpiralRow row = ComputeSpiralRow(c, 50.0, carry);
  const std::string printed = SpiralRowText(1999600.0, row);
  EXPECT_EQ(printed.size(), 80u);
  EXPECT_EQ(SpiralScreenRowText(1999600.0, row), printed.substr(0, 78));
  EXPECT_EQ(SpiralScreenRowText(-100000.0, row), SpiralRowText(-100000.0, row).substr(0, 78));
  EXPECT_EQ(SpiralScreenRowText(4600.0, row), SpiralRowText(4600.0, row).substr(0, 75));
  // Stations of a hundred million feet and more lose the indent, then what
  // the line cannot hold.
  const std::string wide = SpiralRowText(1e8, row);
  // At 1e8 the two-blank indent and two trailing characters go; at 1e12 more blanks go, but every
  // field stays.
  EXPECT_EQ(SpiralScreenRowText(1e8, row), wide.substr(2, wide.size() - 4));
  const std::string wider = SpiralScreenRowText(1e12, row);
  EXPECT_LE(wider.size(), 79u);
  EXPECT_EQ(Fields(wider), Fields(SpiralRowText(1e12, row)));
}

// At the longest stations the row loses blanks, never a digit: an offset of
// 0.13758 ft shows 0.1376, not a cut 0.137.
TEST(SpiralRowTest, LongStationsKeepEveryDigitOnTheScreen) {
  // The row is filled by hand, so no carry or curve is involved.
  SpiralRow row;
  row.deflectionDms = {0, 1, 23.45};
  row.chordFromOrigin = row.chordFromPrevious = row.x = 49.99999;
  row.y = 0.13758;
  // Includes stations of ten digits before the point and a negative one.
  for (double station : {4600.0, 1999600.0, 99999999.99, 9999999999.99, 10000001234.56, -9999999999.99}) {
    const std::string shown = SpiralScreenRowText(station, row);
    EXPECT_LE(shown.size(), 79u) << shown;
    EXPECT_EQ(Fields(shown), Fields(SpiralRowText(station, row))) << shown;
    EXPECT_EQ(Fields(shown).back(), "0.1376") << shown;
  }
}

// An angle of almost 90 degrees (Ls 200 at D 89.99) and a spiral 0.01 ft long at D 0.0001,
// evaluated at its start, a millionth of its length, its middle and its end.
TEST(SpiralRowTest, NothingNonFiniteForTinyOrSteepSpirals) {
  // A spiral angle of almost 90 degrees, and a hair-thin one.
  for (SpiralInputs in : {SpiralInputs{5000.0, 179.99, 89.99, 200.0}, SpiralInputs{5000.0, 1.0, 0.0001, 0.01}}) {
    SpiralCurve c = ComputeSpiralCurve(in);
    ASSERT_EQ(c.fault, SpiralFault::None);
    SpiralRowCarry carry;
    for (double l : {0.0, in.spiralLength * 1e-6, in.spiralLength / 2, in.spiralLength}) {
      SpiralRow r = ComputeSpiralRow(c, l, carry);
      for (double v : {r.deflection, r.chordFromOrigin, r.chordFromPrevious, r.x, r.y, r.deflectionDms.seconds})
        EXPECT_TRUE(std::isfinite(v)) << l;
    }
  }
}

}  // namespace
