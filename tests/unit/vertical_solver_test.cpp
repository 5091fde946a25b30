#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "vertical/vertical_solver.h"

namespace {

using A = VerticalAnchor;
using V = VerticalVariant;

// The facts a case is given; the rest of the record holds nonsense, so a
// solve that reads a value it was not given shows up.
struct Facts {
  A anchor;
  V variant;
  double station, elevation;
  std::optional<double> grade1, grade2, length;
  std::optional<double> pointStation, pointElevation;
  double increment = 100;
};

VerticalCurve Record(const Facts& f) {
  VerticalCurve c;
  c.pvcStation = c.pviStation = c.pvtStation = 98765;
  c.pvcElevation = c.pviElevation = c.pvtElevation = -4321;
  c.grade1Percent = c.grade2Percent = 77;
  c.verticalLength = 55555;
  c.knownPointStation = c.knownPointElevation = 31337;
  switch (f.anchor) {
    case A::Pvc:
      c.pvcStation = f.station, c.pvcElevation = f.elevation;
      break;
    case A::Pvi:
      c.pviStation = f.station, c.pviElevation = f.elevation;
      break;
    case A::Pvt:
      c.pvtStation = f.station, c.pvtElevation = f.elevation;
      break;
  }
  if (f.grade1) c.grade1Percent = *f.grade1;
  if (f.grade2) c.grade2Percent = *f.grade2;
  if (f.length) c.verticalLength = *f.length;
  if (f.pointStation) c.knownPointStation = *f.pointStation;
  if (f.pointElevation) c.knownPointElevation = *f.pointElevation;
  c.increment = f.increment;
  return c;
}

std::string Name(const Facts& f) {
  return std::string(1, (char)f.anchor) + std::to_string((int)f.variant);
}

const auto none = std::nullopt;

// PVC 10+00 at 100.00, g1 = +2 %, g2 = -1 %, L = 400; the point 11+00 at 101.625 lies on it.
TEST(VerticalSolverTest, EveryCaseReproducesTheReferenceCurveFromItsShareOfTheFacts) {
  const Facts cases[] = {
      {A::Pvc, V::GradesLength, 1000, 100, 2, -1, 400, none, none},
      {A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 1100, 101.625},
      {A::Pvc, V::FirstGradeLengthPoint, 1000, 100, 2, none, 400, 1100, 101.625},
      {A::Pvc, V::SecondGradeLengthPoint, 1000, 100, none, -1, 400, 1100, 101.625},
      {A::Pvi, V::GradesLength, 1200, 104, 2, -1, 400, none, none},
      {A::Pvi, V::GradesPoint, 1200, 104, 2, -1, none, 1100, 101.625},  // L1 = 100 misses the point
      {A::Pvi, V::GradesPoint, 1200, 104, 2, -1, none, 1200, 102.5},  // the point at the PVI: L1 = 0
      {A::Pvi, V::FirstGradeLengthPoint, 1200, 104, 2, none, 400, 1100, 101.625},
      {A::Pvi, V::SecondGradeLengthPoint, 1200, 104, none, -1, 400, 1100, 101.625},
      {A::Pvt, V::GradesLength, 1400, 102, 2, -1, 400, none, none},
      {A::Pvt, V::GradesPoint, 1400, 102, 2, -1, none, 1100, 101.625},
      {A::Pvt, V::FirstGradeLengthPoint, 1400, 102, 2, none, 400, 1100, 101.625},
      {A::Pvt, V::SecondGradeLengthPoint, 1400, 102, none, -1, 400, 1100, 101.625},
  };
  for (const Facts& f : cases) {
    SCOPED_TRACE(Name(f));
    VerticalSolution s = SolveVerticalCurve(Record(f), f.anchor, f.variant);
    ASSERT_EQ(s.fault, VerticalFault::None);
    const VerticalCurve& c = s.curve;
    EXPECT_NEAR(c.pvcStation, 1000, 1e-9);
    EXPECT_NEAR(c.pviStation, 1200, 1e-9);
    EXPECT_NEAR(c.pvtStation, 1400, 1e-9);
    EXPECT_NEAR(c.pvcElevation, 100, 1e-9);
    EXPECT_NEAR(c.pviElevation, 104, 1e-9);
    EXPECT_NEAR(c.pvtElevation, 102, 1e-9);
    EXPECT_NEAR(c.grade1, 0.02, 1e-12);
    EXPECT_NEAR(c.grade2, -0.01, 1e-12);
    EXPECT_NEAR(c.verticalLength, 400, 1e-9);
    EXPECT_NEAR(c.verticalMiddleOrdinate, 1.5, 1e-9);
    EXPECT_NEAR(c.rateOfGradeChange, -0.000075, 1e-15);
    EXPECT_NEAR(c.turningPointDistance, 266.6666666667, 1e-6);
    EXPECT_NEAR(c.baseElevation, 100, 1e-9);
    EXPECT_NEAR(TurningPointElevation(c), 102.6666666667, 1e-6);
  }
}

TEST(VerticalSolverTest, FactsThatGiveNoCurveAnswerTheirMessage) {
  const struct {
    Facts facts;
    MessageCode fault;
    const char* why;
  } cases[] = {
      {{A::Pvi, V::GradesLength, 100, 104, 2, -1, 400, none, none}, 'x', "PVC at -100 ft"},
      {{A::Pvt, V::GradesLength, 100, 102, 2, -1, 400, none, none}, 'x', "PVC at -300 ft"},
      {{A::Pvi, V::FirstGradeLengthPoint, 100, 104, 2, none, 400, 250, 103}, 'x', "PVC at -100 ft"},
      {{A::Pvc, V::FirstGradeLengthPoint, 1000, 100, 2, none, 400, 1000, 100}, 'y', "point at the PVC"},
      {{A::Pvc, V::SecondGradeLengthPoint, 1000, 100, none, -1, 400, 900, 98}, 'y', "point before the PVC"},
      {{A::Pvi, V::GradesPoint, 1200, 104, 2, 2, none, 1100, 101.625}, 'n', "equal grades"},
      {{A::Pvi, V::GradesPoint, 1200, 104, 2, -1, none, 1100, 103}, 'n', "negative discriminant"},
      {{A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 1100, 102}, 'v', "point on the first tangent"},
      {{A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 1000, 100}, 'v', "point at the PVC"},
      {{A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 1100, 103}, 'w', "point above a crest's tangent"},
      {{A::Pvc, V::GradesPoint, 1000, 100, 2, 2, none, 1100, 101}, 'w', "equal grades: zero length"},
      {{A::Pvc, V::SecondGradeLengthPoint, 1000, 100, none, -1, 400, 1800, 99}, 'n', "point at twice L"},
      {{A::Pvi, V::FirstGradeLengthPoint, 1200, 104, 2, none, 400, 1000, 100}, 'v', "point at the PVC"},
      {{A::Pvi, V::SecondGradeLengthPoint, 1200, 104, none, -1, 400, 1000, 100}, 'v', "point at the PVC"},
      {{A::Pvi, V::SecondGradeLengthPoint, 1200, 104, none, -1, 400, 1400, 102}, 'n', "point at the PVT"},
      {{A::Pvt, V::GradesPoint, 1400, 102, 2, -1, none, 1100, 105}, 'n', "point on the second tangent"},
      {{A::Pvt, V::GradesPoint, 1400, 102, 2, -1, none, 1100, 106}, 'w', "point above the second tangent"},
      {{A::Pvt, V::FirstGradeLengthPoint, 1400, 102, 2, none, 400, 1400, 102}, 'n', "point at the PVT"},
      {{A::Pvt, V::FirstGradeLengthPoint, 1400, 102, 2, none, 400, 600, 95}, 'n', "point L before the PVC"},
      {{A::Pvt, V::SecondGradeLengthPoint, 1400, 102, none, -1, 400, 1400, 102}, 'n', "point at the PVT"},
      {{A::Pvc, V::GradesLength, 1000, 100, 2, -1, 90100, none, none}, 'f', "901 increments"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.facts) + ": " + c.why);
    EXPECT_EQ(SolveVerticalCurve(Record(c.facts), c.facts.anchor, c.facts.variant).fault, c.fault);
  }
}

