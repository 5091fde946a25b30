#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "numbers/angles.h"
#include "spiral/spiral_geometry.h"

namespace {

constexpr long double Rad = 0.0174532925199432958L;

PlanPoint Ahead(const PlanPoint& from, long double azimuthDegrees, long double distance) {
  return {from.north + distance * std::cos(azimuthDegrees * Rad), from.east + distance * std::sin(azimuthDegrees * Rad)};
}

// POB, one PI 3000 ft on at azimuth 30, POE 3000 ft on after turning by
// delta (degrees, negative to the left), at state-plane sized coordinates.
std::vector<PiRow> OneCurve(long double delta, long double radius, long double in, long double out) {
  const PlanPoint pob{1234567.891L, 2345678.912L};
  const PlanPoint pi = Ahead(pob, 30.0L, 3000.0L);
  const PlanPoint poe = Ahead(pi, 30.0L + delta, 3000.0L);
  return {{"A", pob.north, pob.east, 0, 0, 0},
          {"B", pi.north, pi.east, radius, in, out},
          {"C", poe.north, poe.east, 0, 0, 0}};
}

// Square distance of p from the line through a along azimuth (degrees).
long double OffLine(const PlanPoint& p, const PlanPoint& a, long double azimuthDegrees) {
  return -(p.north - a.north) * std::sin(azimuthDegrees * Rad) + (p.east - a.east) * std::cos(azimuthDegrees * Rad);
}

long double AzimuthGap(long double a, long double b) { return std::fabs(std::remainder(a - b, 360.0L)); }

struct CurveCase {
  const char* what;
  long double delta, radius, in, out;
};
const CurveCase Curves[] = {
    {"simple, right", 30.0L, 1000.0L, 0.0L, 0.0L},
    {"simple, left", -75.0L, 400.0L, 0.0L, 0.0L},
    {"equal spirals", 40.0L, 800.0L, 200.0L, 200.0L},
    {"unequal spirals, right", 35.0L, 700.0L, 300.0L, 120.0L},
    {"unequal spirals, left", -50.0L, 500.0L, 100.0L, 250.0L},
    {"spiral in only", 25.0L, 900.0L, 180.0L, 0.0L},
    {"spiral out only", -25.0L, 900.0L, 0.0L, 180.0L},
    {"spirals meeting, no arc", 400.0L / 1200.0L / Rad, 600.0L, 200.0L, 200.0L},
    {"wide turn", 120.0L, 300.0L, 150.0L, 90.0L},
};

// Each curve leaves its back tangent and joins its ahead tangent smoothly:
// the TS on the back tangent along it, the ST on the ahead tangent along it,
// and the curve's last element ending exactly where the ahead tangent
// distance puts the ST; every joint meets in place and direction.
TEST(AlignmentFromPis, EveryCurveIsTangentToBothTangents) {
  for (const CurveCase& c : Curves) {
    const std::vector<PiRow> pis = OneCurve(c.delta, c.radius, c.in, c.out);
    const Built<Alignment> built = BuildFromPis(pis);
    ASSERT_TRUE(built.ok()) << c.what << ": " << built.refusal;
    const Alignment& a = *built;
    ASSERT_EQ(a.curves.size(), 1u);
    const PiCurve& curve = a.curves[0];
    const PlanPoint pob{pis[0].north, pis[0].east}, pi{pis[1].north, pis[1].east};
    const long double backAz = 30.0L, aheadAz = 30.0L + c.delta;

    const AlignmentPoint begin = AtDistance(a, curve.beginDistance);
    EXPECT_NEAR((double)OffLine(begin.point, pob, backAz), 0.0, 1e-8) << c.what;
    EXPECT_LT((double)AzimuthGap(begin.azimuth, backAz), 1e-10) << c.what;
    const AlignmentPoint end = AtDistance(a, curve.endDistance);
    EXPECT_NEAR((double)OffLine(end.point, pi, aheadAz), 0.0, 1e-8) << c.what;
    EXPECT_LT((double)AzimuthGap(end.azimuth, aheadAz), 1e-10) << c.what;
    // The ST where T2 puts it and where the laid elements end.
    const PlanPoint st = Ahead(pi, aheadAz, curve.tangentOut);
    const int last = ElementAtDistance(a, curve.endDistance) - 1;
    const PlanPoint laid = ElementEnd(a.elements[last]);
    EXPECT_NEAR((double)laid.north, (double)st.north, 1e-8) << c.what;
    EXPECT_NEAR((double)laid.east, (double)st.east, 1e-8) << c.what;
    EXPECT_EQ(curve.turn, c.delta < 0 ? Turn::Left : Turn::Right) << c.what;
    EXPECT_NEAR((double)curve.delta, std::fabs((double)c.delta), 1e-10) << c.what;

    for (std::size_t i = 1; i < a.elements.size(); ++i) {
      const PlanPoint e = ElementEnd(a.elements[i - 1]);
      const PlanPoint s = a.elements[i].start;
      EXPECT_LT((double)std::hypot(e.north - s.north, e.east - s.east), 1e-9 * (double)a.length) << c.what << " joint " << i;
      EXPECT_LT((double)std::fabs(std::remainder(ElementEndAzimuth(a.elements[i - 1]) - a.elements[i].startAzimuth,
                                                 2.0L * 3.14159265358979323846L)),
                1e-12)
          << c.what << " joint " << i;
    }
  }
}

// The simple curve's elements by their closed forms, and D by arc
// definition.
TEST(AlignmentFromPis, SimpleCurveElements) {
  const Built<Alignment> built = BuildFromPis(OneCurve(30.0L, 1000.0L, 0, 0), 1000.0);
  ASSERT_TRUE(built.ok()) << built.refusal;
  const PiCurve& c = built->curves[0];
  const long double half = 15.0L * Rad;
  EXPECT_NEAR((double)c.tangentIn, (double)(1000.0L * std::tan(half)), 1e-9);
  EXPECT_NEAR((double)c.tangentOut, (double)(1000.0L * std::tan(half)), 1e-9);
  EXPECT_NEAR((double)c.circularLength, (double)(1000.0L * 30.0L * Rad), 1e-9);
  EXPECT_NEAR((double)c.external, (double)(1000.0L * (1.0L / std::cos(half) - 1.0L)), 1e-9);
  EXPECT_NEAR((double)c.middleOrdinate, (double)(1000.0L * (1.0L - std::cos(half))), 1e-9);
  EXPECT_NEAR((double)c.longChord, (double)(2000.0L * std::sin(half)), 1e-9);
  EXPECT_NEAR((double)c.degreeOfCurve, 5.729577951308232, 1e-12);
  // The PC is 3000 - T from the POB, the PI's station that plus T.
  const std::vector<KeyPoint> keys = KeyPoints(*built, true);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[1].name, "PC");
  EXPECT_NEAR((double)keys[1].distance, (double)(3000.0L - c.tangentIn), 1e-9);
  EXPECT_EQ(keys[2].name, "PI");
  EXPECT_FALSE(keys[2].onCentreLine);
  EXPECT_NEAR((double)keys[2].distance, (double)(keys[1].distance + c.tangentIn), 1e-9);
  EXPECT_EQ(keys[3].name, "PT");
  EXPECT_NEAR((double)(keys[3].distance - keys[1].distance), (double)c.circularLength, 1e-9);
  EXPECT_EQ(StationAt(built->stationing, keys[2].distance).station, 4000.0);
}

