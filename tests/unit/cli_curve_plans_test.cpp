#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/curve_state_values.h"
#include "plan/compound_plan.h"
#include "plan/plan_points.h"
#include "plan/spiral_plan.h"
#include "compound/compound_geometry.h"
#include "horizontal/curve_elements.h"
#include "horizontal/station_derivation.h"
#include "spiral/spiral_geometry.h"
#include "spiral/spiral_report.h"
#include "stations/station_list_builder.h"
#include "stations/station_table.h"

namespace {

struct Point {
  double north, east;
};
Point Along(Point from, double azimuthDegrees, double distance) {
  const double a = azimuthDegrees * M_PI / 180.0;
  return {from.north + distance * std::cos(a), from.east + distance * std::sin(a)};
}
Point P(const PlanPoint& p) { return {(double)p.north, (double)p.east}; }
double Distance(Point a, Point b) { return std::hypot(a.north - b.north, a.east - b.east); }

const CoordinateRow& Key(const std::vector<CoordinateRow>& rows, const std::string& name) {
  for (const CoordinateRow& row : rows)
    if (row.point == name) return row;
  static const CoordinateRow none;
  ADD_FAILURE() << "no " << name;
  return none;
}

// Two and three arcs, placed at each of their known points and turning each
// way. The PT at the end of the arcs is the PI plus the PI-to-PT tangent, and
// the arcs walked chord by chord (2R sin(delta/2) at half the arc's turn)
// reach every PCC and the PT.
TEST(CurvePlansTest, ACompoundCurvesPtIsThePiPlusItsTangent) {
  struct Arc {
    double radius, delta;
  };
  const std::vector<std::vector<Arc>> curves = {{{1000, 20}, {500, 30}}, {{1000, 10}, {700, 15}, {500, 20}},
                                                {{12000, 12.5}, {9000, 21.25}}};
  const Point known{700123.4567, 1500987.6543};
  const double azimuth = 301.75;
  for (const std::vector<Arc>& arcs : curves) {
    for (KnownAt at : {KnownAt::Begin, KnownAt::Pi, KnownAt::End}) {
      for (Turn turn : {Turn::Left, Turn::Right}) {
        SCOPED_TRACE(std::to_string(arcs.size()) + " arcs, known " + std::to_string((int)at) + ", turn " +
                     std::to_string((int)turn));
        CurveState s;
        double* radii[] = {&s.radius1, &s.radius2, &s.radius3};
        double* deltas[] = {&s.delta1, &s.delta2, &s.delta3};
        double total = 0.0;
        for (std::size_t k = 0; k < arcs.size(); ++k) {
          *radii[k] = arcs[k].radius;
          *deltas[k] = arcs[k].delta * M_PI / 180.0;
          total += arcs[k].delta;
        }
        ASSERT_TRUE(SolveCompoundCurve(s, (int)arcs.size()));
        s.pcStation = 1000.0;
        DeriveStations(arcs.size() == 2 ? 'b' : 'c', KnownPoint::PC, s);
        const CompoundCurvePlan plan =
            PlanCompoundCurve(CompoundCurveOf(s), (int)arcs.size(), {{known.north, known.east}, azimuth, turn}, at);

        const double side = turn == Turn::Right ? 1.0 : -1.0;
        const double ahead = azimuth + side * total;
        const Point pi = at == KnownAt::Pi    ? known
                         : at == KnownAt::Begin ? Along(known, azimuth, s.tangentPcPi)
                                                : Along(known, ahead, -s.tangentPiPt);
        const Point pc = Along(pi, azimuth, -s.tangentPcPi), pt = Along(pi, ahead, s.tangentPiPt);
        const PlanPoint arcEnd = ArcPoint(plan.arcs.back(), plan.deltas.back());
        EXPECT_LT(Distance(P(arcEnd), pt), 1e-6);
        EXPECT_LT(Distance(P(Key(plan.keyPoints, "PT").at), pt), 1e-6);
        EXPECT_LT(Distance(P(Key(plan.keyPoints, "PC").at), pc), 1e-6);

        Point walked = pc;
        double heading = azimuth;
        for (std::size_t k = 0; k < arcs.size(); ++k) {
          if (k > 0) {
            const std::string pcc = arcs.size() == 2 ? "PCC" : "PCC" + std::to_string(k);
            EXPECT_LT(Distance(P(Key(plan.keyPoints, pcc).at), walked), 1e-6) << pcc;
          }
          // The radius point is R square to the arc's start, toward the turn.
          EXPECT_LT(Distance(P(Key(plan.keyPoints, "RP" + std::to_string(k + 1)).at),
                             Along(walked, heading + side * 90.0, arcs[k].radius)),
                    1e-6);
          const double half = arcs[k].delta * M_PI / 360.0;
          walked = Along(walked, heading + side * arcs[k].delta / 2.0, 2.0 * arcs[k].radius * std::sin(half));
          heading += side * arcs[k].delta;
        }
        EXPECT_LT(Distance(walked, pt), 1e-6);
      }
    }
  }
}

// Each arc's stations from its own deflection table: on its circle, ending
// where the next arc begins, its chords those of its table.
TEST(CurvePlansTest, EachCompoundArcIsStakedFromItsOwnTable) {
  CurveState s;
  s.radius1 = 800;
  s.delta1 = 25 * M_PI / 180.0;
  s.radius2 = 450;
  s.delta2 = 35 * M_PI / 180.0;
  ASSERT_TRUE(SolveCompoundCurve(s, 2));
  s.pcStation = 2345.67;
  DeriveStations('b', KnownPoint::PC, s);
  const CompoundCurvePlan plan = PlanCompoundCurve(CompoundCurveOf(s), 2, {{100, 200}, 15, Turn::Left}, KnownAt::Begin);
  for (std::size_t k = 0; k < 2; ++k) {
    CurveState arc = s;
    arc.radius = (double)plan.arcs[k].radius;
    arc.delta = plan.deltas[k];
    arc.offset1 = 10.0;
    ComputeCurveElements(arc);
    const StationLayout layout = StationsBetween(50.0, plan.startStations[k], plan.endStations[k]);
    const StationTable table = BuildStationTable('d', DeflectionTableCurve(arc.degreeOfCurve, arc.radius, arc.offset1, arc.offset2),
                                                 layout.stations, plan.startStations[k]);
    const std::vector<CoordinateRow> points = ArcStationPoints(plan.arcs[k], table, arc.offset1, arc.offset2);
    ASSERT_EQ(points.size(), 3 * layout.stations.size());
    const Point centre = P(RadiusPoint(plan.arcs[k]));
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(Distance(P(points[i].at), centre), (double)plan.arcs[k].radius + *points[i].offset, 1e-8);
      if (i >= 3 && points[i].line == "CL") {
        EXPECT_NEAR(Distance(P(points[i].at), P(points[i - 3].at)), table.rows[i / 3].values[RowValue::Chord], 1e-8);
      }
    }
    const Point end = P(points[points.size() - 2].at);  // the last station's centre line
    const Point next = k == 0 ? P(Key(plan.keyPoints, "PCC").at) : P(Key(plan.keyPoints, "PT").at);
    EXPECT_LT(Distance(end, next), 1e-6);
  }
}