// The known point fixes the curve only if it lies on it: beyond the PVT (or
// before the PVC) the solve would put it on the parabola's extension, where
// the road runs on the tangent instead.
TEST(VerticalSolverTest, APointOutsideTheCurveIsRefused) {
  const Facts cases[] = {
      {A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 1500, 101},  // L = 416.67
      {A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 900, 97.9},  // L = 1500 from the PVC on
      {A::Pvc, V::FirstGradeLengthPoint, 1000, 100, 2, none, 400, 1500, 101},
      {A::Pvc, V::SecondGradeLengthPoint, 1000, 100, none, -1, 400, 1500, 101},
      {A::Pvi, V::FirstGradeLengthPoint, 1200, 104, 2, none, 400, 1500, 101},
      {A::Pvi, V::FirstGradeLengthPoint, 1200, 104, 2, none, 400, 900, 98},
      {A::Pvi, V::SecondGradeLengthPoint, 1200, 104, none, -1, 400, 1500, 101},
      {A::Pvi, V::SecondGradeLengthPoint, 1200, 104, none, -1, 400, 900, 98},
      {A::Pvt, V::GradesPoint, 2000, 102, 2, -1, none, 2100, 100.9},  // L = 1500
      {A::Pvt, V::GradesPoint, 1400, 102, 2, -1, none, 900, 99},      // L = 468.75
      {A::Pvt, V::FirstGradeLengthPoint, 1400, 102, 2, none, 400, 1500, 101},
      {A::Pvt, V::FirstGradeLengthPoint, 1400, 102, 2, none, 400, 900, 98},
      {A::Pvt, V::SecondGradeLengthPoint, 1400, 102, none, -1, 400, 1500, 101},
      {A::Pvt, V::SecondGradeLengthPoint, 1400, 102, none, -1, 400, 900, 98},
  };
  for (const Facts& f : cases) {
    SCOPED_TRACE(Name(f) + " point " + std::to_string(*f.pointStation));
    EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, MessageName::ErrorInData);
  }
}

