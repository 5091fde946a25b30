#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horizontal/known_element.h"
#include "horizontal/pair_solver.h"
#include "numbers/angles.h"
#include "horizontal/simple_curve.h"

namespace {

using K = KnownElement;

// Every element of the circle of radius R and central angle delta (degrees),
// from the circle itself in extended precision.
struct Circle {
  long double values[8];  // by KnownElement, Delta to External
  long double Of(K element) const { return values[(int)element]; }
};

Circle CircleOf(long double radius, long double deltaDegrees) {
  const long double h = deltaDegrees * DegToRad / 2.0L;
  const long double s = std::sin(h / 2.0L);
  Circle c{};
  c.values[(int)K::Delta] = deltaDegrees;
  c.values[(int)K::DegreeOfCurve] = 18000.0L / (Pi * radius);
  c.values[(int)K::Radius] = radius;
  c.values[(int)K::Tangent] = radius * std::tan(h);
  c.values[(int)K::LengthOfArc] = radius * 2.0L * h;
  c.values[(int)K::LongChord] = 2.0L * radius * std::sin(h);
  c.values[(int)K::MiddleOrdinate] = 2.0L * radius * s * s;
  c.values[(int)K::External] = 2.0L * radius * s * s / std::cos(h);
  return c;
}

double SimpleCurve::*FieldOf(K element) {
  switch (element) {
    case K::Delta: return &SimpleCurve::delta;
    case K::DegreeOfCurve: return &SimpleCurve::degreeOfCurve;
    case K::Radius: return &SimpleCurve::radius;
    case K::Tangent: return &SimpleCurve::tangent;
    case K::LengthOfArc: return &SimpleCurve::lengthOfCurve;
    case K::LongChord: return &SimpleCurve::longChord;
    case K::MiddleOrdinate: return &SimpleCurve::middleOrdinate;
    default: return &SimpleCurve::external;
  }
}

// Each curve, its elements rounded to doubles as typed, solved from every
// pair: the solved curve must give back the two typed values to the digits a
// double holds. (How far R and delta themselves may move depends on how much
// the pair says about them, a flat curve's tangent and arc very little; the
// values typed are what the solution must honour.)
TEST(PairPrecision, EveryPairGivesBackItsValuesFromFlatToNearlyAHalfTurn) {
  const long double radii[] = {1000.0L, 5000.0L, 3.5L};
  const long double deltas[] = {1e-4L, 0.01L, 0.5L, 1.0L, 2.0L, 30.0L, 90.0L, 150.0L, 179.0L, 179.9L};
  constexpr double Tolerance = 1e-12;
  for (long double radius : radii) {
    for (long double delta : deltas) {
      const Circle circle = CircleOf(radius, delta);
      SimpleCurve typed;
      for (int e = 0; e <= (int)K::External; ++e) typed.*FieldOf((K)e) = (double)circle.values[e];
      for (int a = 0; a <= (int)K::External; ++a) {
        for (int b = a + 1; b <= (int)K::External; ++b) {
          const K first = (K)a, second = (K)b;
          if (first == K::DegreeOfCurve && second == K::Radius) continue;  // one element twice
          if (first == K::Tangent && second == K::MiddleOrdinate) continue;  // two curves: the dialog's
          SCOPED_TRACE("R " + std::to_string((double)radius) + ", delta " + std::to_string((double)delta) +
                       ", elements " + std::to_string(a) + " and " + std::to_string(b));
          const PairSolution s = SolvePair(first, second, typed);
          ASSERT_EQ(s.failure, 0);
          const Circle solved = CircleOf(s.radius, s.delta);
          for (K given : {first, second}) {
            const long double want = typed.*FieldOf(given);
            EXPECT_LE(std::fabs(solved.Of(given) - want) / want, Tolerance) << "element " << (int)given;
          }
        }
      }
    }
  }
}

// R 5000 ft and delta 2 degrees from their tangent and length of arc, and a
// one-degree curve from its arc and chord: no longer a curve a little off, or
// none at all.
TEST(PairPrecision, FlatCurvesFromTheIteratedPairs) {
  SimpleCurve v;
  v.tangent = 87.27532464108793;
  v.lengthOfCurve = 174.53292519943295;
  PairSolution s = SolvePair(K::Tangent, K::LengthOfArc, v);
  ASSERT_EQ(s.failure, 0);
  EXPECT_NEAR(s.radius, 5000.0, 5000.0 * 1e-12);
  EXPECT_NEAR(s.delta, 2.0, 2.0 * 1e-12);

  SimpleCurve w;
  w.lengthOfCurve = 1000.0 * M_PI / 180.0;
  w.longChord = 2000.0 * std::sin(0.5 * M_PI / 180.0);
  s = SolvePair(K::LengthOfArc, K::LongChord, w);
  ASSERT_EQ(s.failure, 0);
  EXPECT_NEAR(s.radius, 1000.0, 1e-6);
  EXPECT_NEAR(s.delta, 1.0, 1e-9);
}

}  // namespace
