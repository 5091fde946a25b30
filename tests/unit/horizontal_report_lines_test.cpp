#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "horizontal/simple_curve.h"
#include "horizontal/curve_data_report.h"
#include "horizontal/curve_elements.h"
#include "numbers/real_format.h"
#include "stations/station_list_builder.h"
#include "stations/station_table.h"

namespace {

// R = 1000 ft, delta = 30 degrees, its PT on the full station 15+00.
SimpleCurve CurveEndingOnAFullStation(double offset1 = 0, double offset2 = 0) {
  SimpleCurve c;
  c.radius = 1000;
  c.delta = 30;
  ComputeCurveElements(c);
  c.ptStation = 1500;
  c.pcStation = 1500 - c.lengthOfCurve;
  c.piStation = c.pcStation + c.tangent;
  c.increment = 100;
  c.stationCount = 7;
  c.offset1 = offset1;
  c.offset2 = offset2;
  return c;
}

TEST(CurveDataLines, Header) {
  std::vector<std::string> expected = {
      "  P.C. Station = 9+76.40  P.T. Station = 15+00.00",
      "  P.I. Station = 12+44.35  # of Sta. = 7  Inc. = 100.0000",
      "  Delta Angle      =  30 deg  0 min 0.000 sec ",
      "  Degree of Curve  =   5 deg 43 min 46.481 sec ",
      "  Tangent  = 267.94919 ft        Length of Curve  = 523.59878 ft  ",
      "  Radius   = 1000.00000 ft            Long Chord  = 517.63809 ft  ",
      "  Defl. Angle per ft  = 0.02865 deg/ft     ",
      "  External  = 35.27618 ft    Middle Ordinate  = 34.07417 ft  ",
  };
  EXPECT_EQ(CurveDataHeader(CurveEndingOnAFullStation()), expected);
}

TEST(CurveDataLines, CentreLineOnlyWithThePtOnAFullStation) {
  const SimpleCurve c = CurveEndingOnAFullStation();
  std::vector<std::string> expected25 = {
      " 25 ft inc        # of stations 22",
      "               CenterL    ",
      "  c1 =          23.5982   ",
      " c25 =          24.9993   ",
      "  c2 =          24.9993   ",  // s2 = 0: the full chord
  };
  EXPECT_EQ(ChordBlock(c, 25, false), expected25);
  std::vector<std::string> block100 = ChordBlock(c, 100, false);
  EXPECT_EQ(block100[3], "c100 =          99.9583   ");
  EXPECT_EQ(block100[4], "  c2 =          99.9583   ");
  // The printer has one blank more before the count.
  EXPECT_EQ(ChordBlock(c, 25, true)[0], " 25 ft inc         # of stations 22");
}

TEST(CurveDataLines, OneOffsetLineOnEachSide) {
  std::vector<std::string> expected = {
      " 25 ft inc   Offset 1 = 5.0000  # of stations 22",
      "               -OS1      CenterL       +OS1  ",
      "  c1 =       23.4802     23.5982     23.7162",
      " c25 =       24.8744     24.9993     25.1243   ",
      "  c2 =       24.8744     24.9993     25.1243   ",
  };
  EXPECT_EQ(ChordBlock(CurveEndingOnAFullStation(5), 25, false), expected);
}

TEST(CurveDataLines, TwoOffsetLinesOnEachSide) {
  std::vector<std::string> expected = {
      " 25 ft inc   Offset 1 = 5.0000  Offset 2 = 10.0000  # of stations 22",
      "               -OS2       -OS1       CenterL       +OS1       +OS2",
      "  c1 =       23.3622     23.4802     23.5982     23.7162     23.8342",
      " c25 =       24.7494     24.8744     24.9993     25.1243     25.2493",
      "  c2 =       24.7494     24.8744     24.9993     25.1243     25.2493",
  };
  EXPECT_EQ(ChordBlock(CurveEndingOnAFullStation(5, 10), 25, false), expected);
}

TEST(CurveDataLines, EachBlockCountsItsOwnIncrement) {
  const SimpleCurve c = CurveEndingOnAFullStation();
  EXPECT_EQ(ChordBlock(c, 50, false)[0], " 50 ft inc        # of stations 12");
  EXPECT_EQ(ChordBlock(c, 75, false)[0], " 75 ft inc        # of stations 8");
  EXPECT_EQ(ChordBlock(c, 100, false)[0], "100 ft inc        # of stations 7");
}

// The sub-chords and the count of each increment are those of the table made
// at that increment: an end within half a hundredth of a foot of a full
// station takes its place in the list, so the step beside it is a full step
// and a little more, not a few thousandths.
TEST(CurveDataLines, SubchordsAreTheTablesFirstAndLastChords) {
  const struct {
    double pc, length;
  } cases[] = {
      {999.996, 523.59878},            // PC just short of 10+00
      {999.994, 523.59878},            // and just far enough to keep it
      {1000.0, 523.59878},             // PC on a full station
      {1500.004 - 523.59878, 523.59878},  // PT just past 15+00
      {1210.0, 40.0},                  // no full station between
      {1199.998, 100.004},             // both ends beside full stations
  };
  for (const auto& k : cases) {
    SimpleCurve c;
    c.radius = 1000;
    c.delta = k.length / 1000 * 57.29577951308232;
    ComputeCurveElements(c);
    c.pcStation = k.pc;
    c.ptStation = k.pc + c.lengthOfCurve;
    for (int increment : StandardIncrements) {
      const StationTable table =
          BuildStationTable('a', DeflectionTableCurve(c.degreeOfCurve, c.radius, 0, 0),
                            StationsBetween(increment, c.pcStation, c.ptStation).stations, c.pcStation);
      const std::vector<std::string> block = ChordBlock(c, increment, false);
      auto field = [&](int line, std::size_t n) {
        std::istringstream in(block[line]);
        std::string word;
        for (std::size_t i = 0; i <= n; ++i) in >> word;
        return word;
      };
      const std::string where = std::to_string(k.pc) + " inc " + std::to_string(increment);
      EXPECT_EQ(field(0, 6), std::to_string(table.rows.size())) << where;
      EXPECT_EQ(field(2, 2), FormatReal(table.rows[1].values[RowValue::Chord], 1, 4)) << where;
      EXPECT_EQ(field(4, 2), FormatReal(table.rows.back().values[RowValue::Chord], 1, 4)) << where;
    }
  }
}

// A curve so short beside its station that the PT is the PC's own number
// makes a list of one station: the block shows full chords and that one.
TEST(CurveDataLines, ACurveOfOneStationHasNoSubchords) {
  SimpleCurve c;
  c.radius = 1000;
  c.delta = 1e-12;
  ComputeCurveElements(c);
  c.pcStation = 1000.0;  // a full station at every increment that divides it
  c.ptStation = c.pcStation + c.lengthOfCurve;
  for (int increment : {25, 50, 100}) {
    const std::vector<std::string> block = ChordBlock(c, increment, false);
    ASSERT_EQ(block.size(), 5u);
    EXPECT_NE(block[0].find("# of stations 1"), std::string::npos) << block[0];
    EXPECT_EQ(block[2].substr(block[2].find('=')), block[4].substr(block[4].find('='))) << increment;
  }
}

}  // namespace