// The two ends themselves are on the curve: the reference curve from its PVT
// (14+00 at 102) or its PVC (10+00 at 100) as the known point.
TEST(VerticalSolverTest, APointAtEitherEndIsOnTheCurve) {
  const Facts cases[] = {
      {A::Pvc, V::GradesPoint, 1000, 100, 2, -1, none, 1400, 102},
      {A::Pvc, V::FirstGradeLengthPoint, 1000, 100, 2, none, 400, 1400, 102},
      {A::Pvi, V::FirstGradeLengthPoint, 1200, 104, 2, none, 400, 1400, 102},
      {A::Pvt, V::GradesPoint, 1400, 102, 2, -1, none, 1000, 100},
      {A::Pvt, V::SecondGradeLengthPoint, 1400, 102, none, -1, 400, 1000, 100},
  };
  for (const Facts& f : cases) {
    SCOPED_TRACE(Name(f));
    VerticalSolution s = SolveVerticalCurve(Record(f), f.anchor, f.variant);
    ASSERT_EQ(s.fault, VerticalFault::None);
    EXPECT_NEAR(s.curve.verticalLength, 400, 1e-9);
    EXPECT_NEAR(s.curve.grade2, -0.01, 1e-12);
  }
}

// With the PVI and both grades, of the two lengths through the point one
// always holds it: a point far out gives a long curve, not a refusal.
TEST(VerticalSolverTest, PviWithBothGradesTakesTheCurveThatReachesAFarPoint) {
  Facts f{A::Pvi, V::GradesPoint, 1200, 104, 2, -1, none, 1500, 100.9};
  VerticalSolution s = SolveVerticalCurve(Record(f), f.anchor, f.variant);
  ASSERT_EQ(s.fault, VerticalFault::None);
  EXPECT_LE(s.curve.pvcStation, 1500);
  EXPECT_GE(s.curve.pvtStation, 1500);
}

TEST(VerticalSolverTest, NineHundredIncrementsAreTheLimit) {
  Facts f{A::Pvc, V::GradesLength, 1000, 100, 2, -1, 90000, none, none};
  EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, VerticalFault::None);
  f.length = 90100;
  f.increment = 0;  // no full stations: nothing to overflow
  EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, VerticalFault::None);
  f.increment = 100.2;
  EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, VerticalFault::None);
}

// With the PVI and a point, the root not taken may be a tiny curve: the limit
// holds for the curve that is laid out, a 1000-increment one here.
TEST(VerticalSolverTest, PviWithAPointChecksTheIncrementsOfTheCurveItLaysOut) {
  // PVI 600+00 at 1000, g1 = +2 %, g2 = -1 %, L = 100000: PVC at 100+00 and the
  // point 100 ft before the PVI; the other root is 0.4 ft.
  Facts f{A::Pvi, V::GradesPoint, 60000, 1000, 2, -1, none, 59900, 624.4985};
  EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, MessageName::StationOverflow);
  f.increment = 200;
  VerticalSolution s = SolveVerticalCurve(Record(f), f.anchor, f.variant);
  ASSERT_EQ(s.fault, VerticalFault::None);
  EXPECT_NEAR(s.curve.verticalLength, 100000, 1e-6);
}

