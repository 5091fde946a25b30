#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "horizontal/simple_curve.h"
#include "numbers/angles.h"
#include "horizontal/curve_elements.h"
#include "horizontal/known_element.h"
#include "horizontal/pair_solver.h"
#include "horizontal/tangent_middle_ordinate.h"

namespace {

using K = KnownElement;

// The curve every round trip starts from: R = 1000 ft, delta = 30 degrees.
SimpleCurve ReferenceCurve() {
  SimpleCurve v;
  v.radius = 1000.0;
  v.delta = 30.0;
  ComputeCurveElements(v);
  return v;
}

TEST(CurveElements, FromRadiusAndDelta) {
  CurveElements e = ElementsOf(1000.0, 30.0);
  EXPECT_NEAR(e.degreeOfCurve, 5.72957795, 5e-9);
  EXPECT_EQ(e.degreeDms.degrees, 5);
  EXPECT_EQ(e.degreeDms.minutes, 43);
  EXPECT_NEAR(e.degreeDms.seconds, 46.48, 0.005);
  EXPECT_EQ(e.deltaDms.degrees, 30);
  EXPECT_EQ(e.deltaDms.minutes, 0);
  EXPECT_NEAR(e.deltaDms.seconds, 0, 1e-9);
  EXPECT_NEAR(e.tangent, 267.949192, 5e-7);
  EXPECT_NEAR(e.external, 35.276180, 5e-7);
  EXPECT_NEAR(e.middleOrdinate, 34.074174, 5e-7);
  EXPECT_NEAR(e.lengthOfCurve, 523.598776, 5e-7);
  EXPECT_NEAR(e.longChord, 517.638090, 5e-7);
}

struct PairCase {
  K first, second;
  double radiusTolerance;  // the accuracy of the pair's method
  double deltaTolerance;
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << (int)c.first << " with " << (int)c.second; }

class EveryPairRoundTrip : public ::testing::TestWithParam<PairCase> {};

TEST_P(EveryPairRoundTrip, GivesBackTheCurveInEitherOrder) {
  const PairCase& c = GetParam();
  const SimpleCurve known = ReferenceCurve();
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "second first" : "first first");
    PairSolution s = swapped ? SolvePair(c.second, c.first, known) : SolvePair(c.first, c.second, known);
    ASSERT_EQ(s.failure, 0);
    EXPECT_NEAR(s.radius, 1000.0, c.radiusTolerance);
    EXPECT_NEAR(s.delta, 30.0, c.deltaTolerance);
  }
}

constexpr double Exact = 1e-9;
INSTANTIATE_TEST_SUITE_P(
    FromTheThirtyDegreeCurve, EveryPairRoundTrip,
    ::testing::Values(PairCase{K::Delta, K::DegreeOfCurve, Exact, Exact}, PairCase{K::Delta, K::Radius, Exact, Exact},
                      PairCase{K::Delta, K::Tangent, Exact, Exact}, PairCase{K::Delta, K::LengthOfArc, Exact, Exact},
                      PairCase{K::Delta, K::LongChord, Exact, Exact},
                      PairCase{K::Delta, K::MiddleOrdinate, Exact, Exact},
                      PairCase{K::Delta, K::External, Exact, Exact},
                      PairCase{K::DegreeOfCurve, K::Tangent, Exact, Exact},
                      PairCase{K::DegreeOfCurve, K::LengthOfArc, Exact, Exact},
                      PairCase{K::DegreeOfCurve, K::LongChord, Exact, Exact},
                      PairCase{K::DegreeOfCurve, K::MiddleOrdinate, Exact, 1e-7},
                      PairCase{K::DegreeOfCurve, K::External, Exact, 1e-7},
                      PairCase{K::Radius, K::Tangent, Exact, Exact}, PairCase{K::Radius, K::LengthOfArc, Exact, Exact},
                      PairCase{K::Radius, K::LongChord, Exact, Exact},
                      PairCase{K::Radius, K::MiddleOrdinate, Exact, 1e-7},
                      PairCase{K::Radius, K::External, Exact, 1e-7},
                      // the iterations stop on a flat fixed point: about 1e-6 degrees
                      PairCase{K::Tangent, K::LengthOfArc, 5e-5, 2e-6},
                      PairCase{K::Tangent, K::LongChord, 1e-6, 1e-7},
                      PairCase{K::Tangent, K::External, 1e-6, 1e-7},
                      PairCase{K::LengthOfArc, K::LongChord, 1e-6, 1e-8},
                      PairCase{K::LengthOfArc, K::MiddleOrdinate, 1e-5, 5e-7},
                      PairCase{K::LengthOfArc, K::External, 1e-6, 1e-8},
                      PairCase{K::LongChord, K::MiddleOrdinate, 1e-6, 1e-7},
                      PairCase{K::LongChord, K::External, 1e-5, 1e-7},
                      PairCase{K::MiddleOrdinate, K::External, 1e-6, 1e-7}));

