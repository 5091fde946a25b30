#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "alignment/clothoid.h"

namespace {

// Adaptive Simpson to an absolute tolerance: the reference the series is
// held against, reached by a different road.
long double Simpson(const std::function<long double(long double)>& f, long double a, long double b,
                    long double fa, long double fm, long double fb, long double whole, long double tolerance,
                    int depth) {
  const long double m = 0.5L * (a + b), lm = 0.5L * (a + m), rm = 0.5L * (m + b);
  const long double flm = f(lm), frm = f(rm);
  const long double left = (m - a) / 6.0L * (fa + 4.0L * flm + fm);
  const long double right = (b - m) / 6.0L * (fm + 4.0L * frm + fb);
  if (depth <= 0 || std::fabs(left + right - whole) <= 15.0L * tolerance)
    return left + right + (left + right - whole) / 15.0L;
  return Simpson(f, a, m, fa, flm, fm, left, tolerance / 2.0L, depth - 1) +
         Simpson(f, m, b, fm, frm, fb, right, tolerance / 2.0L, depth - 1);
}

long double Integral(const std::function<long double(long double)>& f, long double a, long double b,
                     long double tolerance) {
  const long double fa = f(a), fm = f(0.5L * (a + b)), fb = f(b);
  return Simpson(f, a, b, fa, fm, fb, (b - a) / 6.0L * (fa + 4.0L * fm + fb), tolerance, 50);
}

// The normalized Fresnel integrals C(z), S(z) (angle pi z^2 / 2) are the
// clothoid of rate pi at length z; values to 16 digits from the tables.
TEST(AlignmentClothoid, MeetsTheFresnelIntegrals) {
  struct Case {
    long double z, c, s;
  } cases[] = {
      {0.5L, 0.4923442258714464L, 0.0647324328599993L},
      {1.0L, 0.7798934003768228L, 0.4382591473903548L},
      {2.0L, 0.4882534060753408L, 0.3434156783636982L},
      {3.0L, 0.6057207892976856L, 0.4963129989673750L},
  };
  for (const Case& c : cases) {
    const ClothoidOffsets p = ClothoidAt(0.0L, 3.14159265358979323846L, c.z);
    EXPECT_NEAR((double)p.x, (double)c.c, 2e-16) << "z = " << (double)c.z;
    EXPECT_NEAR((double)p.y, (double)c.s, 2e-16) << "z = " << (double)c.z;
  }
}

// Every kind of piece: from a tangent into a curve, out of a curve to a
// tangent, between two radii either way, a flat spiral, a sharp one that
// turns many radians, and the arc and line it reduces to.
TEST(AlignmentClothoid, AgreesWithNumericalIntegration) {
  struct Case {
    const char* what;
    long double k0, rate, s;
  } cases[] = {
      {"tangent to R 1000 over 300 ft", 0.0L, 1.0L / (1000.0L * 300.0L), 300.0L},
      {"R 500 to tangent over 250 ft, left", -1.0L / 500.0L, 1.0L / (500.0L * 250.0L), 250.0L},
      {"R 2000 to R 800 over 180 ft", 1.0L / 2000.0L, (1.0L / 800.0L - 1.0L / 2000.0L) / 180.0L, 180.0L},
      {"R 800 to R 2000 over 180 ft", 1.0L / 800.0L, (1.0L / 2000.0L - 1.0L / 800.0L) / 180.0L, 180.0L},
      {"flat: tangent to R 50000 over 100 ft", 0.0L, 1.0L / (50000.0L * 100.0L), 100.0L},
      {"sharp: tangent to R 20 over 400 ft (10 rad)", 0.0L, 1.0L / (20.0L * 400.0L), 400.0L},
      {"part way along, 120 of 300 ft", 0.0L, 1.0L / (1000.0L * 300.0L), 120.0L},
      {"arc R 300, 2 rad", 1.0L / 300.0L, 0.0L, 600.0L},
      {"line", 0.0L, 0.0L, 1234.5L},
  };
  for (const Case& c : cases) {
    auto angle = [&](long double u) { return c.k0 * u + 0.5L * c.rate * u * u; };
    const long double x = Integral([&](long double u) { return std::cos(angle(u)); }, 0.0L, c.s, 1e-13L);
    const long double y = Integral([&](long double u) { return std::sin(angle(u)); }, 0.0L, c.s, 1e-13L);
    const ClothoidOffsets p = ClothoidAt(c.k0, c.rate, c.s);
    EXPECT_NEAR((double)p.x, (double)x, 1e-11) << c.what;
    EXPECT_NEAR((double)p.y, (double)y, 1e-11) << c.what;
  }
}

// A partial spiral between two radii is the stretch of the whole spiral
// between them, seen from its own start: the whole one's points, moved and
// turned into that frame, must be the partial one's.
TEST(AlignmentClothoid, PartialSpiralIsAStretchOfTheWholeOne) {
  const long double rate = 1.0L / (400.0L * 350.0L);  // A^2 = 140000
  for (long double u1 : {0.0L, 50.0L, 175.0L, 300.0L}) {
    const ClothoidOffsets a = ClothoidAt(0.0L, rate, u1);
    const long double turned = 0.5L * rate * u1 * u1;
    for (long double len : {10.0L, 100.0L, 240.0L}) {
      const ClothoidOffsets b = ClothoidAt(0.0L, rate, u1 + len);
      const long double dx = b.x - a.x, dy = b.y - a.y;
      const long double x = dx * std::cos(turned) + dy * std::sin(turned);
      const long double y = -dx * std::sin(turned) + dy * std::cos(turned);
      const ClothoidOffsets part = ClothoidAt(rate * u1, rate, len);
      EXPECT_NEAR((double)part.x, (double)x, 1e-12 * (double)len) << (double)u1 << " + " << (double)len;
      EXPECT_NEAR((double)part.y, (double)y, 1e-12 * (double)len) << (double)u1 << " + " << (double)len;
    }
  }
}

}  // namespace
