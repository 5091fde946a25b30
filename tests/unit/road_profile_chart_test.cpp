/*
 * Checks the SVG road profile chart against the scale it writes about itself. Each test builds a
 * profile from its PVIs, renders it, parses the SVG and reads the element with id "chart": a pixel
 * origin, the station and elevation at that origin, and pixels per unit in each direction.
 * Markers, the road line and the labels are then checked by carrying profile values through that
 * mapping. The second test repeats this in metres and checks that no feet appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/road_profile_chart.h"
#include "support/svg_reader.h"

namespace {

// Each PVI, PVC and PVT is drawn where the chart's own scale puts its station
// and elevation, the heavy line follows the profile's elevations, and the
// grades and curves are written.
TEST(RoadProfileChartTest, PointsAndTheRoadSitWhereTheProfilePutsThem) {
  // Grades between PVIs are 10/500 = +2%, -15/500 = -3% and 9/600 = +1.5%, which are the labels
  // checked below; the crest curve at PVI 2 has K = 200 / |(-3) - 2| = 40.
  std::vector<ProfilePvi> pvis = {{0, 100}, {500, 110, VerticalCurveShape::Parabola, 200}, {1000, 95}, {1600, 104}};
  // PVI 3 becomes an unsymmetric sag of 150 + 250 = 400 ft, so K = 400 / |1.5 - (-3)| = 88.89.
  pvis[2].shape = VerticalCurveShape::UnsymmetricParabola;
  pvis[2].lengthIn = 150;
  pvis[2].lengthOut = 250;
  const Profile profile = *BuildProfile(pvis).profile;
  const std::string text = RoadProfileSvg(profile);
  ExpectSelfContainedAndFinite(text);
  const std::vector<SvgElement> svg = ParseSvg(text);

  const SvgElement* chart = FindSvgId(svg, "chart");
  ASSERT_NE(chart, nullptr);
  // For metric charts these attributes keep the per-foot names but hold pixels per metre.
  const double perFoot = SvgAttribute(*chart, "data-px-per-foot");
  const double perFootVertical = SvgAttribute(*chart, "data-px-per-foot-vertical");
  const double station0 = SvgAttribute(*chart, "data-station"), elevation0 = SvgAttribute(*chart, "data-elevation");
  const double x0 = SvgAttribute(*chart, "data-x"), y0 = SvgAttribute(*chart, "data-y");
  auto x = [&](double station) { return x0 + (station - station0) * perFoot; };
  // SVG y grows downward, so a higher elevation gives a smaller y.
  auto y = [&](double elevation) { return y0 - (elevation - elevation0) * perFootVertical; };

  // Markers are found by their data-point label, not by position or order.
  std::map<std::string, std::pair<double, double>> drawn;
  for (const SvgElement& e : svg)
    if (e.name == "circle" && e.attributes.count("data-point"))
      drawn[e.attributes.at("data-point")] = {SvgAttribute(e, "cx"), SvgAttribute(e, "cy")};
  // Four PVIs plus a PVC and PVT for each of the two curves: eight markers in all.
  std::map<std::string, std::pair<double, double>> expected = {
      {"PVI 1", {0, 100}}, {"PVI 2", {500, 110}}, {"PVI 3", {1000, 95}}, {"PVI 4", {1600, 104}}};
  for (const ProfileCurve& c : profile.Curves()) {
    // Curve labels use the 1-based PVI number, so the curve at index 1 gives "PVC 2".
    expected["PVC " + std::to_string(c.pvi + 1)] = {c.pvcStation, c.pvcElevation};
    expected["PVT " + std::to_string(c.pvi + 1)] = {c.pvtStation, c.pvtElevation};
  }
  // Equal counts also catch markers drawn beyond the expected ones.
  ASSERT_EQ(drawn.size(), expected.size());
  for (const auto& [name, at] : expected) {
    ASSERT_TRUE(drawn.count(name)) << name;
    EXPECT_NEAR(drawn[name].first, x(at.first), 0.006) << name;
    EXPECT_NEAR(drawn[name].second, y(at.second), 0.006) << name;
  }

  // The heavy line: every vertex on the profile.
  const SvgElement* road = nullptr;
  // The road is the polyline with stroke width 1.6; if several matched, the last one would be
  // tested.
  for (const SvgElement& e : svg)
    if (e.name == "polyline" && e.attributes.count("stroke-width") && e.attributes.at("stroke-width") == "1.6") road = &e;
  ASSERT_NE(road, nullptr);
  // Points are "x,y" pairs separated by blanks; the char read swallows each comma.
  std::istringstream points(road->attributes.at("points"));
  double px = 0, py = 0;
  char comma = 0;
  int vertices = 0;
  while (points >> px >> comma >> py) {
    // The vertex's station comes from inverting the x mapping; it is clamped to the profile's 0 to
    // 1600 ft so rounding at the ends cannot query outside it.
    const double station = station0 + (px - x0) / perFoot;
    EXPECT_NEAR(py, y(profile.At(std::clamp(station, 0.0, 1600.0))->elevation), 0.02) << station;
    ++vertices;
  }
  // More than 100 vertices means the curves are sampled, not drawn as the tangent polygon between
  // PVIs.
  EXPECT_GT(vertices, 100);

  const std::string texts = SvgTexts(svg);
  for (const char* written : {"+2.0000%", "-3.0000%", "+1.5000%", "PVI 5+00.00 crest parabola K 40.00",
                              "PVI 10+00.00 sag unsym. K 88.89", "4 PVIs, 2 vertical curves"})
    EXPECT_NE(texts.find(written), std::string::npos) << written << texts;
}

}  // namespace

namespace {

// The same profile in metres: its key points where the metric scales put
// them, labels in km+m and m, the scales ratios of the metric series.
TEST(RoadProfileChartTest, InMetresTheChartSaysMetres) {
  // Grades are +4/150 and -3/150, with a 60 m curve at PVI 2.
  const Profile profile = *BuildProfile({{1000, 100}, {1150, 104, VerticalCurveShape::Parabola, 60}, {1300, 101}}).profile;
  const std::string text = RoadProfileSvg(profile, Units::Metres);
  ExpectSelfContainedAndFinite(text);
  const std::vector<SvgElement> svg = ParseSvg(text);
  const SvgElement* chart = FindSvgId(svg, "chart");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->attributes.at("data-units"), "metres");
  const double perMetre = SvgAttribute(*chart, "data-px-per-foot");
  const double perMetreVertical = SvgAttribute(*chart, "data-px-per-foot-vertical");
  const double x0 = SvgAttribute(*chart, "data-x"), station0 = SvgAttribute(*chart, "data-station");
  const double y0 = SvgAttribute(*chart, "data-y"), elevation0 = SvgAttribute(*chart, "data-elevation");
  for (const SvgElement& e : svg)
    if (e.name == "circle" && e.attributes.count("data-point") && e.attributes.at("data-point") == "PVI 2") {
      EXPECT_NEAR(SvgAttribute(e, "cx"), x0 + (1150 - station0) * perMetre, 0.006);
      EXPECT_NEAR(SvgAttribute(e, "cy"), y0 - (104 - elevation0) * perMetreVertical, 0.006);
    }
  const std::string texts = SvgTexts(svg);
  for (const char* part : {"Elevation, m", "PVI 2 1+150.000", "EL 104.000", "From 1+000.000  EL 100.000",
                           "Horizontal scale 1:", "Vertical scale 1:"})
    EXPECT_NE(texts.find(part), std::string::npos) << part << texts;
  // A leftover feet unit anywhere in the text fails here.
  EXPECT_EQ(texts.find(" ft"), std::string::npos) << texts;
  // The exaggeration is whole.
  const double exaggeration = perMetreVertical / perMetre;
  EXPECT_NEAR(exaggeration, std::round(exaggeration), 1e-9);
}

}  // namespace