// The clothoid integrated here by Simpson's rule: x = integral of cos(l^2 /
// 2RLs), y = integral of sin.
Point Clothoid(double l, double radius, double spiralLength) {
  const int n = 4000;
  const double h = l / n;
  double x = 0.0, y = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double s = i * h, angle = s * s / (2.0 * radius * spiralLength);
    const double weight = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    x += weight * std::cos(angle);
    y += weight * std::sin(angle);
  }
  return {x * h / 3.0, y * h / 3.0};  // along, across
}

// Walked from the TS along the entering spiral, the arc and the leaving
// spiral, the curve ends on the PI plus Ts along the forward tangent, Ts
// worked out here from the integrated clothoid: (R + p) tan(delta/2) + k.
TEST(CurvePlansTest, ASpiralsStIsThePiPlusTsAlongTheForwardTangent) {
  const struct {
    double delta, degree, spiralLength;
  } spirals[] = {{40.5, 4.0, 200.0}, {30.0, 5.0, 150.0}, {12.0, 1.5, 400.0}, {64.0, 8.0, 240.0}};
  const Point pi{5000.0, 5000.0};
  const double azimuth = 75.25;
  for (const auto& in : spirals) {
    for (Turn turn : {Turn::Left, Turn::Right}) {
      SCOPED_TRACE(std::to_string(in.delta) + (turn == Turn::Right ? " right" : " left"));
      const SpiralCurve c = ComputeSpiralCurve({5000.0, in.delta, in.degree, in.spiralLength});
      ASSERT_EQ(c.fault, SpiralFault::None);
      const double R = 18000.0 / (M_PI * in.degree), thetaS = in.spiralLength / (2.0 * R);
      const Point xy = Clothoid(in.spiralLength, R, in.spiralLength);
      const double p = xy.east - R * (1.0 - std::cos(thetaS)), k = xy.north - R * std::sin(thetaS);
      const double Ts = (R + p) * std::tan(in.delta * M_PI / 360.0) + k;
      const double side = turn == Turn::Right ? 1.0 : -1.0;
      const Point st = Along(pi, azimuth + side * in.delta, Ts), ts = Along(pi, azimuth, -Ts);

      const SpiralCurvePlan plan = PlanSpiralCurve(c, 5000.0, {{pi.north, pi.east}, azimuth, turn});
      EXPECT_LT(Distance(P(Key(plan.keyPoints, "TS").at), ts), 1e-6);
      EXPECT_LT(Distance(P(Key(plan.keyPoints, "ST").at), st), 1e-6);
      // The walk: the SC from the TS, the arc through delta c, the leaving spiral.
      const PlanFrame csWalked = ArcFrame(plan.arc, c.deltaCircle);
      const PlanFrame stWalked = LeavingSpiralEnd(csWalked, c.spiralX, c.spiralY, c.thetaSpiralDegrees);
      EXPECT_LT(Distance(P(stWalked.point), st), 1e-6);
      EXPECT_NEAR((double)FullCircle(stWalked.azimuth - (azimuth + side * in.delta) + 180.0), 180.0, 1e-9);
      // The CS from the ST is where the arc ends.
      EXPECT_LT(Distance(P(plan.cs.point), P(csWalked.point)), 1e-6);
      // The SC lies at the integrated clothoid's end.
      EXPECT_LT(Distance(P(Key(plan.keyPoints, "SC").at),
                         Along(Along(ts, azimuth, xy.north), azimuth + side * 90.0, xy.east)),
                1e-6);
      // The radius point is R from the SC and the CS.
      const Point rp = P(Key(plan.keyPoints, "RP").at);
      EXPECT_NEAR(Distance(rp, P(plan.sc.point)), R, 1e-6);
      EXPECT_NEAR(Distance(rp, P(plan.cs.point)), R, 1e-6);
    }
  }
}

