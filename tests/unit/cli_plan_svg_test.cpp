#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "shell/curve_state_values.h"
#include "plan/compound_plan.h"
#include "drawing/plan_drawing.h"
#include "plan/spiral_plan.h"
#include "compound/compound_geometry.h"
#include "horizontal/station_derivation.h"
#include "drawing/svg_writer.h"
#include "support/command_line_run.h"
#include "support/svg_reader.h"

namespace {


using Element = SvgElement;

std::map<std::string, std::pair<double, double>> DrawnKeyPoints(const std::vector<Element>& elements) {
  std::map<std::string, std::pair<double, double>> drawn;
  for (const Element& e : elements)
    if (e.name == "circle" && e.attributes.count("data-point"))
      drawn[e.attributes.at("data-point")] = {SvgAttribute(e, "cx"), SvgAttribute(e, "cy")};
  return drawn;
}



// Coordinates are drawn to two places of a hundredth of an inch.
constexpr double drawnTolerance = 0.006;

TEST(PlanSvgTest, KeyPointsSitWhereTheCoordinatesPutThem) {
  const Args curves[] = {
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--north", "500000", "--east", "2000000",
       "--bearing", "N 45d E", "--turn", "right", "--offset", "10"},
      {"horizontal", "--radius", "600", "--delta", "95d30m", "--pi", "40+00", "--north", "-1200.5", "--east", "310",
       "--azimuth", "200", "--turn", "left"},
      {"horizontal", "--tangent", "100", "--middle-ordinate", "29", "--solution", "2", "--pt", "5+00", "--north", "0",
       "--east", "0", "--azimuth", "359.5", "--turn", "right"},
      {"compound", "--radius", "800", "--delta", "10", "--radius", "500", "--delta", "12", "--radius", "300", "--delta",
       "8", "--pt", "20+00", "--offset", "10", "--north", "1000", "--east", "2000", "--bearing", "S 30d W", "--turn",
       "right"},
      {"spiral", "--pi", "50+00", "--delta", "40:30:00", "--degree", "4", "--spiral-length", "200", "--north",
       "5000", "--east", "5000", "--azimuth", "75.25", "--turn", "left"},
  };
  for (const Args& curve : curves) {
    SCOPED_TRACE(curve[2] + " " + curve[4]);
    const nlohmann::json rows =
        nlohmann::json::parse(Output(With(curve, {"--show", "coordinates", "--format", "json"})))["coordinates"];
    const std::vector<Element> svg = ParseSvg(Output(With(curve, {"--format", "svg"})));
    const PlanScale scale = PlanScaleOf(svg);
    const auto drawn = DrawnKeyPoints(svg);
    const std::vector<std::string> names =
        curve[0] == "spiral" ? std::vector<std::string>{"TS", "SC", "PI", "CS", "ST"}
                             : std::vector<std::string>{"PC", "PI", "PT"};
    for (const std::string& name : names) EXPECT_TRUE(drawn.count(name)) << name;
    for (const nlohmann::json& row : rows) {
      const std::string name = row["point"];
      if (name.empty() || !drawn.count(name)) continue;
      SCOPED_TRACE(name);
      EXPECT_NEAR(drawn.at(name).first, scale.X(row["east"].get<double>()), drawnTolerance);
      EXPECT_NEAR(drawn.at(name).second, scale.Y(row["north"].get<double>()), drawnTolerance);
    }
  }
}