TEST(SolvePair, DegreeOfCurveFixesTheRadiusByTheArcDefinition) {
  SimpleCurve v;
  v.degreeOfCurve = 5.72957795;
  v.lengthOfCurve = 100.0;
  PairSolution s = SolvePair(K::LengthOfArc, K::DegreeOfCurve, v);
  EXPECT_NEAR(s.radius, 1000.0, 1e-5);
  EXPECT_NEAR(s.delta, 5.72957795, 1e-8);
}

// A pair that cannot belong to one curve is refused with its message; each
// check fails on equality.
struct CheckCase {
  const char* name;
  K first, second;
  double SimpleCurve::*firstField;
  double firstValue;
  double SimpleCurve::*secondField;
  double secondValue;
  MessageCode expected;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class PairChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PairChecks, RefuseOrSolve) {
  const CheckCase& c = GetParam();
  SimpleCurve v;
  v.*c.firstField = c.firstValue;
  v.*c.secondField = c.secondValue;
  for (bool swapped : {false, true}) {
    PairSolution s = swapped ? SolvePair(c.second, c.first, v) : SolvePair(c.first, c.second, v);
    EXPECT_EQ(s.failure, c.expected) << (swapped ? "swapped" : "");
    if (c.expected == 0) {
      EXPECT_TRUE(std::isfinite(s.radius) && s.radius > 0);
      EXPECT_TRUE(std::isfinite(s.delta) && s.delta > 0 && s.delta < 360);
    }
  }
}

using CS = SimpleCurve;
INSTANTIATE_TEST_SUITE_P(
    Cases, PairChecks,
    ::testing::Values(
        CheckCase{"ArcTwiceTheTangent", K::Tangent, K::LengthOfArc, &CS::tangent, 100, &CS::lengthOfCurve, 200, 103},
        CheckCase{"ArcJustUnderTwiceTheTangent", K::Tangent, K::LengthOfArc, &CS::tangent, 100, &CS::lengthOfCurve,
                  199.99, 0},
        CheckCase{"ChordTwiceTheTangent", K::Tangent, K::LongChord, &CS::tangent, 100, &CS::longChord, 200, 104},
        CheckCase{"TangentWithExternalPastAHalfTurn", K::Tangent, K::External, &CS::tangent, 100, &CS::external, 150,
                  106},
        CheckCase{"TangentWithExternal", K::Tangent, K::External, &CS::tangent, 100, &CS::external, 30, 0},
        CheckCase{"ChordEqualToArc", K::LengthOfArc, K::LongChord, &CS::lengthOfCurve, 300, &CS::longChord, 300, 107},
        CheckCase{"MiddleOrdinateOverArcOverPi", K::LengthOfArc, K::MiddleOrdinate, &CS::lengthOfCurve, 314,
                  &CS::middleOrdinate, 100, 108},
        CheckCase{"MiddleOrdinateEqualToExternal", K::MiddleOrdinate, K::External, &CS::middleOrdinate, 35,
                  &CS::external, 35, 109},
        // No real value: a chord or a middle ordinate of the diameter or more.
        CheckCase{"ChordOfTheDiameter", K::Radius, K::LongChord, &CS::radius, 1000, &CS::longChord, 2000, 110},
        CheckCase{"ChordPastTheDiameter", K::Radius, K::LongChord, &CS::radius, 1000, &CS::longChord, 2500, 110},
        CheckCase{"ChordJustUnderTheDiameter", K::Radius, K::LongChord, &CS::radius, 1000, &CS::longChord, 1999.9, 0},
        CheckCase{"MiddleOrdinateOfTheDiameter", K::Radius, K::MiddleOrdinate, &CS::radius, 1000, &CS::middleOrdinate,
                  2000, 110},
        CheckCase{"DegreeWithChordPastTheDiameter", K::DegreeOfCurve, K::LongChord, &CS::degreeOfCurve, 5.72957795,
                  &CS::longChord, 2001, 110},
        CheckCase{"DegreeWithMiddleOrdinatePastTheDiameter", K::DegreeOfCurve, K::MiddleOrdinate, &CS::degreeOfCurve,
                  5.72957795, &CS::middleOrdinate, 2100, 110},
        // A middle ordinate of half the chord or more would need an arc of a
        // half turn or more; the circle through chord and ordinate has one.
        CheckCase{"MiddleOrdinateAboveHalfTheChord", K::LongChord, K::MiddleOrdinate, &CS::longChord, 100,
                  &CS::middleOrdinate, 200, 110},
        CheckCase{"MiddleOrdinateOfHalfTheChord", K::LongChord, K::MiddleOrdinate, &CS::longChord, 100,
                  &CS::middleOrdinate, 50, 110},
        CheckCase{"MiddleOrdinateJustUnderHalfTheChord", K::LongChord, K::MiddleOrdinate, &CS::longChord, 100,
                  &CS::middleOrdinate, 49.99, 0},
        // An arc of more than about 2.26 chords (a curve past 232 degrees)
        // never settles: the iteration gives up.
        CheckCase{"ArcWithChordThatNeverSettles", K::LengthOfArc, K::LongChord, &CS::lengthOfCurve, 230,
                  &CS::longChord, 100, 110}));