// Equal spirals: the spiral screen's curve (its series to the ninth power is
// exact to far below a thousandth at these angles) and the textbook Es.
TEST(AlignmentFromPis, EqualSpiralsAgreeWithTheSpiralCurve) {
  const double degree = 6.5, ls = 250.0, delta = 38.0;
  SpiralInputs in;
  in.piStation = 10000.0;
  in.delta = delta;
  in.degreeOfCurve = degree;
  in.spiralLength = ls;
  const SpiralCurve reference = ComputeSpiralCurve(in);
  const Built<Alignment> built = BuildFromPis(OneCurve(delta, RadiusOfDegree(degree), ls, ls));
  ASSERT_TRUE(built.ok()) << built.refusal;
  const PiCurve& c = built->curves[0];
  EXPECT_NEAR((double)c.in.p, reference.spiralP, 1e-7);
  EXPECT_NEAR((double)c.in.k, reference.spiralK, 1e-7);
  EXPECT_NEAR((double)c.in.x, reference.spiralX, 1e-7);
  EXPECT_NEAR((double)c.in.y, reference.spiralY, 1e-7);
  EXPECT_NEAR((double)c.tangentIn, reference.totalTangent, 1e-7);
  EXPECT_NEAR((double)c.tangentOut, reference.totalTangent, 1e-7);
  EXPECT_NEAR((double)c.in.theta, reference.thetaSpiralDegrees, 1e-10);
  EXPECT_NEAR((double)c.circularLength, reference.circularLength, 1e-7);
  EXPECT_NEAR((double)c.in.longTangent, reference.longTangent, 1e-7);
  EXPECT_NEAR((double)c.in.shortTangent, reference.shortTangent, 1e-7);
  const long double r = c.radius;
  EXPECT_NEAR((double)c.external, (double)((r + c.in.p) / std::cos(delta / 2.0 * Rad) - r), 1e-8);
}

