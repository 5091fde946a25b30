#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/station_chart.h"
#include "support/command_line_run.h"
#include "support/refusal_check.h"
#include "support/svg_reader.h"

namespace {




// The chart's own scales and origin, read from the drawing.
struct ChartScale {
  double pixelsPerFoot = 1, pixelsPerFootVertical = 1, station = 0, value = 0, x = 0, y = 0;
  double X(double s) const { return x + (s - station) * pixelsPerFoot; }
  double Y(double v) const { return y - (v - value) * pixelsPerFootVertical; }
  double StationAt(double px) const { return station + (px - x) / pixelsPerFoot; }
  double ValueAt(double py) const { return value - (py - y) / pixelsPerFootVertical; }
};
ChartScale ScaleOf(const std::vector<SvgElement>& elements, const std::string& valueName) {
  const SvgElement* chart = FindSvgId(elements, "chart");
  EXPECT_NE(chart, nullptr);
  if (chart == nullptr) return {};
  return {SvgAttribute(*chart, "data-px-per-foot"), SvgAttribute(*chart, "data-px-per-foot-vertical"),
          SvgAttribute(*chart, "data-station"),     SvgAttribute(*chart, "data-" + valueName),
          SvgAttribute(*chart, "data-x"),           SvgAttribute(*chart, "data-y")};
}

struct Drawn {
  double x, y, station, value;
};
std::map<std::string, Drawn> DrawnKeyPoints(const std::vector<SvgElement>& elements, const std::string& valueName) {
  std::map<std::string, Drawn> drawn;
  for (const SvgElement& e : elements)
    if (e.name == "circle" && e.attributes.count("data-point"))
      drawn[e.attributes.at("data-point")] = {SvgAttribute(e, "cx"), SvgAttribute(e, "cy"),
                                              SvgAttribute(e, "data-station"), SvgAttribute(e, "data-" + valueName)};
  return drawn;
}

std::vector<std::pair<double, double>> Points(const SvgElement& polyline) {
  std::vector<std::pair<double, double>> points;
  std::istringstream in(polyline.attributes.at("points"));
  double x = 0, y = 0;
  char comma = 0;
  while (in >> x >> comma >> y) points.push_back({x, y});
  return points;
}

// Polylines of one stroke width (the heavy line is the curve) or colour.
std::vector<SvgElement> Lines(const std::vector<SvgElement>& elements, const std::string& attribute,
                              const std::string& value) {
  std::vector<SvgElement> lines;
  for (const SvgElement& e : elements)
    if (e.name == "polyline" && e.attributes.count(attribute) && e.attributes.at(attribute) == value) lines.push_back(e);
  return lines;
}

// Page positions are written to a hundredth of a page unit.
constexpr double drawnTolerance = 0.006;
constexpr double chartLeft = 110, chartTop = 50, chartRight = 1060, chartBottom = 560;

// The parabola worked out here: y = E0 + g1 x + (g2 - g1) x^2 / 2L from the
// PVC, grades as fractions.
struct Parabola {
  double pvc, elevation, g1, g2, length;
  double At(double station) const {
    const double x = station - pvc;
    return elevation + g1 * x + (g2 - g1) * x * x / (2 * length);
  }
};

TEST(ProfileSvgTest, KeyPointsAndTheCurveSitWhereTheElevationsPutThem) {
  const struct {
    Args curve;
    Parabola parabola;
    const char* turning;  // name of the high or low point, or none
  } cases[] = {
      {{"--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length", "400"},
       {1000, 100, 0.02, -0.01, 400}, "High point"},
      // The PVI known: the PVC is L/2 back along g1.
      {{"--pvi", "55+00", "--elevation", "812.4", "--g1", "-3.5", "--g2", "1.25", "--length", "600"},
       {5200, 812.4 + 300 * 0.035, -0.035, 0.0125, 600}, "Low point"},
      // Both grades rising: no turning point inside the curve.
      {{"--pvt", "3+00", "--elevation", "50", "--g1", "1", "--g2", "4", "--length", "200"},
       {100, 50 - 200 * 0.04 + 100 * 0.04 - 100 * 0.01, 0.01, 0.04, 200}, nullptr},
      // Steeper than the page is wide: drawn without exaggeration.
      {{"--pvc", "0+00", "--elevation", "0", "--g1", "300", "--g2", "-300", "--length", "100"},
       {0, 0, 3, -3, 100}, "High point"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curve[0] + " " + c.curve[1]);
    const Parabola& p = c.parabola;
    const std::vector<SvgElement> svg = ParseSvg(Output(With(With({"vertical"}, c.curve), {"--format", "svg"})));
    const ChartScale scale = ScaleOf(svg, "elevation");
    const auto drawn = DrawnKeyPoints(svg, "elevation");
    const double pvt = p.pvc + p.length, pvi = p.pvc + p.length / 2;
    std::map<std::string, std::pair<double, double>> expected = {
        {"PVC", {p.pvc, p.elevation}},
        {"PVI", {pvi, p.elevation + p.g1 * p.length / 2}},
        {"PVT", {pvt, p.At(pvt)}}};
    if (c.turning != nullptr) {
      const double x = p.g1 * p.length / (p.g1 - p.g2);
      expected[c.turning] = {p.pvc + x, p.At(p.pvc + x)};
    }
    EXPECT_EQ(drawn.size(), expected.size());
    for (const auto& [name, at] : expected) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(drawn.count(name));
      const Drawn& d = drawn.at(name);
      EXPECT_NEAR(d.station, at.first, 1e-9 * (1 + std::fabs(at.first)));
      EXPECT_NEAR(d.value, at.second, 1e-9 * (1 + std::fabs(at.second)));
      EXPECT_NEAR(d.x, scale.X(at.first), drawnTolerance);
      EXPECT_NEAR(d.y, scale.Y(at.second), drawnTolerance);
      EXPECT_GE(d.x, chartLeft);
      EXPECT_LE(d.x, chartRight);
      EXPECT_GE(d.y, chartTop);
      EXPECT_LE(d.y, chartBottom);
    }
    // The heavy line is the parabola from the PVC to the PVT, every vertex on it.
    const std::vector<SvgElement> curve = Lines(svg, "stroke-width", "1.6");
    ASSERT_EQ(curve.size(), 1u);
    const auto vertices = Points(curve[0]);
    ASSERT_GT(vertices.size(), 50u);
    EXPECT_NEAR(vertices.front().first, scale.X(p.pvc), drawnTolerance);
    EXPECT_NEAR(vertices.back().first, scale.X(pvt), drawnTolerance);
    for (const auto& [x, y] : vertices) EXPECT_NEAR(y, scale.Y(p.At(scale.StationAt(x))), 0.02);
    // The grade lines beyond the curve run at g1 and g2.
    const std::vector<SvgElement> grades = Lines(svg, "stroke-width", "1");
    ASSERT_EQ(grades.size(), 2u);
    const double expectedGrades[] = {p.g1, p.g2};
    for (int k = 0; k < 2; ++k) {
      const auto ends = Points(grades[k]);
      ASSERT_EQ(ends.size(), 2u);
      const double rise = scale.ValueAt(ends[1].second) - scale.ValueAt(ends[0].second);
      const double run = scale.StationAt(ends[1].first) - scale.StationAt(ends[0].first);
      EXPECT_NEAR(rise / run, expectedGrades[k], 1e-3 * (1 + std::fabs(expectedGrades[k])));
    }
    // The exaggeration stated is the drawing's, a whole ratio from 1 to 100.
    const double exaggeration = scale.pixelsPerFootVertical / scale.pixelsPerFoot;
    EXPECT_GE(exaggeration, 1.0 - 1e-12);
    EXPECT_LE(exaggeration, 100.0 + 1e-9);
    EXPECT_NEAR(exaggeration, std::round(exaggeration), 1e-9 * exaggeration);
    std::ostringstream stated;
    stated << "Vertical exaggeration " << std::round(exaggeration) << ":1";
    EXPECT_NE(SvgTexts(svg).find(stated.str()), std::string::npos) << stated.str() << SvgTexts(svg);
  }
}

