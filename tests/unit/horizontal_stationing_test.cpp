#include <gtest/gtest.h>

#include <ostream>

#include "shell/curve_state_values.h"
#include "shell/curve_state.h"
#include "horizontal/station_derivation.h"
#include "stations/station_overflow.h"

namespace {

// R = 1000, delta = 30: T = 267.949192, L = 523.598776.
CurveState SimpleCurve() {
  CurveState c;
  c.tangent = 267.949192431123;
  c.lengthOfCurve = 523.598775598299;
  return c;
}

TEST(DeriveStations, SimpleCurveFromEachKnownPoint) {
  CurveState c = SimpleCurve();
  c.piStation = 1000;
  DeriveStations('a', KnownPoint::PI, c);
  EXPECT_NEAR(c.pcStation, 732.050807568877, 1e-9);
  EXPECT_NEAR(c.ptStation, 1255.649583167176, 1e-9);

  c = SimpleCurve();
  c.pcStation = 732.05;
  DeriveStations('a', KnownPoint::PC, c);
  EXPECT_NEAR(c.piStation, 732.05 + 267.949192431123, 1e-9);
  EXPECT_NEAR(c.ptStation, 732.05 + 523.598775598299, 1e-9);

  c = SimpleCurve();
  c.ptStation = 1255.65;
  DeriveStations('a', KnownPoint::PT, c);
  EXPECT_NEAR(c.pcStation, 1255.65 - 523.598775598299, 1e-9);
  EXPECT_NEAR(c.piStation, c.pcStation + 267.949192431123, 1e-9);
}

TEST(DeriveStations, PiKnownBeforeTheTangentGivesANegativePc) {
  CurveState c = SimpleCurve();
  c.piStation = 200;
  DeriveStations('a', KnownPoint::PI, c);
  EXPECT_LT(c.pcStation, 0);
}

// Arcs of 100, 200 and 300 ft, 150 ft from the PC to the PI.
CurveState CompoundCurve() {
  CurveState c;
  c.radius1 = 1000, c.delta1 = 0.1;
  c.radius2 = 500, c.delta2 = 0.4;
  c.radius3 = 600, c.delta3 = 0.5;
  c.tangentPcPi = 150;
  return c;
}

struct CompoundCase {
  CurveKind kind;
  KnownPoint known;
  double given;
  double pc, pcc, pcc2, pi, pt;
};

void PrintTo(const CompoundCase& c, std::ostream* out) { *out << c.kind << " known " << (int)c.known; }

class CompoundStations : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundStations, FollowTheArcs) {
  const CompoundCase& k = GetParam();
  CurveState c = CompoundCurve();
  double& given = k.known == KnownPoint::PC ? c.pcStation : k.known == KnownPoint::PI ? c.piStation : c.ptStation;
  given = k.given;
  DeriveStations(k.kind, k.known, c);
  EXPECT_NEAR(c.pcStation, k.pc, 1e-9);
  EXPECT_NEAR(c.pccStation, k.pcc, 1e-9);
  if (k.kind == 'c') {
    EXPECT_NEAR(c.pcc2Station, k.pcc2, 1e-9);
  }
  EXPECT_NEAR(c.piStation, k.pi, 1e-9);
  EXPECT_NEAR(c.ptStation, k.pt, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompoundStations,
    ::testing::Values(CompoundCase{'b', KnownPoint::PC, 1000, 1000, 1100, 0, 1150, 1300},
                      CompoundCase{'b', KnownPoint::PI, 1150, 1000, 1100, 0, 1150, 1300},
                      CompoundCase{'b', KnownPoint::PT, 1300, 1000, 1100, 0, 1150, 1300},
                      CompoundCase{'c', KnownPoint::PC, 1000, 1000, 1100, 1300, 1150, 1600},
                      CompoundCase{'c', KnownPoint::PI, 1150, 1000, 1100, 1300, 1150, 1600},
                      CompoundCase{'c', KnownPoint::PT, 1600, 1000, 1100, 1300, 1150, 1600}));

TEST(TooManyIncrements, MoreThanAThousandIsRefused) {
  EXPECT_TRUE(StationsOverflow(0, 1000.5, 1));
  EXPECT_FALSE(StationsOverflow(0, 1000.5, 1.0006));
  EXPECT_FALSE(StationsOverflow(0, 100000, 100));  // exactly 1000
  EXPECT_FALSE(StationsOverflow(0, 1e9, 0));       // no increment: the two ends
}

struct OffsetCase {
  double typed1, typed2, stored1, stored2;
};

void PrintTo(const OffsetCase& c, std::ostream* out) { *out << c.typed1 << " then " << c.typed2; }

class OffsetOrder : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetOrder, SmallerFirstAndNoDuplicate) {
  const OffsetCase& c = GetParam();
  double o1 = c.typed1, o2 = c.typed2;
  OrderOffsets(o1, o2);
  EXPECT_EQ(o1, c.stored1);
  EXPECT_EQ(o2, c.stored2);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetOrder,
                         ::testing::Values(OffsetCase{10, 5, 5, 10}, OffsetCase{5, 5, 5, 0}, OffsetCase{5, 0, 5, 0},
                                           OffsetCase{5, 10, 5, 10}, OffsetCase{0, 0, 0, 0}));

}  // namespace
