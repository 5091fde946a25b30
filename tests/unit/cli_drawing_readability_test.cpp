/*
 * Every test runs the command-line program with SVG output requested, parses the result with
 * ParseSvg into elements (name, attributes, text), and checks the drawing against numbers the
 * drawing itself carries in data-* attributes: plan and chart scales, far-point positions, tick
 * stations. Page positions are compared in SVG units, with the plan scale fixed at 100 units to
 * the inch. Text placement is judged from boxes estimated by SvgTextBoxes, whose own behaviour is
 * pinned by a small hand-written SVG. CrowdedDrawings supplies one shared set of hard geometries,
 * so the overprint test and the scale test cover the same runs.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drawing/drawing_basics.h"
#include "support/command_line_run.h"
#include "support/svg_reader.h"
#include "support/svg_text_boxes.h"

// Drawings a reader can read at any geometry: fitted to the curve, far points
// as arrows, no label over another, staked stations marked, offset lines
// tagged, engineer's scales and whole exaggerations.

namespace {




// Each drawing is fetched through this one call, so every test asks for SVG the same way; the
// returned text is what ParseSvg and SvgTexts read.
std::string Svg(const Args& args) { return Output(With(args, {"--format", "svg"})); }

// The plan page's bounds in SVG units: a far-point arrow's tip must land strictly inside them, and
// the far point it stands for must fall outside.
constexpr double planLeft = 40, planTop = 40, planRight = 1060, planBottom = 600;

// The value must match exactly as text, so "1.6" would not match "1.60"; the count check keeps
// at() from throwing on an absent attribute.
bool Is(const SvgElement& e, const std::string& attribute, const std::string& value) {
  return e.attributes.count(attribute) && e.attributes.at(attribute) == value;
}

// Drawings of every kind, at geometries that crowd their labels.
std::vector<Args> CrowdedDrawings() {
  std::vector<Args> drawings;
  // Horizontal deltas from 1 to 179 degrees take the tangents from almost nothing to many times
  // the radius, moving the PI far off the page.
  for (const char* delta : {"1", "5", "15", "30", "60", "90", "120", "150", "170", "179"})
    drawings.push_back({"horizontal", "--radius", "1000", "--delta", delta, "--pc", "10+00"});
  // Two offsets and a typed station off the 25-ft increment add offset tags and an extra station
  // label to the regular ones.
  for (const char* delta : {"2", "45", "175"})
    drawings.push_back({"horizontal", "--radius", "300", "--delta", delta, "--pc", "20+00", "--increment", "25",
                        "--offset", "12", "--offset", "20", "--station", "20+02.5"});
  // A 50-ft radius through 90 degrees is only about 78.5 ft of arc (50 × pi / 2), yet carries a
  // station every 10 ft.
  drawings.push_back({"horizontal", "--radius", "50", "--delta", "90", "--pc", "3+00", "--increment", "10"});
  // Compound runs are keyed from the PI, the PT and the PC in turn, with two and three arcs.
  drawings.push_back({"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pi",
                      "20+00", "--offset", "10", "--offset", "8"});
  drawings.push_back({"compound", "--radius", "800", "--delta", "10", "--radius", "500", "--delta", "12", "--radius",
                      "300", "--delta", "8", "--pt", "20+00", "--offset", "10"});
  drawings.push_back({"compound", "--radius", "2000", "--delta", "3", "--radius", "1500", "--delta", "2", "--radius",
                      "900", "--delta", "4", "--pc", "10+00", "--increment", "25"});
  // Two arcs turning 165 degrees between them fold the curve almost back on itself.
  drawings.push_back({"compound", "--radius", "400", "--delta", "80", "--radius", "200", "--delta", "85", "--pc",
                      "1+00"});
  // Spirals from 50 to 800 ft long, and deltas up to 170 degrees, move TS, SC, CS and ST labels
  // close together or far apart.
  drawings.push_back({"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "50"});
  drawings.push_back({"spiral", "--pi", "50+00", "--delta", "40", "--degree", "4", "--spiral-length", "800"});
  drawings.push_back({"spiral", "--pi", "100+00", "--delta", "170", "--degree", "5", "--spiral-length", "300"});
  drawings.push_back({"spiral", "--pi", "20+00", "--delta", "8", "--degree", "1", "--spiral-length", "100",
                      "--increment", "25"});
  // Profiles with several --constant values, and a typed station between increments, crowd the
  // chart's labels.
  drawings.push_back({"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length",
                      "400", "--constant", "0.5", "--constant", "-1"});
  drawings.push_back({"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "-3", "--g2", "2", "--length",
                      "300", "--constant", "0.5", "--constant", "-1", "--constant", "1.5", "--constant", "-0.25"});
  drawings.push_back({"vertical", "--pvi", "40+00", "--elevation", "512.3", "--g1", "-0.5", "--g2", "0.4",
                      "--length", "100", "--increment", "10", "--constant", "0.1", "--constant", "-0.1"});
  drawings.push_back({"vertical", "--pvc", "0+00", "--elevation", "50", "--g1", "4", "--g2", "-4", "--length",
                      "1000", "--increment", "25", "--station", "3+33.3"});
  // Transitions include one from offset 0 to -8, which puts the offset axis below zero.
  drawings.push_back({"transition", "--begin", "10+00", "--begin-offset", "12", "--end", "12+00", "--end-offset",
                      "24", "--increment", "10", "--station", "11+12.5"});
  drawings.push_back({"transition", "--begin", "0", "--begin-offset", "0", "--end", "3+00", "--end-offset", "-8",
                      "--increment", "5"});
  return drawings;
}

TEST(DrawingReadabilityTest, NoLabelOverprintsAnother) {
  for (const Args& drawing : CrowdedDrawings()) {
    std::string trace;
    // The joined arguments become the trace, so a failure names the run that caused it.
    for (const std::string& word : drawing) trace += word + " ";
    SCOPED_TRACE(trace);
    const std::string svg = Svg(drawing);
    ExpectSelfContainedAndFinite(svg);
    ExpectNoTextOverlaps(svg);
    // Every key point keeps its label.
    const std::vector<SvgElement> elements = ParseSvg(svg);
    const std::string texts = SvgTexts(elements);
    for (const SvgElement& e : elements)
      if (e.name == "circle" && e.attributes.count("data-point") && e.attributes.count("data-station") == 0) {
        const std::string name = e.attributes.at("data-point");
        // The leading newline makes this a match at the start of a text, so "PC" is also satisfied
        // by a text starting "PCC".
        EXPECT_NE(texts.find("\n" + name), std::string::npos) << name;
      }
  }
}

// The reader's own estimate agrees with itself: boxes that touch overlap,
// boxes apart (turned or not) do not.
TEST(DrawingReadabilityTest, TheTextBoxReaderSeesOverlaps) {
  // The trailing comments follow a width of 0.6 em per character at font-size 10: ten letters span
  // 60 units, and the seven turned letters span 42, from 100 up to 58.
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\"><g font-size=\"10\">"
      "<text x=\"0\" y=\"10\">ABCDEFGHIJ</text>"            // 0..60 across, 2..12 down
      "<text x=\"55\" y=\"10\">K</text>"                    // over the end of the first
      "<text x=\"100\" y=\"10\" text-anchor=\"end\">L</text>"  // 94..100
      "<text transform=\"translate(200 100) rotate(-90)\">MNOPQRS</text>"  // 192..202 across, 58..100 down
      "<text x=\"190\" y=\"50\" text-anchor=\"end\">T</text>"  // 184..190, just left of it
      "</g></svg>";
  // Boxes come out in document order, so indices 0 to 4 follow the five texts as listed.
  const std::vector<SvgTextBox> boxes = SvgTextBoxes(ParseSvg(svg));
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_TRUE(TextBoxesOverlap(boxes[0], boxes[1]));
  EXPECT_FALSE(TextBoxesOverlap(boxes[0], boxes[2]));
  // K starts at 55 and is one character wide, ending near 61, still short of L at 94.
  EXPECT_FALSE(TextBoxesOverlap(boxes[1], boxes[2]));
  EXPECT_FALSE(TextBoxesOverlap(boxes[3], boxes[4]));
  // The first text ends at x 60, far left of the turned text at 192.
  EXPECT_FALSE(TextBoxesOverlap(boxes[0], boxes[3]));
}

// At a large delta or with long spirals the tangents run thousands of feet
// out: the page is fitted to the curve, and the PI is an arrow at the page's
// edge pointing toward it, labelled.
TEST(DrawingReadabilityTest, TheCurveFillsThePageAndFarPointsAreArrows) {
  const struct {
    Args curve;
    // The full PI label expected. For R 1000 and delta 170, T = 1000 tan 85 = 11430.05, so PC
    // 10+00 gives 124+30.05; at 179 degrees, T = 1000 tan 89.5 = 114588.65, giving 1155+88.65. "PI
    // " tests only the prefix.
    const char* piLabel;
  } cases[] = {
      {{"horizontal", "--radius", "1000", "--delta", "170", "--pc", "10+00"}, "PI 124+30.05"},
      {{"horizontal", "--radius", "1000", "--delta", "179", "--pc", "10+00", "--north", "5000", "--east", "5000",
        "--azimuth", "300", "--turn", "left"},
       "PI 1155+88.65"},
      {{"spiral", "--pi", "200+00", "--delta", "170", "--degree", "5", "--spiral-length", "300"}, "PI 200+00.00"},
      {{"spiral", "--pi", "200+00", "--delta", "175", "--degree", "3", "--spiral-length", "1000"}, "PI 200+00.00"},
      {{"compound", "--radius", "1000", "--delta", "90", "--radius", "600", "--delta", "85", "--pc", "10+00"},
       "PI "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curve[0] + " " + c.curve[4]);
    const std::vector<SvgElement> svg = ParseSvg(Svg(c.curve));
    const PlanScale scale = PlanScaleOf(svg);
    // The centre line takes a good share of the usable page (800 x 440 inside
    // the room kept for labels): at least 45% of one side.
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    // Polylines drawn with stroke-width 1.6 are taken as the centre line; their vertices give its
    // bounding box in page units.
    for (const SvgElement& e : svg)
      if (e.name == "polyline" && Is(e, "stroke-width", "1.6"))
        for (const auto& [x, y] : SvgPolylinePoints(e)) {
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // The test asks for either side, so a curve 360 units wide (0.45 × 800) passes however flat it
    // is; 198 units tall (0.45 × 440) would pass as well.
    EXPECT_GT(std::max((right - left) / 800, (bottom - top) / 440), 0.45) << right - left << " x " << bottom - top;
    // The PI: an arrow inside the page, pointing at where it lies.
    bool found = false;
    // The arrow's line is expected to be the element right after its far-point marker, hence k + 1
    // < size.
    for (std::size_t k = 0; k + 1 < svg.size(); ++k) {
      const SvgElement& e = svg[k];
      if (!Is(e, "class", "far-point") || !Is(e, "data-point", "PI")) continue;
      found = true;
      const SvgElement& line = svg[k + 1];
      ASSERT_EQ(line.name, "line");
      // The line runs from tail (x1, y1) to tip (x2, y2); only the tip is held inside the page.
      const double x1 = SvgAttribute(line, "x1"), y1 = SvgAttribute(line, "y1");
      const double x2 = SvgAttribute(line, "x2"), y2 = SvgAttribute(line, "y2");
      EXPECT_GT(x2, planLeft);
      EXPECT_LT(x2, planRight);
      EXPECT_GT(y2, planTop);
      EXPECT_LT(y2, planBottom);
      // The far point's true page position, from its ground coordinates through the plan scale.
      const double px = scale.X(SvgAttribute(e, "data-east")), py = scale.Y(SvgAttribute(e, "data-north"));
      // Outside the page, and the arrow turned toward it within a degree.
      EXPECT_FALSE(px > planLeft && px < planRight && py > planTop && py < planBottom);
      // The arrow's own direction is compared with the direction from its tip to the true point;
      // remainder folds the difference into minus pi to pi, so headings of 359 and 1 degrees count
      // as 2 apart.
      const double arrow = std::atan2(y2 - y1, x2 - x1), toward = std::atan2(py - y2, px - x2);
      EXPECT_NEAR(std::remainder(arrow - toward, 2 * M_PI), 0.0, M_PI / 180);
    }
    EXPECT_TRUE(found);
    EXPECT_NE(SvgTexts(svg).find("\n" + std::string(c.piLabel)), std::string::npos) << SvgTexts(svg);
    // No ring for it.
    for (const SvgElement& e : svg) EXPECT_FALSE(e.name == "circle" && Is(e, "data-point", "PI"));
  }
}

// A compound curve shows the radius point of every arc, in place or by an
// arrow, all one way.
TEST(DrawingReadabilityTest, RadiusPointsForEveryArcOrForNone) {
  // Each pair puts a large radius next to a small one, or runs three arcs, so some radius points
  // fall on the page and some far off it.
  const Args curves[] = {
      {"compound", "--radius", "2000", "--delta", "10", "--radius", "200", "--delta", "60", "--pc", "10+00"},
      {"compound", "--radius", "200", "--delta", "60", "--radius", "2000", "--delta", "10", "--pc", "10+00"},
      {"compound", "--radius", "800", "--delta", "10", "--radius", "500", "--delta", "12", "--radius", "300",
       "--delta", "8", "--pt", "20+00"},
      {"compound", "--radius", "1000", "--delta", "40", "--radius", "700", "--delta", "45", "--radius", "400",
       "--delta", "50", "--pc", "10+00"},
      {"compound", "--radius", "3000", "--delta", "5", "--radius", "300", "--delta", "80", "--radius", "1500",
       "--delta", "20", "--pc", "10+00"},
  };
  for (const Args& curve : curves) {
    SCOPED_TRACE(curve[2] + " " + curve[6]);
    // A two-arc list has 11 words (the command, four per arc, and the station pair); a three-arc
    // list has 15.
    const std::size_t arcs = curve.size() == 11 ? 2 : 3;
    const std::vector<SvgElement> svg = ParseSvg(Svg(curve));
    std::set<std::string> rings, arrows;
    for (const SvgElement& e : svg) {
      // rfind at position 0 is a prefix test: only data-point values starting with "RP" count.
      if (!e.attributes.count("data-point") || e.attributes.at("data-point").rfind("RP", 0) != 0) continue;
      (e.name == "circle" ? rings : arrows).insert(e.attributes.at("data-point"));
    }
    // Mixed rings and arrows fail; a compound curve's radius points must be drawn one way or the
    // other.
    EXPECT_TRUE(rings.empty() || arrows.empty()) << rings.size() << " rings, " << arrows.size() << " arrows";
    EXPECT_EQ(rings.size() + arrows.size(), arcs);
  }
}

// Each offset line carries its tag, the signed offset and OS, beside it.
TEST(DrawingReadabilityTest, OffsetLinesCarryTheirTags) {
  const struct {
    Args curve;
    // Each --offset value is expected twice, once with a minus and once with a plus sign, one for
    // each side of the centre line.
    std::vector<std::string> tags;
  } cases[] = {
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--offset", "12"}, {"-12 OS", "+12 OS"}},
      {{"horizontal", "--radius", "300", "--delta", "60", "--pc", "10+00", "--offset", "7.5", "--offset", "20"},
       {"-7.5 OS", "+7.5 OS", "-20 OS", "+20 OS"}},
      {{"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pi", "20+00",
        "--offset", "10", "--offset", "5"},
       {"-10 OS", "+10 OS", "-5 OS", "+5 OS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curve[0] + " " + c.curve[2]);
    const std::vector<SvgElement> svg = ParseSvg(Svg(c.curve));
    std::vector<std::pair<double, double>> offsetVertices;
    for (const SvgElement& e : svg)
      if (e.name == "polyline" && Is(e, "stroke", "#3060a0"))
        for (const auto& p : SvgPolylinePoints(e)) offsetVertices.push_back(p);
    ASSERT_EQ(offsetVertices.empty(), false);
    const std::vector<SvgTextBox> boxes = SvgTextBoxes(svg);
    for (const std::string& tag : c.tags) {
      const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const SvgTextBox& b) { return b.text == tag; });
      ASSERT_NE(box, boxes.end()) << tag << SvgTexts(svg);
      // Within an inch of an offset line.
      const double x = (box->x[0] + box->x[2]) / 2, y = (box->y[0] + box->y[2]) / 2;
      double nearest = INFINITY;
      for (const auto& [vx, vy] : offsetVertices) nearest = std::min(nearest, std::hypot(vx - x, vy - y));
      // 100 page units is one inch, the same figure the scale test checks as px-per-foot times
      // feet-per-inch.
      EXPECT_LT(nearest, 100.0) << tag;
    }
  }
}

// Every staked station (the increment's and those typed) has a tick through
// its point on the centre line, at full stations and between them.
TEST(DrawingReadabilityTest, StakedStationsAreTicked) {
  const struct {
    Args curve;
    std::vector<std::string> labels;
  } cases[] = {
      {{"horizontal", "--radius", "500", "--delta", "40", "--pc", "10+00", "--increment", "25", "--station",
        "11+12.5"},
       {"11+12.50", "10+50.00"}},
      {{"compound", "--radius", "800", "--delta", "20", "--radius", "400", "--delta", "30", "--pc", "10+00",
        "--increment", "50"},
       {"12+50.00"}},
      {{"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "150", "--increment", "30"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curve[0]);
    // Placing the curve at a known north, east, azimuth and turn puts the JSON coordinates and the
    // SVG in one frame.
    const Args placed = With(c.curve, {"--north", "1000", "--east", "2000", "--azimuth", "30", "--turn", "left"});
    const nlohmann::json rows =
        nlohmann::json::parse(Output(With(placed, {"--show", "coordinates", "--format", "json"})))["coordinates"];
    const std::vector<SvgElement> svg = ParseSvg(Svg(placed));
    const PlanScale scale = PlanScaleOf(svg);
    std::map<double, const SvgElement*> ticks;
    for (const SvgElement& e : svg)
      if (e.name == "line" && Is(e, "class", "tick")) ticks[SvgAttribute(e, "data-station")] = &e;
    int checked = 0;
    for (const nlohmann::json& row : rows) {
      if (row["line"] != "CL") continue;
      const double station = row["station"];
      SCOPED_TRACE(station);
      ASSERT_TRUE(ticks.count(station));
      const SvgElement& tick = *ticks.at(station);
      const double x1 = SvgAttribute(tick, "x1"), y1 = SvgAttribute(tick, "y1");
      const double x2 = SvgAttribute(tick, "x2"), y2 = SvgAttribute(tick, "y2");
      const double px = scale.X(row["east"].get<double>()), py = scale.Y(row["north"].get<double>());
      // The point lies on the tick (to the page's hundredths).
      const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
      EXPECT_LT(std::fabs(cross) / std::hypot(x2 - x1, y2 - y1), 0.02);
      EXPECT_LE(std::min(x1, x2) - 0.01, px);
      EXPECT_GE(std::max(x1, x2) + 0.01, px);
      ++checked;
    }
    // At least five centre-line stations must have been checked, so a run with almost no rows does
    // not pass.
    EXPECT_GT(checked, 4);
    // The spiral case lists no labels and is checked for ticks alone.
    for (const std::string& label : c.labels)
      EXPECT_NE(SvgTexts(svg).find("\n" + label + "\n"), std::string::npos) << label << SvgTexts(svg);
  }
}

// Page y grows downward, so Y subtracts; ValueAt inverts Y. With value 100 at y 500 and 2 units
// per foot, value 110 lies at y 480, and ValueAt(480) gives 110.
struct ChartScale {
  double pixelsPerFoot = 1, pixelsPerFootVertical = 1, station = 0, value = 0, x = 0, y = 0;
  double X(double s) const { return x + (s - station) * pixelsPerFoot; }
  double Y(double v) const { return y - (v - value) * pixelsPerFootVertical; }
  double ValueAt(double py) const { return value - (py - y) / pixelsPerFootVertical; }
};
// If no element has id "chart", the failure is recorded and a default scale (1 unit per foot,
// origin 0) is returned so the test can run on.
ChartScale ChartScaleOf(const std::vector<SvgElement>& svg, const std::string& valueName) {
  const SvgElement* chart = FindSvgId(svg, "chart");
  EXPECT_NE(chart, nullptr);
  if (chart == nullptr) return {};
  // The braces fill ChartScale's members in their declared order, so the attribute order here must
  // follow it.
  return {SvgAttribute(*chart, "data-px-per-foot"), SvgAttribute(*chart, "data-px-per-foot-vertical"),
          SvgAttribute(*chart, "data-station"),     SvgAttribute(*chart, "data-" + valueName),
          SvgAttribute(*chart, "data-x"),           SvgAttribute(*chart, "data-y")};
}

// The dots of the staked stations, in order.
std::vector<std::pair<double, double>> StationDots(const std::vector<SvgElement>& svg) {
  // Circles count from an element whose id is "stations" until the next element carrying any id,
  // in document order.
  std::vector<std::pair<double, double>> dots;
  bool inStations = false;
  for (const SvgElement& e : svg) {
    if (e.attributes.count("id")) inStations = e.attributes.at("id") == "stations";
    if (inStations && e.name == "circle") dots.push_back({SvgAttribute(e, "cx"), SvgAttribute(e, "cy")});
  }
  return dots;
}

// A profile marks each staked station between the PVC and the PVT on the
// curve, typed ones included.
TEST(DrawingReadabilityTest, AProfileMarksItsStakedStations) {
  const Args curve = {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length",
                      "400", "--increment", "50", "--station", "11+12.5"};
  const nlohmann::json table = nlohmann::json::parse(Output(With(curve, {"--format", "json"})))["tables"]["elevations"];
  const std::vector<SvgElement> svg = ParseSvg(Svg(curve));
  const ChartScale scale = ChartScaleOf(svg, "elevation");
  std::vector<std::pair<double, double>> expected;
  for (const nlohmann::json& row : table) {
    const double station = row["station"];
    // Only stations strictly between the PVC at 1000 and the PVT at 1400 are expected to have
    // dots.
    if (station <= 1000 || station >= 1400) continue;
    const double x = station - 1000;
    // Elevation is 100 + g1 x + (g2 - g1) x² / 2L with g1 0.02, g2 -0.01 and L 400; at x = 112.5
    // that is 100 + 2.25 - 0.4746 = 101.78.
    expected.push_back({scale.X(station), scale.Y(100 + 0.02 * x - 0.03 * x * x / 800)});
  }
  // The 50-ft increment gives seven stations from 10+50 to 13+50, and the typed 11+12.50 makes
  // eight.
  ASSERT_EQ(expected.size(), 8u);  // 10+50 ... 13+50 and 11+12.50
  const auto dots = StationDots(svg);
  ASSERT_EQ(dots.size(), expected.size());
  for (std::size_t k = 0; k < dots.size(); ++k) {
    EXPECT_NEAR(dots[k].first, expected[k].first, 0.006);
    EXPECT_NEAR(dots[k].second, expected[k].second, 0.006);
  }
  // The typed station's label pairs it with the elevation worked out above.
  EXPECT_NE(SvgTexts(svg).find("\n11+12.50  101.78\n"), std::string::npos) << SvgTexts(svg);
}

// Offsets all at or above zero start the axis at zero; a negative one takes
// the axis below it.
TEST(DrawingReadabilityTest, TheTransitionsOffsetAxisStartsAtZero) {
  const struct {
    Args transition;
    double lowest;  // the least offset
  } cases[] = {
      {{"--begin", "10+00", "--begin-offset", "12", "--end", "12+00", "--end-offset", "24"}, 12},
      {{"--begin", "10+00", "--begin-offset", "0", "--end", "10+40", "--end-offset", "3.5", "--increment", "5"}, 0},
      {{"--begin", "0", "--begin-offset", "6", "--end", "1+00", "--end-offset", "6"}, 6},
      {{"--begin", "0", "--begin-offset", "-6", "--end", "1+00", "--end-offset", "10"}, -6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transition[3] + " " + c.transition[7]);
    // The transition arguments alone are listed, so the command word is put in front here.
    const std::vector<SvgElement> svg = ParseSvg(Svg(With({"transition"}, c.transition)));
    const ChartScale scale = ChartScaleOf(svg, "offset");
    // Page y 560 is read as the chart's foot, the lowest value on the offset axis.
    const double atFoot = scale.ValueAt(560);
    // Offsets from 12 to 24 still start at zero, not at 12; with -6 the foot falls below -6.
    if (c.lowest >= 0) EXPECT_NEAR(atFoot, 0.0, 1e-9);
    else EXPECT_LT(atFoot, c.lowest);
    // The value labels at the left of the grid start there too.
    for (const SvgElement& e : svg)
      if (e.name == "text" && Is(e, "x", "104") && e.text != "Offset, ft" && c.lowest >= 0) {
        EXPECT_GE(std::stod(e.text), 0.0) << e.text;
      }
  }
}

bool EngineerMantissa(double feetPerInch) {
  // Divides by the power of ten at or below the value: 300 gives log10 2.477, floor 2, mantissa 3.
  // The 1e-9 keeps an exact power such as 100 from flooring to 1 when log10 returns slightly under
  // 2.
  const double mantissa = feetPerInch / std::pow(10.0, std::floor(std::log10(feetPerInch) + 1e-9));
  for (double m : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0})
    if (std::fabs(mantissa - m) < 1e-9) return true;
  return false;
}

// Plans at 10, 20, 30, 40, 50 or 60 times a power of ten feet to the inch,
// written 1" = N'; profiles state a whole exaggeration the same way each time.
TEST(DrawingReadabilityTest, EngineersScalesAndWholeExaggerations) {
  for (const Args& drawing : CrowdedDrawings()) {
    std::string trace;
    for (const std::string& word : drawing) trace += word + " ";
    SCOPED_TRACE(trace);
    const std::vector<SvgElement> svg = ParseSvg(Svg(drawing));
    const std::string texts = SvgTexts(svg);
    // Drawings with a "plan" element are plans; all others are treated as charts below.
    if (const SvgElement* plan = FindSvgId(svg, "plan")) {
      const double feetPerInch = SvgAttribute(*plan, "data-feet-per-inch");
      EXPECT_TRUE(EngineerMantissa(feetPerInch)) << feetPerInch;
      // Pixels per foot times feet per inch is 100, so one inch is 100 page units.
      EXPECT_NEAR(SvgAttribute(*plan, "data-px-per-foot") * feetPerInch, 100.0, 1e-9);
      std::ostringstream scale;
      // Default stream formatting writes 50 as "50", giving "Scale 1" = 50'".
      scale << "\nScale 1\" = " << feetPerInch << "'\n";
      EXPECT_NE(texts.find(scale.str()), std::string::npos) << scale.str() << texts;
      continue;
    }
    // Profiles carry their values as elevations, transitions as offsets.
    const ChartScale scale = ChartScaleOf(svg, drawing[0] == "vertical" ? "elevation" : "offset");
    const double horizontal = 100 / scale.pixelsPerFoot, vertical = 100 / scale.pixelsPerFootVertical;
    EXPECT_TRUE(EngineerMantissa(horizontal)) << horizontal;
    EXPECT_TRUE(EngineerMantissa(vertical)) << vertical;
    // The exaggeration is horizontal over vertical feet per inch: 50 over 5 gives 10, written
    // "Vertical exaggeration 10:1".
    const double ratio = horizontal / vertical;
    EXPECT_NEAR(ratio, std::round(ratio), 1e-9 * ratio);
    EXPECT_NE(texts.find("\nVertical exaggeration " + std::to_string((long)std::round(ratio)) + ":1\n"),
              std::string::npos)
        << texts;
  }
  // The vertical scale: the largest whole exaggeration (at most the limit)
  // whose scale still holds the rise.
  const struct {
    // The rows follow whole ratios: at 50 ft per inch and at least 2.1, a vertical of 3 gives 16.7
    // and 4 gives 12.5, so 5 (ratio 10) is expected; when least exceeds the horizontal, the
    // horizontal comes back.
    long double horizontal, least, most, vertical;
  } scales[] = {{50, 0.3L, 100, 0.5L}, {50, 1.5L, 100, 2}, {50, 2.1L, 100, 5}, {60, 2.1L, 100, 3},
                {40, 0.05L, 100, 0.4L}, {40, 0.05L, 10, 4}, {20, 25, 100, 20}, {3, 0.7L, 100, 1}};
  // The fields are long double, so both sides are brought to double before comparing.
  for (const auto& s : scales)
    EXPECT_NEAR((double)ExaggeratedScale(s.horizontal, s.least, s.most), (double)s.vertical, 1e-12)
        << (double)s.horizontal << " " << (double)s.least;
}

}  // namespace