TEST(ProfileSvgTest, LabelsGradesGridAndGradeConstants) {
  const Args curve = {"vertical", "--pvc", "10+00",   "--elevation", "100",  "--g1",       "2",  "--g2", "-1",
                      "--length", "400",   "--constant", "0.5",      "--constant", "-1", "--format", "svg"};
  const std::vector<SvgElement> svg = ParseSvg(Output(curve));
  const std::string text = SvgTexts(svg);
  for (const char* label : {"\n+2.0000%\n", "\n-1.0000%\n", "\nPVC 10+00.00\n", "\nEL 100.00\n", "\nPVI 12+00.00\n",
                            "\nEL 104.00\n", "\nPVT 14+00.00\n", "\nHigh point 12+66.67\n", "\nEL 102.67\n",
                            "\nVertical curve\n", "L = 400.0000 ft", "M = 1.5000 ft", "#1 +0.5000 ft", "#2 -1.0000 ft",
                            "Grade constant #2 -1.0000 ft", "\nStation\n", "\nElevation, ft\n"})
    EXPECT_NE(text.find(label), std::string::npos) << label << text;
  // Each grade-constant line is its constant above or below the parabola.
  const ChartScale scale = ScaleOf(svg, "elevation");
  const Parabola p{1000, 100, 0.02, -0.01, 400};
  const std::vector<SvgElement> constants = Lines(svg, "stroke", "#3060a0");
  ASSERT_EQ(constants.size(), 2u);
  const double added[] = {0.5, -1.0};
  for (int k = 0; k < 2; ++k)
    for (const auto& [x, y] : Points(constants[k])) EXPECT_NEAR(scale.ValueAt(y), p.At(scale.StationAt(x)) + added[k], 1e-3);
  // Station grid labels are full stations or their even parts, in order.
  std::vector<double> gridStations;
  const SvgElement* grid = FindSvgId(svg, "grid");
  ASSERT_NE(grid, nullptr);
  for (const SvgElement& e : svg)
    if (e.name == "text" && e.text.find('+') != std::string::npos && e.text.find(' ') == std::string::npos &&
        e.text.find('%') == std::string::npos)
      gridStations.push_back(std::stod(e.text.substr(0, e.text.find('+'))) * 100 +
                             std::stod(e.text.substr(e.text.find('+') + 1)));
  ASSERT_GE(gridStations.size(), 5u);
  for (std::size_t k = 1; k < gridStations.size(); ++k) EXPECT_GT(gridStations[k], gridStations[k - 1]);
}