// A sag: g1 = -2 %, g2 = +1 %, PVI 12+00 at 96; the point where the PVI
// curve's first root fits is chosen (a > 0 makes L1 the larger root).
TEST(VerticalSolverTest, PviWithAPointTakesTheRootWhoseCurveHoldsThePoint) {
  Facts f{A::Pvi, V::GradesPoint, 1200, 96, -2, 1, none, 1100, 98.375};
  VerticalSolution s = SolveVerticalCurve(Record(f), f.anchor, f.variant);
  ASSERT_EQ(s.fault, VerticalFault::None);
  EXPECT_NEAR(s.curve.verticalLength, 400, 1e-9);
  EXPECT_NEAR(s.curve.pvcElevation, 100, 1e-9);
  EXPECT_NEAR(TurningPointElevation(s.curve), 97.3333333333, 1e-6);
  EXPECT_LT(TurningPointElevation(s.curve), s.curve.pvcElevation);
}

// Stations typed with decimals: PVI 20+00.07 less half of 2000 ft is not the
// double nearest 10+00.07, yet the point is at the PVC and has no curve.
TEST(VerticalSolverTest, APointAtThePvcWithinRoundOffIsAtThePvc) {
  for (V v : {V::FirstGradeLengthPoint, V::SecondGradeLengthPoint}) {
    Facts f{A::Pvi, v, 2000.07, 120, 2, -1, 2000, 1000.07, 100};
    EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, MessageName::KnownPointAtPvc) << (int)v;
  }
  // A point a hundredth of a foot after it still solves.
  Facts f{A::Pvi, V::FirstGradeLengthPoint, 2000.07, 120, 2, none, 2000, 1000.08, 100.0002};
  EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, VerticalFault::None);
}

TEST(VerticalSolverTest, OutOfRangeInputGivesErrorInDataNotInfinity) {
  // g1 far beyond any road: the elevations overflow a double.
  Facts f{A::Pvc, V::GradesLength, 1000, 100, 1e306, -1, 1e5, none, none, 0};
  EXPECT_EQ(SolveVerticalCurve(Record(f), f.anchor, f.variant).fault, MessageName::ErrorInData);
}

TEST(VerticalSolverTest, TurningPointOnlyBetweenTheEnds) {
  const struct {
    double g1, g2;
    double distance;
    bool has;
  } cases[] = {
      {2, -1, 266.6666666667, true},   // crest
      {-2, 1, 266.6666666667, true},   // sag
      {2, 2, -10, false},              // equal grades: the marker
      {2, 1, 800, false},              // zero slope beyond the PVT
      {-1, -3, -200, false},           // zero slope before the PVC
      {0, -1, 0, true},                // level start: the PVC itself
      {0.04, 0, 400, true},            // level end: the PVT itself, though the division lands a hair beyond
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.g1) + " " + std::to_string(c.g2));
    Facts f{A::Pvc, V::GradesLength, 1000, 100, c.g1, c.g2, 400, none, none};
    VerticalSolution s = SolveVerticalCurve(Record(f), f.anchor, f.variant);
    ASSERT_EQ(s.fault, VerticalFault::None);
    EXPECT_NEAR(s.curve.turningPointDistance, c.distance, 1e-6);
    EXPECT_EQ(HasTurningPoint(s.curve), c.has);
    EXPECT_TRUE(std::isfinite(TurningPointElevation(s.curve)));
  }
}

TEST(VerticalSolverTest, EqualGradesHaveNoMiddleOrdinateAndNoRate) {
  Facts f{A::Pvc, V::GradesLength, 1000, 100, 2, 2, 400, none, none};
  VerticalCurve c = SolveVerticalCurve(Record(f), f.anchor, f.variant).curve;
  EXPECT_EQ(c.verticalMiddleOrdinate, 0.0);
  EXPECT_EQ(c.rateOfGradeChange, 0.0);
  EXPECT_EQ(c.turningPointDistance, -10.0);
}

}  // namespace