// No coordinates: the PC at 0,0 and the back tangent due east, turning
// right, so the PI is T east of the PC and the PT T beyond it at an azimuth
// of 90 + delta.
TEST(PlanSvgTest, WithoutCoordinatesThePcIsTheOriginAndTheBackTangentPointsEast) {
  const double R = 800.0, delta = 40.0 * M_PI / 180.0, T = R * std::tan(delta / 2.0);
  const struct {
    const char* name;
    double north, east;
  } expected[] = {{"PC", 0.0, 0.0}, {"PI", 0.0, T}, {"PT", -T * std::sin(delta), T + T * std::cos(delta)}};
  // Whichever station is known, the PC is the origin.
  for (const Args& known : {Args{"--pc", "3+00"}, Args{"--pi", "5+91.1762"}}) {
    const std::vector<Element> knownSvg = ParseSvg(
        Output(With({"horizontal", "--radius", "800", "--delta", "40", "--format", "svg"}, known)));
    const PlanScale knownScale = PlanScaleOf(knownSvg);
    const auto knownDrawn = DrawnKeyPoints(knownSvg);
    for (const auto& key : expected) {
      ASSERT_TRUE(knownDrawn.count(key.name)) << key.name;
      EXPECT_NEAR(knownDrawn.at(key.name).first, knownScale.X(key.east), drawnTolerance) << key.name;
      EXPECT_NEAR(knownDrawn.at(key.name).second, knownScale.Y(key.north), drawnTolerance) << key.name;
    }
  }
  const std::vector<Element> svg =
      ParseSvg(Output({"horizontal", "--radius", "800", "--delta", "40", "--pc", "3+00", "--format", "svg"}));
  // The curve runs from the PC to the PT; the tangents meet at the PI.
  std::vector<std::string> lines;
  for (const Element& e : svg)
    if (e.name == "polyline") lines.push_back(e.attributes.at("points"));
  ASSERT_EQ(lines.size(), 2u);  // the tangents, the curve
  EXPECT_EQ(lines[1].substr(0, lines[1].find(' ')), lines[0].substr(0, lines[0].find(' ')));
  EXPECT_EQ(lines[1].substr(lines[1].rfind(' ') + 1), lines[0].substr(lines[0].rfind(' ') + 1));
  // The title block has the elements; a tick's label at each full station.
  std::string text;
  for (const Element& e : svg)
    if (e.name == "text") text += e.text + "\n";
  for (const char* element : {"R = 800.0000 ft", "\u0394 = 40\u00b000'00.00\"", "T = 291.1762 ft", "L = 558.5054 ft",
                              "E = 51.3422 ft", "M = 48.2459 ft", "LC = 547.2322 ft"})
    EXPECT_NE(text.find(element), std::string::npos) << element << "\n" << text;
  for (const char* station : {"\n4+00\n", "\n8+00\n", "PT 8+58.51"})
    EXPECT_NE(text.find(station), std::string::npos) << station;
}

