#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "profile/profile.h"

namespace {

ProfilePvi Pvi(double station, double elevation) { return {station, elevation}; }
ProfilePvi Parabola(double station, double elevation, double length) {
  ProfilePvi p{station, elevation};
  p.shape = VerticalCurveShape::Parabola;
  p.length = length;
  return p;
}
ProfilePvi Unsymmetric(double station, double elevation, double in, double out) {
  ProfilePvi p{station, elevation};
  p.shape = VerticalCurveShape::UnsymmetricParabola;
  p.lengthIn = in;
  p.lengthOut = out;
  return p;
}
ProfilePvi Circular(double station, double elevation, double radius) {
  ProfilePvi p{station, elevation};
  p.shape = VerticalCurveShape::Circular;
  p.radius = radius;
  return p;
}

// A crest parabola, a sag unsymmetrical curve, a crest circle and a sag
// parabola, with tangents between them.
std::vector<ProfilePvi> Road() {
  return {Pvi(0, 100), Parabola(500, 110, 200), Unsymmetric(1000, 95, 150, 250), Circular(1600, 104, 8000),
          Parabola(2100, 80, 300), Pvi(2600, 95)};
}

double Grade(const ProfilePvi& a, const ProfilePvi& b) { return (b.elevation - a.elevation) / (b.station - a.station); }

// The elevation worked out here from the textbook forms, apart from the
// profile's own code: tangent plus offset for the parabolas, the circle
// tangent to both grades for the arc.
double Expected(const std::vector<ProfilePvi>& pvis, std::size_t i, double x) {
  const ProfilePvi &back = pvis[i - 1], &p = pvis[i], &ahead = pvis[i + 1];
  const double g1 = Grade(back, p), g2 = Grade(p, ahead);
  auto tangent1 = [&](double s) { return p.elevation + g1 * (s - p.station); };
  auto tangent2 = [&](double s) { return p.elevation + g2 * (s - p.station); };
  switch (p.shape) {
    case VerticalCurveShape::Parabola: {
      const double pvc = p.station - p.length / 2, d = x - pvc;
      return tangent1(pvc) + g1 * d + (g2 - g1) * d * d / (2 * p.length);
    }
    case VerticalCurveShape::UnsymmetricParabola: {
      // Offsets grow with the square of the distance from each end to the
      // middle ordinate under the PVI.
      const double l1 = p.lengthIn, l2 = p.lengthOut;
      const double e = (g2 - g1) * l1 * l2 / (2 * (l1 + l2));
      if (x <= p.station) {
        const double d = x - (p.station - l1);
        return tangent1(x) + e * (d / l1) * (d / l1);
      }
      const double d = p.station + l2 - x;
      return tangent2(x) + e * (d / l2) * (d / l2);
    }
    case VerticalCurveShape::Circular: {
      // The centre is the radius from both grade lines, on the inside.
      const double side = g2 > g1 ? 1 : -1, r = p.radius;
      const double c1 = p.elevation - g1 * p.station, c2 = p.elevation - g2 * p.station;
      // yc - gi xc - ci = side r sqrt(1 + gi²) for both grades.
      const double k1 = c1 + side * r * std::sqrt(1 + g1 * g1), k2 = c2 + side * r * std::sqrt(1 + g2 * g2);
      const double xc = (k2 - k1) / (g1 - g2), yc = g1 * xc + k1;
      return yc - side * std::sqrt(r * r - (x - xc) * (x - xc));
    }
    case VerticalCurveShape::None:
      break;
  }
  return NAN;
}

TEST(ProfileTest, ElevationsMatchTheCurvesAtRandomStations) {
  const std::vector<ProfilePvi> pvis = Road();
  const ProfileBuild build = BuildProfile(pvis);
  ASSERT_TRUE(build.profile) << build.error;
  const Profile& profile = *build.profile;
  ASSERT_EQ(profile.Curves().size(), 4u);
  std::mt19937 random(7);
  for (const ProfileCurve& c : profile.Curves()) {
    std::uniform_real_distribution<double> within(c.pvcStation, c.pvtStation);
    for (int n = 0; n < 200; ++n) {
      const double x = within(random);
      const auto point = profile.At(x);
      ASSERT_TRUE(point);
      EXPECT_NEAR(point->elevation, Expected(pvis, c.pvi, x), 1e-7)
          << VerticalCurveShapeName(c.shape) << " at " << x;
    }
  }
  // Between curves the elevation is the grade line's.
  std::uniform_real_distribution<double> anywhere(0, 2600);
  for (int n = 0; n < 500; ++n) {
    const double x = anywhere(random);
    bool onCurve = false;
    for (const ProfileCurve& c : profile.Curves()) onCurve = onCurve || (c.pvcStation <= x && x <= c.pvtStation);
    if (onCurve) continue;
    std::size_t i = 0;
    while (pvis[i + 1].station < x) ++i;
    EXPECT_NEAR(profile.At(x)->elevation, pvis[i].elevation + Grade(pvis[i], pvis[i + 1]) * (x - pvis[i].station), 1e-9);
  }
}

// At each end of every curve the curve takes the grade it meets and leaves
// no step in elevation.
TEST(ProfileTest, GradesAndElevationsAreContinuousAtPvcAndPvt) {
  const std::vector<ProfilePvi> pvis = Road();
  const Profile profile = *BuildProfile(pvis).profile;
  const double h = 1e-4;
  for (const ProfileCurve& c : profile.Curves()) {
    SCOPED_TRACE(VerticalCurveShapeName(c.shape));
    EXPECT_NEAR(c.grade1Percent, 100 * Grade(pvis[c.pvi - 1], pvis[c.pvi]), 1e-9);
    EXPECT_NEAR(c.grade2Percent, 100 * Grade(pvis[c.pvi], pvis[c.pvi + 1]), 1e-9);
    for (double end : {c.pvcStation, c.pvtStation}) {
      const auto before = profile.At(end - h), at = profile.At(end), after = profile.At(end + h);
      EXPECT_NEAR(before->gradePercent, after->gradePercent, 1e-3) << end;
      EXPECT_NEAR(at->gradePercent, end == c.pvcStation ? c.grade1Percent : c.grade2Percent, 1e-7) << end;
      EXPECT_NEAR(after->elevation - before->elevation, 2 * h * at->gradePercent / 100, 1e-8) << end;
    }
    EXPECT_NEAR(profile.At(c.pvcStation)->elevation, c.pvcElevation, 1e-9);
    EXPECT_NEAR(profile.At(c.pvtStation)->elevation, c.pvtElevation, 1e-9);
  }
  // The unsymmetrical curve has one grade under its PVI from either side.
  const ProfileCurve& unsym = profile.Curves()[1];
  EXPECT_NEAR(profile.At(unsym.pviStation - h)->gradePercent, profile.At(unsym.pviStation + h)->gradePercent, 1e-3);
}

TEST(ProfileTest, CurvesListTheirEndsKAndKind) {
  const Profile profile = *BuildProfile(Road()).profile;
  const auto& curves = profile.Curves();
  // Parabola at 5+00: 2 % to -3 %, 200 ft.
  EXPECT_DOUBLE_EQ(curves[0].pvcStation, 400);
  EXPECT_DOUBLE_EQ(curves[0].pvtStation, 600);
  EXPECT_TRUE(curves[0].crest);
  EXPECT_NEAR(*curves[0].k, 40, 1e-9);
  // Unsymmetrical at 10+00: -3 % to 1.5 %, 150 in and 250 out.
  EXPECT_DOUBLE_EQ(curves[1].pvcStation, 850);
  EXPECT_DOUBLE_EQ(curves[1].pvtStation, 1250);
  EXPECT_FALSE(curves[1].crest);
  EXPECT_NEAR(*curves[1].k, 400 / 4.5, 1e-9);
  // Circle of 8000 ft at 16+00: 1.5 % to -4.8 %; the tangent is R tan(Δθ/2).
  const double t1 = std::atan(0.015), t2 = std::atan(-0.048), tangent = 8000 * std::tan((t1 - t2) / 2);
  EXPECT_NEAR(curves[2].pvcStation, 1600 - tangent * std::cos(t1), 1e-9);
  EXPECT_NEAR(curves[2].pvtStation, 1600 + tangent * std::cos(t2), 1e-9);
  EXPECT_TRUE(curves[2].crest);
  EXPECT_EQ(curves[2].radius, 8000);
  // Outside the profile there is nothing.
  EXPECT_FALSE(profile.At(-0.01));
  EXPECT_FALSE(profile.At(2600.01));
  EXPECT_NEAR(profile.At(2600)->gradePercent, 3, 1e-9);
}

TEST(ProfileTest, RefusesProfilesThatCannotBeBuilt) {
  struct Case {
    const char* what;
    std::vector<ProfilePvi> pvis;
    std::vector<std::string> named;  // every one in the message
    std::size_t faultPvi;
  };
  const Case cases[] = {
      {"overlapping curves", {Pvi(0, 100), Parabola(500, 110, 400), Parabola(800, 100, 300), Pvi(1200, 105)},
       {"PVI 2 (5+00.00)", "PVI 3 (8+00.00)", "overlap", "7+00.00", "6+50.00"}, 2},
      {"out of order", {Pvi(0, 100), Pvi(600, 110), Pvi(500, 100)}, {"PVI 3 (5+00.00)", "PVI 2 (6+00.00)", "order"}, 2},
      {"a repeated station", {Pvi(0, 100), Pvi(600, 110), Pvi(600, 100)}, {"PVI 3 (6+00.00)", "PVI 2"}, 2},
      {"past the start", {Pvi(0, 100), Parabola(100, 110, 300), Pvi(800, 100)}, {"PVI 2 (1+00.00)", "-0+50.00", "first"}, 1},
      {"past the end", {Pvi(0, 100), Unsymmetric(700, 110, 100, 200), Pvi(800, 100)}, {"PVI 2 (7+00.00)", "9+00.00", "last"}, 1},
      {"a circle past the end", {Pvi(0, 100), Circular(700, 110, 2000), Pvi(800, 90)}, {"PVI 2 (7+00.00)", "last"}, 1},
      {"a curve at the first PVI", {Parabola(0, 100, 100), Pvi(800, 100)}, {"PVI 1 (00+00.00)", "first"}, 0},
      {"a curve at the last PVI", {Pvi(0, 100), Parabola(800, 100, 100)}, {"PVI 2 (8+00.00)", "last"}, 1},
      {"one PVI", {Pvi(0, 100)}, {"at least two"}, 0},
      {"no length", {Pvi(0, 100), Parabola(400, 110, 0), Pvi(800, 100)}, {"PVI 2 (4+00.00)", "length"}, 1},
      {"no length out", {Pvi(0, 100), Unsymmetric(400, 110, 100, -5), Pvi(800, 100)}, {"PVI 2", "length"}, 1},
      {"no radius", {Pvi(0, 100), Circular(400, 110, 0), Pvi(800, 100)}, {"PVI 2", "radius"}, 1},
      {"not a number", {Pvi(0, 100), Pvi(400, NAN), Pvi(800, 100)}, {"PVI 2", "finite"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProfileBuild build = BuildProfile(c.pvis);
    ASSERT_FALSE(build.profile);
    for (const std::string& word : c.named) EXPECT_NE(build.error.find(word), std::string::npos) << build.error;
    EXPECT_EQ(build.faultPvi, c.faultPvi);
  }
  // Curves that meet end to end are no overlap.
  EXPECT_TRUE(BuildProfile({Pvi(0, 100), Parabola(500, 110, 400), Parabola(900, 100, 400), Pvi(1100, 105)}).profile);
}

}  // namespace
