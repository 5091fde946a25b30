// The program's numbers against references worked out here from first
// principles, at higher precision and by other means than the program's own
// formulas: closed forms for the circle, the parabola evaluated directly, and
// the clothoid's coordinates by numerical integration.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "horizontal/curve_elements.h"
#include "spiral/spiral_geometry.h"
#include "stations/station_rows.h"
#include "vertical/vertical_curve_data.h"
#include "vertical/vertical_solver.h"

namespace {

using Real = long double;
const Real pi = std::acos((Real)-1);

// Half a unit in the fourth decimal: what the reports print.
constexpr double printed = 0.5e-4;

TEST(ReferenceValues, CircularCurveElements) {
  const struct {
    double radius, delta;
  } curves[] = {{1000, 30}, {500, 90}, {2864.789, 12.5}, {100, 179}, {5729.578, 1}, {350, 63.2575}};
  for (const auto& c : curves) {
    ResetSharedState();
    curveState.radius = c.radius;
    curveState.delta = c.delta;
    ComputeCurveElements();
    Real r = c.radius, half = (Real)c.delta * pi / 360;
    EXPECT_NEAR(curveState.tangent, (double)(r * std::tan(half)), printed) << c.radius << " " << c.delta;
    EXPECT_NEAR(curveState.external, (double)(r / std::cos(half) - r), printed);
    EXPECT_NEAR(curveState.middleOrdinate, (double)(r - r * std::cos(half)), printed);
    EXPECT_NEAR(curveState.lengthOfCurve, (double)(r * 2 * half), printed);
    EXPECT_NEAR(curveState.longChord, (double)(2 * r * std::sin(half)), printed);
    // Degree of curve by the arc definition: the angle of a 100-ft arc.
    EXPECT_NEAR(curveState.degreeOfCurve, (double)(100 / r * 180 / pi), 1e-9);
  }
}

TEST(ReferenceValues, ParabolaElevationsAndTurningPoint) {
  const struct {
    double pvc, elevation, g1, g2, length;
  } curves[] = {{1000, 100, 2, -1, 400}, {2350.5, 812.25, -3.5, 1.25, 600}, {0, 10, 4, -4, 800}, {500, 50, -1, 2.5, 250}};
  for (const auto& c : curves) {
    VerticalCurve facts;
    facts.pvcStation = c.pvc;
    facts.pvcElevation = c.elevation;
    facts.grade1Percent = c.g1;
    facts.grade2Percent = c.g2;
    facts.verticalLength = c.length;
    facts.increment = 50;
    VerticalSolution solution = SolveVerticalCurve(facts, VerticalAnchor::Pvc, VerticalVariant::GradesLength);
    ASSERT_EQ(solution.fault, VerticalFault::None);
    const VerticalCurve& curve = solution.curve;
    Real g1 = (Real)c.g1 / 100, g2 = (Real)c.g2 / 100, l = c.length;
    auto elevation = [&](Real x) { return c.elevation + g1 * x + (g2 - g1) * x * x / (2 * l); };
    for (int i = 0; i <= 8; ++i) {
      Real x = l * i / 8;
      double program = CenterlineElevation((double)(c.pvc + x), curve.pvcStation, curve.grade1,
                                           curve.rateOfGradeChange, curve.baseElevation);
      EXPECT_NEAR(program, (double)elevation(x), printed) << "curve at " << c.pvc << ", x = " << (double)x;
    }
    Real turning = -g1 * l / (g2 - g1);
    ASSERT_TRUE(turning > 0 && turning < l);
    EXPECT_NEAR(TurningPointStation(curve), (double)(c.pvc + turning), 0.5e-2);
    EXPECT_NEAR(TurningPointElevation(curve), (double)elevation(turning), printed);
    EXPECT_NEAR(curve.pvtElevation, (double)elevation(l), printed);
  }
}

// The clothoid from its definition: x and y are the integrals of the cosine
// and sine of the tangent angle l^2 / (2 R Ls), by Simpson's rule.
void ClothoidByIntegration(Real radius, Real spiralLength, Real& x, Real& y) {
  const int n = 20000;
  Real h = spiralLength / n;
  x = y = 0;
  for (int i = 0; i <= n; ++i) {
    Real l = h * i;
    Real angle = l * l / (2 * radius * spiralLength);
    Real weight = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    x += weight * std::cos(angle);
    y += weight * std::sin(angle);
  }
  x *= h / 3;
  y *= h / 3;
}

TEST(ReferenceValues, SpiralAgainstIntegratedFresnelIntegrals) {
  // Spiral angles of 1 to 30 degrees.
  const struct {
    double degreeOfCurve, spiralLength;
  } spirals[] = {{2, 100}, {5, 200}, {8, 250}, {10, 300}, {12, 400}, {20, 300}};
  for (const auto& s : spirals) {
    SpiralCurve curve = ComputeSpiralCurve({5000, 80, s.degreeOfCurve, s.spiralLength});
    ASSERT_EQ(curve.fault, SpiralFault::None);
    Real radius = 18000 / pi / s.degreeOfCurve;
    Real theta = s.spiralLength / (2 * radius);
    Real x, y;
    ClothoidByIntegration(radius, s.spiralLength, x, y);
    SCOPED_TRACE(testing::Message() << "spiral angle " << (double)(theta * 180 / pi) << " degrees");
    EXPECT_NEAR(curve.spiralX, (double)x, printed);
    EXPECT_NEAR(curve.spiralY, (double)y, printed);
    EXPECT_NEAR(curve.spiralP, (double)(y - radius * (1 - std::cos(theta))), printed);
    EXPECT_NEAR(curve.spiralK, (double)(x - radius * std::sin(theta)), printed);
  }
}

}  // namespace