TEST(SolvePair, TangentWithExternalOfThirtyFeet) {
  SimpleCurve v;
  v.tangent = 100;
  v.external = 30;
  PairSolution s = SolvePair(K::Tangent, K::External, v);
  EXPECT_NEAR(s.delta, 4 * std::atan(0.3) * 180 / M_PI, 1e-9);  // about 66.8 degrees
  EXPECT_NEAR(s.delta, 66.8, 0.05);
}

TEST(SolvePair, TypedTangentGivesTheRadiusAndTheTangentIsRecomputed) {
  SimpleCurve v;
  v.delta = 30;
  v.tangent = 267.95;
  PairSolution s = SolvePair(K::Delta, K::Tangent, v);
  EXPECT_NEAR(s.radius, 1000.003, 5e-4);
  EXPECT_DOUBLE_EQ(s.delta, 30);
  EXPECT_NEAR(ElementsOf(s.radius, s.delta).tangent, s.radius * std::tan(15 * M_PI / 180), 1e-9);
}

TEST(SolvePair, TangentWithMiddleOrdinateIsLeftToTheDialog) {
  SimpleCurve v = ReferenceCurve();
  EXPECT_EQ(SolvePair(K::Tangent, K::MiddleOrdinate, v).failure, 110);
}

TEST(FixedPointDelta, StopsOnTheValueTheUpdateWasLastAppliedTo) {
  std::vector<double> applied;
  FixedPointOutcome o = FixedPointDelta(
      [&](double d) {
        applied.push_back(d);
        return std::cos((long double)d);
      },
      1e-9L);
  ASSERT_TRUE(o.settled);
  EXPECT_EQ(applied.front(), (double)0.785398163397448310L);
  EXPECT_EQ(o.delta, applied.back());
  EXPECT_NEAR(o.delta, 0.739085133215, 1e-9);
}

TEST(FixedPointDelta, GivesUpAfterTheRoundLimit) {
  int rounds = 0;
  FixedPointOutcome o = FixedPointDelta(
      [&](double d) {
        ++rounds;
        return -(long double)d;
      },
      1e-9L);
  EXPECT_FALSE(o.settled);
  EXPECT_EQ(rounds, FixedPointRoundLimit);
}

TEST(FixedPointDelta, AnUpdateWithoutARealValueDoesNotSettle) {
  FixedPointOutcome o = FixedPointDelta([](double) { return std::nan("") * 1.0L; }, 1e-9L);
  EXPECT_FALSE(o.settled);
}

// A point on the 30-degree curve, 10 degrees of arc from the PC: x back from
// the PI along the tangent, y square to it.
SimpleCurve PointOnReferenceCurve() {
  SimpleCurve v = ReferenceCurve();
  const double phi = 10 * M_PI / 180;
  v.pointDistanceFromPi = v.tangent - 1000 * std::sin(phi);
  v.pointOffsetFromTangent = 1000 * (1 - std::cos(phi));
  return v;
}

TEST(SolvePointAndElement, EverySecondElementGivesBackTheCurve) {
  const SimpleCurve v = PointOnReferenceCurve();
  for (K second : {K::Delta, K::DegreeOfCurve, K::Radius, K::Tangent}) {
    SCOPED_TRACE((int)second);
    PairSolution s = SolvePointAndElement(second, v);
    ASSERT_EQ(s.failure, 0);
    EXPECT_NEAR(s.radius, 1000, 1e-6);
    EXPECT_NEAR(s.delta, 30, 1e-7);
  }
}

