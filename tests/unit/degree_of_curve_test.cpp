#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horizontal/curve_data_report.h"
#include "horizontal/curve_elements.h"
#include "horizontal/degree_of_curve.h"
#include "horizontal/pair_solver.h"
#include "horizontal/station_derivation.h"
#include "numbers/angles.h"
#include "numbers/units.h"
#include "stations/station_list_builder.h"
#include "stations/station_table.h"

namespace {

constexpr long double Radians = 0.0174532925199432958L;

TEST(DegreeOfCurve, RadiusByEitherDefinition) {
  const struct {
    DegreeDefinition definition;
    double degree;
    double radius;
  } cases[] = {
      {DegreeDefinition::Arc, 5.0, 1145.9155902616465},   // 5729.578 / 5
      {DegreeDefinition::Chord, 5.0, 1146.2792813026674},  // 50 / sin 2.5 deg
      {DegreeDefinition::Arc, 1.0, 5729.5779513082325},
      {DegreeDefinition::Chord, 1.0, 5729.650674006516},
      {DegreeDefinition::Chord, 60.0, 100.0},  // the 100-ft chord of a hexagon
  };
  for (const auto& c : cases) {
    const long double r = RadiusOfDegreeBy(c.definition, c.degree);
    EXPECT_NEAR((double)r, c.radius, 1e-9 * c.radius) << DegreeDefinitionName(c.definition) << " " << c.degree;
    EXPECT_NEAR((double)DegreeOfRadiusBy(c.definition, r), c.degree, 1e-12) << c.degree;
  }
  // The arc definition keeps the very constant the solvers always used.
  EXPECT_EQ(RadiusOfDegreeBy(DegreeDefinition::Arc, 3.25L), RadiusOfDegree(3.25L));
  EXPECT_EQ(DegreeOfRadiusBy(DegreeDefinition::Arc, 800.0L), ArcDefinitionConstant / 800.0L);
  EXPECT_EQ(ReadDegreeDefinition("Chord"), DegreeDefinition::Chord);
  EXPECT_EQ(ReadDegreeDefinition("arc"), DegreeDefinition::Arc);
  EXPECT_FALSE(ReadDegreeDefinition("chords").has_value());
}

// A 5-degree chord-defined curve with delta 30: R = 1146.279, the length of
// curve is six 100-ft chords, its table steps along chords from a PC beside a
// full station.
struct ChordCurve {
  SimpleCurve curve;
  StationTable table;
};

ChordCurve ChordDefinedCurve(int increment) {
  ChordCurve c;
  SimpleCurve& s = c.curve;
  s.degreeDefinition = DegreeDefinition::Chord;
  s.degreeOfCurve = 5.0;
  s.delta = 30.0;
  const PairSolution solved = SolvePair(KnownElement::Delta, KnownElement::DegreeOfCurve, s);
  s.radius = solved.radius;
  ComputeCurveElements(s);
  CurveStations given;
  given.pc = 1030.0;
  const CurveStations stations = DeriveStations(SimpleCurveArcs(s), KnownPoint::PC, given);
  s.pcStation = stations.pc;
  s.ptStation = stations.pt;
  s.increment = increment;
  const StationLayout layout = StationsBetween(increment, s.pcStation, s.ptStation);
  c.table = BuildStationTable(TableModeName::ChordsOnPrinter, DeflectionTableCurve(s), layout.stations, s.pcStation);
  return c;
}

TEST(DegreeOfCurve, ChordDefinedCurveIsStationedAlongChords) {
  const ChordCurve c = ChordDefinedCurve(100);
  const SimpleCurve& s = c.curve;
  EXPECT_NEAR(s.radius, 1146.279, 5e-4);
  EXPECT_NEAR(s.degreeOfCurve, 5.0, 1e-12);
  EXPECT_NEAR(s.lengthOfCurve, 600.0, 1e-9);
  EXPECT_NEAR(s.ptStation, 1630.0, 1e-9);
  // The long chord of a 30-degree arc, whatever the stationing.
  EXPECT_NEAR(s.longChord, 2.0 * s.radius * std::sin(15.0 * (double)Radians), 1e-9);

  const std::vector<StationTableRow>& rows = c.table.rows;
  ASSERT_EQ(rows.size(), 8u);  // 10+30, 11+00 ... 16+00, 16+30
  const double r = s.radius;
  // The chord definition's own sub-chord deflections: c D / 200 for a
  // sub-chord of c ft, D/2 = 2.5 degrees for each full chord, delta/2 at the
  // PT; each chord 2 R sin of its deflection, so a full one is 100 ft.
  EXPECT_NEAR(rows[1].values[RowValue::Deflection], 1.75, 1e-10);
  for (std::size_t i = 2; i < 7; ++i)
    EXPECT_NEAR(rows[i].values[RowValue::Deflection], 1.75 + 2.5 * (double)(i - 1), 1e-10) << i;
  EXPECT_NEAR(rows[7].values[RowValue::Deflection], 15.0, 1e-10);
  EXPECT_NEAR(rows[1].values[RowValue::Chord], 2.0 * r * std::sin(1.75 * (double)Radians), 1e-9);
  EXPECT_NEAR(rows[1].values[RowValue::Chord], 70.0113, 1e-4);
  for (std::size_t i = 2; i < 7; ++i) EXPECT_NEAR(rows[i].values[RowValue::Chord], 100.0, 1e-9) << i;
  EXPECT_NEAR(rows[7].values[RowValue::Chord], 30.0087, 1e-4);
}

TEST(DegreeOfCurve, ReportsNameTheChordDefinition) {
  const ChordCurve chord = ChordDefinedCurve(50);
  const std::vector<std::string> header = CurveDataHeader(chord.curve);
  EXPECT_NE(header[3].find("(chord definition)"), std::string::npos) << header[3];
  SimpleCurve arc = chord.curve;
  arc.degreeDefinition = DegreeDefinition::Arc;
  EXPECT_EQ(CurveDataHeader(arc)[3].find("definition"), std::string::npos);
  // The 100-ft block: its sub-chords as the table has them, c100 a 100-ft chord.
  const std::vector<std::string> block = ChordBlock(chord.curve, 100, true);
  EXPECT_NE(block[2].find("70.0113"), std::string::npos) << block[2];
  EXPECT_NE(block[3].find("100.0000"), std::string::npos) << block[3];
}

// The engine has no unit of its own: a curve in metres is the same curve in
// feet scaled by 0.3048, station by station.
TEST(MetricCurve, SameGeometryAsTheCurveInFeet) {
  const double f = (double)MetresPerFoot;
  auto stake = [](double radius, double pc, double increment) {
    SimpleCurve s;
    s.radius = radius;
    s.delta = 25.0;
    ComputeCurveElements(s);
    CurveStations given;
    given.pc = pc;
    const CurveStations st = DeriveStations(SimpleCurveArcs(s), KnownPoint::PC, given);
    s.pcStation = st.pc;
    s.piStation = st.pi;
    s.ptStation = st.pt;
    const StationLayout layout = StationsBetween(increment, s.pcStation, s.ptStation);
    return std::pair{s, BuildStationTable(TableModeName::ChordsOnPrinter, DeflectionTableCurve(s), layout.stations,
                                          s.pcStation)};
  };
  const auto [metric, metricTable] = stake(300.0, 1200.0, 20.0);
  const auto [feet, feetTable] = stake(300.0 / f, 1200.0 / f, 20.0 / f);
  auto same = [](double metres, double feetScaled, const char* what) {
    EXPECT_NEAR(metres, feetScaled, 1e-9 * std::fmax(1.0, std::fabs(metres))) << what;
  };
  same(metric.tangent, feet.tangent * f, "tangent");
  same(metric.lengthOfCurve, feet.lengthOfCurve * f, "length");
  same(metric.longChord, feet.longChord * f, "long chord");
  same(metric.external, feet.external * f, "external");
  same(metric.piStation, feet.piStation * f, "PI");
  same(metric.ptStation, feet.ptStation * f, "PT");
  ASSERT_EQ(metricTable.rows.size(), feetTable.rows.size());
  EXPECT_EQ(metricTable.rows.size(), 8u);  // 1+200 ... 1+320, 1+330.900
  for (std::size_t i = 0; i < metricTable.rows.size(); ++i) {
    same(metricTable.rows[i].station, feetTable.rows[i].station * f, "station");
    same(metricTable.rows[i].values[RowValue::Deflection], feetTable.rows[i].values[RowValue::Deflection],
         "deflection");
    same(metricTable.rows[i].values[RowValue::Chord], feetTable.rows[i].values[RowValue::Chord] * f, "chord");
  }
}

}  // namespace