// Self-contained: nothing run, nothing fetched; every number finite; and
// rsvg-convert renders it.
TEST(PlanSvgTest, SelfContainedFiniteAndRendered) {
  const Args curves[] = {
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--offset", "5", "--offset", "20"},
      {"horizontal", "--radius", "0.001", "--delta", "179.9999", "--pc", "0"},
      {"horizontal", "--radius", "99999999", "--delta", "0.0001", "--pc", "99999999+00", "--north", "-900000000",
       "--east", "900000000", "--bearing", "S 0 W", "--turn", "left"},
      {"horizontal", "--radius", "50", "--delta", "170", "--pi", "10+00", "--increment", "0", "--offset", "50"},
      {"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pi", "20+00",
       "--offset", "10", "--offset", "0"},
      {"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "150"},
  };
  for (const Args& curve : curves) {
    SCOPED_TRACE(curve[2] + " " + curve[4]);
    const std::string svg = Output(With(curve, {"--format", "svg"}));
    ExpectSelfContainedAndFinite(svg);
    const std::string png = RenderedPng(svg);
    EXPECT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  }
}

// The compound and spiral plans draw through the same page: every key point
// where the plan puts it, PCCs and spiral points included.
TEST(PlanSvgTest, CompoundAndSpiralPlansDrawTheirKeyPoints) {
  CurveState s;
  s.radius1 = 1000;
  s.delta1 = 20 * M_PI / 180.0;
  s.radius2 = 700;
  s.delta2 = 15 * M_PI / 180.0;
  s.radius3 = 400;
  s.delta3 = 25 * M_PI / 180.0;
  ASSERT_TRUE(SolveCompoundCurve(s, 3));
  s.pcStation = 1000;
  DeriveStations('c', KnownPoint::PC, s);
  const CompoundCurvePlan compound = PlanCompoundCurve(CompoundCurveOf(s), 3, {{5000, 5000}, 10, Turn::Left}, KnownAt::Pi);
  const SpiralCurve spiral = ComputeSpiralCurve({5000.0, 40.5, 4.0, 200.0});
  const SpiralCurvePlan spiralPlan = PlanSpiralCurve(spiral, 5000.0, LocalPlacement(), KnownAt::Begin);
  const struct {
    std::string svg;
    std::vector<CoordinateRow> keys;
    std::vector<std::string> names;
  } drawings[] = {
      {PlanSvg(CompoundCurveDrawing(compound, CompoundCurveOf(s), {5.0, 0.0, 10.0}, true)), compound.keyPoints,
       {"PC", "PI", "PCC1", "PCC2", "PT"}},
      {PlanSvg(SpiralCurveDrawing(spiralPlan, spiral, 40.5, 4.0, false)), spiralPlan.keyPoints,
       {"TS", "SC", "PI", "CS", "ST"}},
  };
  for (const auto& drawing : drawings) {
    const std::vector<Element> svg = ParseSvg(drawing.svg);
    const PlanScale scale = PlanScaleOf(svg);
    const auto drawn = DrawnKeyPoints(svg);
    for (const std::string& name : drawing.names) EXPECT_TRUE(drawn.count(name)) << name;
    for (const CoordinateRow& key : drawing.keys) {
      if (!drawn.count(key.point)) continue;
      EXPECT_NEAR(drawn.at(key.point).first, scale.X((double)key.at.east), drawnTolerance) << key.point;
      EXPECT_NEAR(drawn.at(key.point).second, scale.Y((double)key.at.north), drawnTolerance) << key.point;
    }
    EXPECT_FALSE(std::regex_search(drawing.svg, std::regex("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase)));
  }
}

TEST(PlanSvgTest, EngineerScalesAndFullStations) {
  const struct {
    long double needed, scale;
  } scales[] = {{1, 1}, {1.2L, 2}, {2, 2}, {2.01L, 3}, {3.5L, 4}, {4.5L, 5}, {5.5L, 6}, {7, 10}, {8.5L, 10},
                {59, 60}, {61, 100}, {0.0021L, 0.003L}, {1.5e12L, 2e12L}, {0, 1}, {-5, 1}};
  for (const auto& s : scales) EXPECT_NEAR((double)EngineerScale(s.needed), (double)s.scale, 1e-9 * (double)s.scale);

  EXPECT_EQ(FullStations(1000.0, 1523.6), (std::vector<double>{1000, 1100, 1200, 1300, 1400, 1500}));
  EXPECT_EQ(FullStations(1050.0, 1099.0), std::vector<double>{});
  // A long alignment ticks every tenth, hundredth... full station.
  EXPECT_EQ(FullStations(0.0, 100000.0).size(), 101u);
  EXPECT_EQ(FullStations(0.0, 100000.0)[1], 1000.0);
  // Far from zero, where 100 ft vanishes beside the station, it still ends.
  EXPECT_LE(FullStations(1e25, 1e25 + 5e23).size(), 202u);
}

TEST(SvgWriterTest, TextAndAttributesAreEscapedAndNumbersFinite) {
  SvgWriter writer(SvgAttributes{{"width", "1in"}});
  writer.Open("g", {{"data-note", "a \"quoted\" <b> & 'c'"}});
  writer.Text("text", {{"x", "1"}}, "R < 5 & T > 3 \x01 \"\u0394\"");
  writer.Empty("circle", {{"r", "2"}});
  const std::string svg = writer.Finish();
  const std::vector<Element> elements = ParseSvg(svg);
  ASSERT_EQ(elements.size(), 4u);
  EXPECT_EQ(elements[1].attributes.at("data-note"), "a \"quoted\" <b> & 'c'");
  EXPECT_EQ(elements[2].text, "R < 5 & T > 3   \"\u0394\"");
  EXPECT_EQ(elements[3].name, "circle");

  const struct {
    long double value;
    int decimals;
    const char* text;
  } numbers[] = {{12.5L, 2, "12.5"}, {3, 2, "3"}, {-0.001L, 2, "0"}, {-1.239L, 2, "-1.24"}, {1e20L, 2, "100000000000000000000"},
                 {NAN, 2, "0"},      {INFINITY, 2, "0"}, {-INFINITY, 2, "0"}, {0.5L, 0, "0"}, {1.5L, 0, "2"}};
  for (const auto& n : numbers) EXPECT_EQ(SvgNumber(n.value, n.decimals), n.text) << (double)n.value;
}

}  // namespace