TEST(SolvePointAndElement, DegreeOfCurveUsesTheArcDefinitionConstant) {
  SimpleCurve v = PointOnReferenceCurve();
  v.degreeOfCurve = 5.72957795;
  EXPECT_EQ(SolvePointAndElement(K::DegreeOfCurve, v).radius, (double)(ArcDefinitionConstant / 5.72957795));
}

TEST(SolvePointAndElement, PointBeyondTheDiameterHasNoCurve) {
  SimpleCurve v;
  v.pointDistanceFromPi = 50;
  v.pointOffsetFromTangent = 2000.5;
  v.radius = 1000;
  v.degreeOfCurve = (double)(ArcDefinitionConstant / 1000);
  EXPECT_EQ(SolvePointAndElement(K::Radius, v).failure, 111);
  EXPECT_EQ(SolvePointAndElement(K::DegreeOfCurve, v).failure, 110);
  // On the diameter the point is opposite the PC, on no arc that starts there.
  v.pointOffsetFromTangent = 2000;
  EXPECT_EQ(SolvePointAndElement(K::Radius, v).failure, 110);
  // Just inside it, far enough back from the PI, on a curve of nearly a half turn.
  v.pointDistanceFromPi = 150000;
  v.pointOffsetFromTangent = 1999.9;
  EXPECT_EQ(SolvePointAndElement(K::Radius, v).failure, 0);
}

// The formulas always give some curve; it must pass through the typed point
// between its PC and PT, not on the rest of its circle or before the PC.
TEST(SolvePointAndElement, APointOffTheArcIsRefused) {
  const struct {
    const char* name;
    K second;
    double x, y, value;  // value: the second element
  } cases[] = {
      // y = 2R: the point is opposite the PC, while T = x gives an 11.4-degree curve.
      {"RadiusOppositeThePc", K::Radius, 10, 200, 100},
      {"DegreeOppositeThePc", K::DegreeOfCurve, 10, 200, (double)(ArcDefinitionConstant / 100)},
      // 120 degrees round from the PC on a curve of 88 degrees.
      {"RadiusPastThePt", K::Radius, 10, 150, 100},
      // x beyond the tangent: the point lies before the PC.
      {"TangentBeforeThePc", K::Tangent, 300, 10, 100},
      // 160 degrees round from the PC on a curve of 42 degrees.
      {"TangentPastThePt", K::Tangent, 10, 500, 100},
  };
  for (const auto& c : cases) {
    SimpleCurve v;
    v.pointDistanceFromPi = c.x;
    v.pointOffsetFromTangent = c.y;
    v.radius = c.value;
    v.degreeOfCurve = c.value;
    v.tangent = c.value;
    EXPECT_EQ(SolvePointAndElement(c.second, v).failure, 110) << c.name;
  }
}

TEST(SolvePointAndElement, APointAtThePtIsOnTheArc) {
  // R = 100, delta = 120: the PT lies x = -T cos 120 back from the PI.
  const double t = 100 * std::tan(60 * M_PI / 180);
  SimpleCurve v;
  v.pointDistanceFromPi = -t * std::cos(120 * M_PI / 180);
  v.pointOffsetFromTangent = 100 * (1 - std::cos(120 * M_PI / 180));
  v.radius = 100;
  v.degreeOfCurve = (double)(ArcDefinitionConstant / 100);
  v.tangent = t;
  for (K second : {K::DegreeOfCurve, K::Radius, K::Tangent}) {
    PairSolution s = SolvePointAndElement(second, v);
    ASSERT_EQ(s.failure, 0) << (int)second;
    EXPECT_NEAR(s.radius, 100, 1e-9) << (int)second;
    EXPECT_NEAR(s.delta, 120, 1e-9) << (int)second;
  }
}