// Station labels under the grid never repeat and never touch, however long
// the stations or short the curve.
TEST(ProfileSvgTest, StationLabelsAreDistinctAndApart) {
  const Args drawings[] = {
      {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length", "400"},
      {"vertical", "--pvc", "99999999+00", "--elevation", "999999999", "--g1", "0.001", "--g2", "-0.001", "--length",
       "0.01"},
      {"vertical", "--pvc", "123456+78.9", "--elevation", "5", "--g1", "1", "--g2", "-1", "--length", "30"},
      {"transition", "--begin", "99999999+00", "--begin-offset", "0", "--end", "99999999+99.99", "--end-offset", "10"},
  };
  for (const Args& drawing : drawings) {
    SCOPED_TRACE(drawing[2]);
    const std::vector<SvgElement> svg = ParseSvg(Output(With(drawing, {"--format", "svg"})));
    std::vector<std::pair<double, std::string>> labels;
    for (const SvgElement& e : svg)
      if (e.name == "text" && e.attributes.count("y") && e.attributes.at("y") == "574")
        labels.push_back({SvgAttribute(e, "x"), e.text});
    ASSERT_GE(labels.size(), 2u);
    for (std::size_t k = 1; k < labels.size(); ++k) {
      EXPECT_NE(labels[k].second, labels[k - 1].second);
      // About 5 page units a character at this size.
      EXPECT_GT(labels[k].first - labels[k - 1].first,
                2.5 * (double)(labels[k].second.size() + labels[k - 1].second.size()))
          << labels[k - 1].second << " " << labels[k].second;
    }
  }
}

TEST(TransitionSvgTest, TheOffsetLineAndEveryStakedStation) {
  const Args transition = {"transition", "--begin",  "10+00", "--begin-offset", "12", "--end", "12+00",
                           "--end-offset", "24", "--increment", "50", "--station", "11+12.5"};
  const nlohmann::json table = nlohmann::json::parse(Output(With(transition, {"--format", "json"})))["tables"]["table"];
  const std::vector<SvgElement> svg = ParseSvg(Output(With(transition, {"--format", "svg"})));
  const ChartScale scale = ScaleOf(svg, "offset");
  const auto drawn = DrawnKeyPoints(svg, "offset");
  ASSERT_TRUE(drawn.count("BEGIN"));
  ASSERT_TRUE(drawn.count("END"));
  EXPECT_NEAR(drawn.at("BEGIN").x, scale.X(1000), drawnTolerance);
  EXPECT_NEAR(drawn.at("BEGIN").y, scale.Y(12), drawnTolerance);
  EXPECT_NEAR(drawn.at("END").x, scale.X(1200), drawnTolerance);
  EXPECT_NEAR(drawn.at("END").y, scale.Y(24), drawnTolerance);
  // A dot at each station of the table, at the table's offset, which is the
  // straight line's: 12 + 0.06 ft per foot.
  std::vector<std::pair<double, double>> dots;
  bool inStations = false;
  for (const SvgElement& e : svg) {
    if (e.attributes.count("id")) inStations = e.attributes.at("id") == "stations";
    if (inStations && e.name == "circle") dots.push_back({SvgAttribute(e, "cx"), SvgAttribute(e, "cy")});
  }
  ASSERT_EQ(dots.size(), table.size());
  for (std::size_t k = 0; k < table.size(); ++k) {
    const double station = table[k]["station"], offset = table[k]["offset"];
    EXPECT_NEAR(offset, 12 + 0.06 * (station - 1000), 1e-9);
    EXPECT_NEAR(dots[k].first, scale.X(station), drawnTolerance);
    EXPECT_NEAR(dots[k].second, scale.Y(offset), drawnTolerance);
  }
  const std::string text = SvgTexts(svg);
  for (const char* label : {"\n11+12.50  18.7500\n", "\n10+50.00  15.0000\n", "\nBEGIN 10+00.00\n", "\nOFFSET 12.00\n",
                            "\nEND 12+00.00\n", "\nOFFSET 24.00\n", "Beginning offset = 12.0000 ft", "\nOffset, ft\n"})
    EXPECT_NE(text.find(label), std::string::npos) << label << text;
}

TEST(StationChartSvgTest, EveryDrawingIsSelfContainedFiniteAndRenders) {
  const Args drawings[] = {
      {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length", "400",
       "--constant", "0.25"},
      // Level: nothing to exaggerate but a flat line.
      {"vertical", "--pvi", "5+00", "--elevation", "20", "--g1", "0", "--g2", "0", "--length", "100"},
      {"vertical", "--pvc", "99999999+00", "--elevation", "999999999", "--g1", "0.001", "--g2", "-0.001",
       "--length", "0.01"},
      {"vertical", "--pvc", "1+00", "--elevation", "1000000000", "--g1", "-900", "--g2", "900", "--length", "1000000", "--increment", "100000"},
      {"vertical", "--pvc", "0", "--elevation", "10", "--g1", "2", "--g2", "-3", "--point", "1+00,10.5"},
      {"transition", "--begin", "0", "--begin-offset", "0", "--end", "0+01", "--end-offset", "6", "--increment",
       "0.01"},
      {"transition", "--begin", "10+00", "--begin-offset", "5", "--end", "20+00", "--end-offset", "5"},
      {"transition", "--begin", "99999999+00", "--begin-offset", "0", "--end", "99999999+99.99", "--end-offset",
       "1000000"},
  };
  for (const Args& drawing : drawings) {
    SCOPED_TRACE(drawing[0] + " " + drawing[2] + " " + drawing[4]);
    const std::string svg = Output(With(drawing, {"--format", "svg"}));
    ExpectSelfContainedAndFinite(svg);
    const std::string png = RenderedPng(svg);
    EXPECT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  }
}

TEST(StationChartSvgTest, ADrawingShowsNoTables) {
  const struct {
    Args args;
    const char* message;
  } faults[] = {
      {{"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length", "400", "--format",
        "svg", "--show", "report"},
       "--show 'report': --format svg draws the profile, it shows no tables"},
      {{"transition", "--begin", "10+00", "--begin-offset", "12", "--end", "12+00", "--end-offset", "24", "--format",
        "svg", "--show", "table"},
       "--show 'table': --format svg draws the offset line, it shows no tables"},
  };
  for (const auto& fault : faults) ExpectRefused(RunCurvecalc(fault.args), fault.args[0], 2, fault.message);
  // Faults of the curve answer as for any format.
  const CommandLineRun refused = RunCurvecalc({"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2",
                                               "2", "--point", "11+00,90", "--format", "svg"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
}

TEST(StationChartSvgTest, GridStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    long double least, step;
  } steps[] = {{1, 1}, {1.01L, 2}, {2, 2}, {3, 5}, {5.5L, 10}, {0.03L, 0.05L}, {42, 50}, {0, 1}, {-3, 1}, {1e15L, 1e15L}};
  for (const auto& s : steps) EXPECT_NEAR((double)GridStep(s.least), (double)s.step, 1e-9 * (double)s.step);
}

}  // namespace
