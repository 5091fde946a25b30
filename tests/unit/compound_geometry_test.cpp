#include <gtest/gtest.h>

#include <cmath>

#include "shell/curve_state_values.h"
#include "compound/compound_geometry.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "horizontal/station_derivation.h"

namespace {

// As the flow holds an angle: typed in degrees, stored in radians.
double Radians(double degrees) { return (double)(degrees * DegToRad); }

std::string Four(double x) { return FormatReal(x, 1, 4); }

CurveState TwoArcs(double r1, double d1, double r2, double d2) {
  CurveState state;
  state.radius1 = r1;
  state.delta1 = Radians(d1);
  state.radius2 = r2;
  state.delta2 = Radians(d2);
  return state;
}

CurveState ThreeArcs(double r1, double d1, double r2, double d2, double r3, double d3) {
  CurveState state = TwoArcs(r1, d1, r2, d2);
  state.radius3 = r3;
  state.delta3 = Radians(d3);
  return state;
}

TEST(CompoundGeometryTest, TwoArcFigures) {
  CurveState state = TwoArcs(1000, 20, 500, 30);
  ASSERT_TRUE(SolveCompoundCurve(state, 2));
  EXPECT_EQ(Four(state.tangent1), "176.3270");
  EXPECT_EQ(Four(state.tangent2), "133.9746");
  EXPECT_EQ(Four(state.tangentPcPi), "378.8620");
  EXPECT_EQ(Four(state.tangentPiPt), "272.5167");
  double l1 = ArcLength(state.radius1, state.delta1);
  double l2 = ArcLength(state.radius2, state.delta2);
  EXPECT_EQ(Four(l1), "349.0659");
  EXPECT_EQ(Four(l2), "261.7994");

  state.pcStation = 1000;
  DeriveStations('b', KnownPoint::PC, state);
  EXPECT_EQ(FormatStation(state.pccStation), "13+49.07");
  EXPECT_EQ(FormatStation(state.ptStation), "16+10.87");
  EXPECT_EQ(FormatStation(state.piStation), "13+78.86");
  EXPECT_EQ(Four(state.pccStation), "1349.0659");
  EXPECT_EQ(Four(state.ptStation), "1610.8652");
  EXPECT_EQ(Four(state.piStation), "1378.8620");
}

TEST(CompoundGeometryTest, ThreeArcFigures) {
  CurveState state = ThreeArcs(1000, 10, 700, 15, 500, 20);
  ASSERT_TRUE(SolveCompoundCurve(state, 3));
  EXPECT_EQ(Four(state.tangent1), "87.4887");
  EXPECT_EQ(Four(state.tangent2), "92.1567");
  EXPECT_EQ(Four(state.tangent3), "88.1635");
  EXPECT_EQ(Four(state.tangentPcPi), "320.4288");
  EXPECT_EQ(Four(state.tangentPiPt), "240.0525");
  double l1 = ArcLength(state.radius1, state.delta1);
  double l2 = ArcLength(state.radius2, state.delta2);
  double l3 = ArcLength(state.radius3, state.delta3);
  EXPECT_EQ(Four(l1), "174.5329");
  EXPECT_EQ(Four(l2), "183.2596");
  EXPECT_EQ(Four(l3), "174.5329");

  state.pcStation = 2000;
  DeriveStations('c', KnownPoint::PC, state);
  EXPECT_EQ(Four(state.pccStation), "2174.5329");
  EXPECT_EQ(Four(state.pcc2Station), "2357.7925");
  EXPECT_EQ(Four(state.ptStation), "2532.3254");
  EXPECT_EQ(Four(state.piStation), "2320.4288");
}

// Arcs of one radius and one angle make a simple curve of the summed angle:
// both tangent distances equal R tan(sum / 2).
TEST(CompoundGeometryTest, EqualArcsGiveTheSimpleCurveTangent) {
  const struct {
    double radius, delta;
    int arcs;
  } cases[] = {{1000, 20, 2}, {500, 45, 2}, {250, 89.5, 2}, {1000, 10, 3}, {800, 40, 3}, {300, 59, 3}};
  for (const auto& c : cases) {
    CurveState state = ThreeArcs(c.radius, c.delta, c.radius, c.delta, c.radius, c.delta);
    ASSERT_TRUE(SolveCompoundCurve(state, c.arcs));
    double simple = c.radius * std::tan(Radians(c.delta) * c.arcs / 2);
    EXPECT_NEAR(state.tangentPcPi, simple, 1e-7 * simple) << c.radius << " " << c.delta << " x" << c.arcs;
    EXPECT_NEAR(state.tangentPiPt, simple, 1e-7 * simple) << c.radius << " " << c.delta << " x" << c.arcs;
  }
}

// The order of the arcs swaps the two tangent distances.
TEST(CompoundGeometryTest, ReversedArcsSwapTheTangents) {
  CurveState forward = ThreeArcs(1000, 10, 700, 15, 500, 20);
  CurveState backward = ThreeArcs(500, 20, 700, 15, 1000, 10);
  ASSERT_TRUE(SolveCompoundCurve(forward, 3));
  ASSERT_TRUE(SolveCompoundCurve(backward, 3));
  EXPECT_NEAR(forward.tangentPcPi, backward.tangentPiPt, 1e-9);
  EXPECT_NEAR(forward.tangentPiPt, backward.tangentPcPi, 1e-9);
}

// A sum of half a turn or more leaves no PI in front of the PC: refused, and
// the state keeps what it held.
TEST(CompoundGeometryTest, AnglesOfAHalfTurnOrMoreAreRefused) {
  const struct {
    double d1, d2, d3;
    int arcs;
    bool solves;
  } cases[] = {
      {90, 90, 0, 2, false},
      {100, 80, 0, 2, false},
      {45.508333333333333, 134.49166666666667, 0, 2, false},  // 45 30 30 and 134 29 30
      {120, 70, 0, 2, false},
      {179.99, 0.01, 0, 2, false},
      {90, 89.999, 0, 2, true},
      {60, 60, 60, 3, false},
      {60, 50, 70, 3, false},
      {100, 50, 100, 3, false},
      {60, 60, 59.9999, 3, true},
      {170, 5, 4.99, 3, true},
  };
  for (const auto& c : cases) {
    CurveState state = ThreeArcs(1000, c.d1, 700, c.d2, 500, c.d3);
    state.tangent1 = state.tangentPcPi = state.tangentPiPt = 7;
    bool solved = SolveCompoundCurve(state, c.arcs);
    EXPECT_EQ(solved, c.solves) << c.d1 << " " << c.d2 << " " << c.d3;
    if (solved) {
      EXPECT_TRUE(std::isfinite(state.tangentPcPi) && state.tangentPcPi > 0);
      EXPECT_TRUE(std::isfinite(state.tangentPiPt) && state.tangentPiPt > 0);
    } else {
      EXPECT_EQ(state.tangent1, 7);
      EXPECT_EQ(state.tangentPcPi, 7);
      EXPECT_EQ(state.tangentPiPt, 7);
    }
  }
}

// Typed as degrees, minutes and seconds, the two halves of 180 degrees round
// to doubles that may sum a hair either side of it; neither side gets through.
TEST(CompoundGeometryTest, RoundingCannotSlipAHalfTurnThrough) {
  for (double seconds = 0.01; seconds < 60; seconds += 0.37) {
    double first = DmsToDecimal(33, 17, seconds);
    double second = DmsToDecimal(146, 42, 60 - seconds);
    CurveState state = TwoArcs(1000, first, 500, second);
    EXPECT_FALSE(SolveCompoundCurve(state, 2)) << seconds;
  }
}

}  // namespace