// The spiral tables' rows: each point its table's chord from the one before
// (the same series), the arc's stations between SC and CS on the circle.
TEST(CurvePlansTest, SpiralStationsFollowTheTablesRows) {
  const SpiralInputs in{5000.0, 40.5, 4.0, 200.0};
  const SpiralCurve c = ComputeSpiralCurve(in);
  const SpiralCurvePlan plan = PlanSpiralCurve(c, in.piStation, {{1000, 1000}, 200, Turn::Left});
  const std::vector<SpiralTableRow> entering = SpiralTableRows(c, 50, false), leaving = SpiralTableRows(c, 50, true);
  const std::vector<double> arc = StationsBetween(50, c.scStation, c.csStation).stations;
  const std::vector<CoordinateRow> points = SpiralStationPoints(plan, c, in.degreeOfCurve, entering, arc, leaving);
  ASSERT_EQ(points.size(), entering.size() + arc.size() + leaving.size());
  for (std::size_t i = 1; i < entering.size(); ++i)
    EXPECT_NEAR(Distance(P(points[i].at), P(points[i - 1].at)), entering[i].row.chordFromPrevious, 1e-8) << i;
  const std::size_t leavingStart = entering.size() + arc.size();
  for (std::size_t i = 1; i < leaving.size(); ++i) {
    // Listed in the order of stations, the leaving rows run backwards.
    const std::size_t at = points.size() - 1 - i;
    EXPECT_EQ(*points[at].station, leaving[i].station);
    EXPECT_NEAR(Distance(P(points[at].at), P(points[at + 1].at)), leaving[i].row.chordFromPrevious, 1e-8) << i;
  }
  EXPECT_LT(Distance(P(points[entering.size() - 1].at), P(plan.sc.point)), 1e-9);
  const Point rp = P(RadiusPoint(plan.arc));
  for (std::size_t i = entering.size(); i < leavingStart; ++i) EXPECT_NEAR(Distance(P(points[i].at), rp), c.radius, 1e-8);
  EXPECT_LT(Distance(P(points[leavingStart - 1].at), P(plan.cs.point)), 1e-6);
  EXPECT_LT(Distance(P(points[leavingStart].at), P(plan.cs.point)), 1e-9);
  EXPECT_LT(Distance(P(points.back().at), P(plan.tangents.end.point)), 1e-9);
}

}  // namespace