TEST(SolvePointAndElement, APointOnTheLineFromThePiToTheCentreKeepsItsDigits) {
  // Delta 90 with x = y: the point lies on the line to the centre; the circle
  // (x - R)^2 + (y - R)^2 = R^2 through it has R = 100 (2 + sqrt 2).
  const struct {
    double x, y, radius;
  } cases[] = {{100, 100, 100 * (2 + std::sqrt(2.0))}, {100, 100.0000001, 0}};
  for (const auto& c : cases) {
    SimpleCurve v;
    v.delta = 90;
    v.pointDistanceFromPi = c.x;
    v.pointOffsetFromTangent = c.y;
    PairSolution s = SolvePointAndElement(K::Delta, v);
    ASSERT_EQ(s.failure, 0) << c.y;
    // The circle of radius R tangent at (R, 0) to the tangent line through the point.
    double radius = c.radius;
    if (radius == 0) {
      long double a = 1, b = -2 * ((long double)c.x + c.y), k = (long double)c.x * c.x + (long double)c.y * c.y;
      radius = (double)((-b + std::sqrt(b * b - 4 * a * k)) / 2);
    }
    EXPECT_NEAR(s.radius, radius, 1e-6) << c.y;
    EXPECT_DOUBLE_EQ(s.delta, 90);
  }
}

TEST(SolvePair, ACentralAngleOfAHalfTurnOrMoreIsRefused) {
  // Radius 100 with an arc of 1000 ft would be 573 degrees; an arc twice the
  // chord settles near 217 degrees: both would show negative tangents.
  SimpleCurve v;
  v.radius = 100;
  v.lengthOfCurve = 1000;
  EXPECT_EQ(SolvePair(K::Radius, K::LengthOfArc, v).failure, 110);
  v.lengthOfCurve = 314.1592654;
  EXPECT_EQ(SolvePair(K::Radius, K::LengthOfArc, v).failure, 110);
  v.lengthOfCurve = 314.15;
  EXPECT_EQ(SolvePair(K::Radius, K::LengthOfArc, v).failure, 0);
  SimpleCurve w;
  w.lengthOfCurve = 200;
  w.longChord = 100;
  EXPECT_EQ(SolvePair(K::LengthOfArc, K::LongChord, w).failure, 110);
}

TEST(SolvePointAndElement, DeltaWithoutARealAngleAtThePoint) {
  SimpleCurve v;
  v.delta = 170;  // h = 85: the point at 45 degrees from the PI has |sin beta / cos h| > 1
  v.pointDistanceFromPi = 10;
  v.pointOffsetFromTangent = 10;
  EXPECT_EQ(SolvePointAndElement(K::Delta, v).failure, 110);
}

TEST(TangentAndMiddleOrdinate, OffersTheTwoCurves) {
  TangentMiddleOrdinateCandidates c = CandidatesOfTangentAndMiddleOrdinate(267.949192, 34.0741737);
  ASSERT_EQ(c.failure, 0);
  double d, m, s;
  DecimalToDms(c.delta1, d, m, s);
  EXPECT_EQ(d, 30);
  EXPECT_EQ(m, 0);
  EXPECT_NEAR(s, 0.0, 0.005);
  DecimalToDms(c.delta2, d, m, s);
  EXPECT_EQ(d, 163);
  EXPECT_EQ(m, 1);
  EXPECT_NEAR(s, 50.70, 0.005);
  EXPECT_NEAR(RadiusOfTangentAndDelta(267.949192, c.delta1), 1000, 1e-5);
}

TEST(TangentAndMiddleOrdinate, NoCurveWhenTheOrdinateReachesTheTangent) {
  EXPECT_EQ(CandidatesOfTangentAndMiddleOrdinate(100, 100).failure, 105);
  EXPECT_EQ(CandidatesOfTangentAndMiddleOrdinate(100, 150).failure, 105);
}

struct ChoiceCase {
  double d1, d2, d3;
  MessageCode failure;
  double candidate1, candidate2;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.d1 << ", " << c.d2 << ", " << c.d3; }

class CandidateChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CandidateChoice, KeepsTheRootsThatFit) {
  const ChoiceCase& c = GetParam();
  TangentMiddleOrdinateCandidates r = ChooseCandidates(c.d1, c.d2, c.d3);
  EXPECT_EQ(r.failure, c.failure);
  EXPECT_EQ(r.delta1, c.candidate1);
  EXPECT_EQ(r.delta2, c.candidate2);
}

INSTANTIATE_TEST_SUITE_P(Cases, CandidateChoice,
                         ::testing::Values(ChoiceCase{30, 0, 163, 0, 30, 163}, ChoiceCase{0, 20, 40, 0, 20, 40},
                                           ChoiceCase{20, 40, 0, 0, 20, 40}, ChoiceCase{0, 50, 0, 0, 50, 0},
                                           // none rejected: the two smaller angles
                                           ChoiceCase{120, 10, 60, 0, 10, 60},
                                           // all rejected: no curve
                                           ChoiceCase{0, 0, 0, 105, 0, 0}));

}  // namespace