// Unequal spirals: the tangents by the textbook formulas
// T1 = (R + p2) / sin Δ - (R + p1) / tan Δ + k1 and T2 likewise.
TEST(AlignmentFromPis, UnequalSpiralTangentsByTheTextbookFormulas) {
  const Built<Alignment> built = BuildFromPis(OneCurve(35.0L, 700.0L, 300.0L, 120.0L));
  ASSERT_TRUE(built.ok()) << built.refusal;
  const PiCurve& c = built->curves[0];
  const long double d = 35.0L * Rad, r = 700.0L;
  EXPECT_NEAR((double)c.tangentIn, (double)((r + c.out.p) / std::sin(d) - (r + c.in.p) / std::tan(d) + c.in.k), 1e-9);
  EXPECT_NEAR((double)c.tangentOut, (double)((r + c.in.p) / std::sin(d) - (r + c.out.p) / std::tan(d) + c.out.k), 1e-9);
  EXPECT_NEAR((double)(c.circularDelta + c.in.theta + c.out.theta), 35.0, 1e-10);
}

TEST(AlignmentFromPis, RefusalsSayWhy) {
  std::vector<PiRow> sameTwice = OneCurve(30, 1000, 0, 0);
  sameTwice.insert(sameTwice.begin() + 1, sameTwice[1]);
  sameTwice[1].name = "B0";
  std::vector<PiRow> crowded = {{"P0", 0, 0, 0, 0, 0},
                                {"P1", 0, 1000, 800, 0, 0},
                                {"P2", 500, 1300, 800, 0, 0},
                                {"P3", 500, 3000, 0, 0, 0}};
  struct Case {
    const char* what;
    std::vector<PiRow> pis;
    std::vector<std::string> said;
  } cases[] = {
      {"one point", {{"A", 0, 0, 0, 0, 0}}, {"at least two points"}},
      {"two at one point", sameTwice, {"PI B0", "PI B", "same point"}},
      {"tangents overlap", crowded, {"PI P1", "PI P2", "overlap by"}},
      {"begins before the POB", OneCurve(90, 5000, 0, 0), {"PI B", "before POB A"}},
      {"spirals turn more than delta", OneCurve(10, 500, 100, 100), {"PI B", "spirals turn", "more than the deflection"}},
      {"negative radius", OneCurve(10, -500, 0, 0), {"PI B", "must be above 0"}},
      {"spirals without a radius", OneCurve(10, 0, 100, 0), {"PI B", "spirals need a curve"}},
      {"turns back", OneCurve(180, 500, 0, 0), {"PI B", "turns back"}},
  };
  for (const Case& c : cases) {
    const Built<Alignment> built = BuildFromPis(c.pis);
    ASSERT_FALSE(built.ok()) << c.what;
    for (const std::string& s : c.said) EXPECT_NE(built.refusal.find(s), std::string::npos) << c.what << ": " << built.refusal;
  }
}

// Angle points stay corners of the chain, named PI on the centre line.
TEST(AlignmentFromPis, AnglePointIsACorner) {
  const Built<Alignment> built = BuildFromPis(OneCurve(20, 0, 0, 0));
  ASSERT_TRUE(built.ok()) << built.refusal;
  ASSERT_EQ(built->elements.size(), 2u);
  EXPECT_NEAR((double)built->length, 6000.0, 1e-9);
  const std::vector<KeyPoint> keys = KeyPoints(*built, true);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[1].name, "PI");
  EXPECT_TRUE(keys[1].onCentreLine);
  EXPECT_NEAR((double)keys[1].distance, 3000.0, 1e-9);
}

}  // namespace
