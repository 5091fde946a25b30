#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "drawing/drawing_basics.h"
#include "drawing/drawing_page.h"
#include "support/command_line_run.h"
#include "support/svg_reader.h"

// Every command's tables, coordinates and drawings outside feet: lengths to
// a millimetre in metres, in columns that stay aligned, stations in km+m,
// the unit named on every drawing and its scales in the unit's series.
namespace {




const std::regex metricStationRow(R"(^\s*-?\d+\+\d{3}\.\d{3}\b.*)");

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (char ch : line) {
    if (std::isspace((unsigned char)ch) || ch == '[' || ch == ']') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += ch;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

bool IsWhole(const std::string& token) {
  return !token.empty() && token.find_first_not_of("-0123456789") == std::string::npos;
}

// The rows of a table that start with a station, a block of them each: every
// number after the station has three places but an angle's seconds (two,
// after whole degrees and minutes), and the points of every column stand
// one above the other.
void ExpectMetricRows(const std::string& text) {
  std::vector<std::vector<std::string>> blocks(1);
  for (const std::string& line : SplitLines(text, "\n")) {
    if (std::regex_match(line, metricStationRow)) blocks.back().push_back(line);
    else if (!blocks.back().empty()) blocks.emplace_back();
  }
  int rows = 0;
  for (const std::vector<std::string>& block : blocks) {
    std::set<std::vector<std::size_t>> points;
    for (const std::string& line : block) {
      ++rows;
      std::vector<std::size_t> at;
      for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] == '.') at.push_back(k);
      points.insert(at);
      const std::vector<std::string> tokens = Tokens(line);
      for (std::size_t k = 1; k < tokens.size(); ++k) {
        const std::size_t point = tokens[k].find('.');
        if (point == std::string::npos) continue;
        const std::size_t places = tokens[k].size() - point - 1;
        const bool seconds = places == 2 && k >= 3 && IsWhole(tokens[k - 1]) && IsWhole(tokens[k - 2]);
        EXPECT_TRUE(places == 3 || seconds) << tokens[k] << " in\n" << line;
      }
    }
    EXPECT_LE(points.size(), 1u) << "columns out of line:\n" << block.front() << "\n" << block.back();
  }
  EXPECT_GT(rows, 2) << text;
}

const Args placed = {"--north", "5000", "--east", "3000", "--azimuth", "45", "--turn", "right"};

TEST(MetricLayouts, EveryTableHasThreePlacesAndStaysAligned) {
  const Args horizontal = {"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200"};
  const Args compound = {"compound", "--radius", "300", "--delta", "10", "--radius", "200", "--delta", "15",
                         "--pc", "0+500"};
  const Args spiral = {"spiral", "--pi", "2+000", "--delta", "30", "--radius", "300", "--spiral-length", "60"};
  const struct {
    Args args;
  } cases[] = {
      {With(horizontal, {"--show", "deflections,chords,tangent-offsets"})},
      {With(horizontal, {"--offset", "5", "--offset", "12.5", "--show", "deflections,chords"})},
      {With(horizontal, {"--offset", "5", "--show", "deflections,chords"})},
      {With(horizontal, With(placed, {"--show", "coordinates", "--from", "5100,3100", "--backsight", "5200,3000"}))},
      {With(horizontal, With(placed, {"--offset", "4", "--show", "coordinates"}))},
      {With(compound, {"--show", "stations"})},
      // Each arc's combined chords on its offset line: the layout that had
      // two places in feet.
      {With(compound, {"--offset", "6", "--show", "stations"})},
      {With(compound, With(placed, {"--show", "coordinates"}))},
      {{"vertical", "--pvc", "1+000", "--elevation", "100", "--g1", "2", "--g2", "-2", "--length", "200",
        "--constant", "0.5", "--constant", "-1.25"}},
      {With(spiral, {"--show", "entering,leaving"})},
      {{"transition", "--begin", "1+000", "--begin-offset", "3", "--end", "1+100", "--end-offset", "6"}},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const std::string& arg : c.args) name += arg + " ";
    SCOPED_TRACE(name);
    ExpectMetricRows(Output(With(c.args, {"--units", "metres"})));
  }
}

TEST(MetricLayouts, CoordinateListInMetres) {
  const Args args = {"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200", "--north", "5000",
                     "--east", "3000", "--azimuth", "45", "--turn", "right", "--show", "coordinates",
                     "--from", "5100,3100"};
  const std::string text = Output(With(args, {"--units", "metres"}));
  EXPECT_NE(text.find("Occupied point  N 5100.000  E 3100.000"), std::string::npos) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n\s+1\+200\.000  PC\s+\d+\.\d{3}\s+\d+\.\d{3})"))) << text;
  EXPECT_EQ(text.find(".0000"), std::string::npos) << text;

  const std::string csv = Output(With(args, {"--units", "metres", "--format", "csv"}));
  EXPECT_EQ(csv.rfind("point,station_m,station_text,line,offset,north,east,", 0), 0u) << csv;
  EXPECT_NE(csv.find(",1+220.000,CL,"), std::string::npos) << csv;
  // JSON keeps one shape: the unit at the top, "station" in every row.
  const std::string json = Output(With(args, {"--units", "metres", "--format", "json"}));
  EXPECT_EQ(json.find("station_m"), std::string::npos);
  // In feet the list as ever: the station column "station".
  Args inFeet = args;
  inFeet[6] = "12+00";
  const std::string feet = Output(With(inFeet, {"--format", "csv"}));
  EXPECT_EQ(feet.rfind("point,station,station_text,", 0), 0u) << feet;
}

// The scale of a ratio from the drawing's own statement: "1:250" is 250.
double Ratio(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(R"(1:(\d+(\.\d+)?))"))) return NAN;
  return std::stod(m[1].str());
}

bool InMetricSeries(double ratio) {
  if (!(ratio > 0.0)) return false;
  const double mantissa = ratio / std::pow(10.0, std::floor(std::log10(ratio) + 1e-12));
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (std::fabs(mantissa - m) < 1e-9) return true;
  return false;
}

TEST(MetricLayouts, DrawingsSayTheirUnit) {
  const struct {
    Args args;
    bool plan;
    std::vector<std::string> has;  // texts on the drawing
  } cases[] = {
      {{"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200"},
       true,
       {"R = 300.000 m", "PC 1+200.000", "1+220", "Offset lines 5.000 m"}},
      {{"compound", "--radius", "300", "--delta", "10", "--radius", "200", "--delta", "15", "--pc", "0+500"},
       true,
       {"R1 = 300.000 m", "PCC 0+552.360", "0+520"}},
      {{"spiral", "--pi", "2+000", "--delta", "30", "--radius", "300", "--spiral-length", "60"},
       true,
       {"Ls = 60.000 m", "R = 300.000 m", "1+900"}},
      {{"vertical", "--pvc", "1+000", "--elevation", "100", "--g1", "2", "--g2", "-2", "--length", "200"},
       false,
       {"Elevation, m", "L = 200.000 m", "PVC 1+000.000", "1+100"}},
      {{"transition", "--begin", "1+000", "--begin-offset", "3", "--end", "1+100", "--end-offset", "6"},
       false,
       {"Offset, m", "Beginning offset = 3.000 m", "1+020"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    Args args = With(c.args, {"--units", "metres", "--format", "svg"});
    if (c.args[0] == "horizontal") args = With(args, {"--offset", "5"});
    const std::string svg = Output(args);
    ExpectSelfContainedAndFinite(svg);
    const std::vector<SvgElement> elements = ParseSvg(svg);
    const std::string texts = SvgTexts(elements);
    for (const std::string& part : c.has) EXPECT_NE(texts.find(part), std::string::npos) << part << texts;
    // Nothing in feet: no engineer's scale, no "ft", no station in hundreds
    // of feet.
    EXPECT_EQ(texts.find(" ft"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("1\" = "), std::string::npos) << texts;
    EXPECT_FALSE(std::regex_search(texts, std::regex(R"(\d\+\d\d(\.\d\d)?(\s|$))"))) << texts;
    if (c.plan) {
      const SvgElement* bar = FindSvgId(elements, "scale-bar");
      ASSERT_NE(bar, nullptr);
      const double ratio = Ratio(texts.substr(texts.find("Scale 1:")));
      EXPECT_TRUE(InMetricSeries(ratio)) << ratio;
      // The page's scale is the stated one: an inch of paper is 0.0254 m.
      const SvgElement* plan = FindSvgId(elements, "plan");
      ASSERT_NE(plan, nullptr);
      EXPECT_NEAR(SvgAttribute(*plan, "data-metres-per-inch"), ratio * 0.0254, 1e-9 * ratio);
      EXPECT_EQ(plan->attributes.at("data-units"), "metres");
      EXPECT_NEAR(SvgAttribute(*plan, "data-px-per-foot") * ratio * 0.0254, 100.0, 1e-9);
      // The bar's last label carries the unit.
      EXPECT_TRUE(std::regex_search(texts, std::regex(R"(\n\d+(\.\d+)? m\n)"))) << texts;
    } else {
      const double horizontal = Ratio(texts.substr(texts.find("Horizontal scale")));
      const double vertical = Ratio(texts.substr(texts.find("Vertical scale")));
      EXPECT_TRUE(InMetricSeries(horizontal)) << horizontal;
      EXPECT_TRUE(InMetricSeries(vertical)) << vertical;
      const double exaggeration = horizontal / vertical;
      EXPECT_NEAR(exaggeration, std::round(exaggeration), 1e-9);
      EXPECT_NE(texts.find("Vertical exaggeration " + std::to_string((int)std::round(exaggeration)) + ":1"),
                std::string::npos)
          << texts;
    }
  }
}

TEST(MetricLayouts, SurveyFeetDrawingsNameTheirUnit) {
  const std::string svg = Output({"horizontal", "--radius", "1000", "--delta", "25", "--pc", "12+00", "--units",
                               "us-feet", "--format", "svg"});
  const std::string texts = SvgTexts(ParseSvg(svg));
  for (const char* part : {"R = 1000.0000 ftUS", "PC 12+00.00", "Scale 1\" = ", " ftUS\n"})
    EXPECT_NE(texts.find(part), std::string::npos) << part << texts;
  EXPECT_EQ(texts.find(" ft\n"), std::string::npos) << texts;
}

TEST(MetricLayouts, ScalesOfEachSeries) {
  const struct {
    long double needed;
    Units units;
    long double scale;
  } cases[] = {
      {35.0L, Units::Feet, 40.0L},
      {0.0254L * 180.0L, Units::Metres, 0.0254L * 200.0L},
      {0.0254L * 201.0L, Units::Metres, 0.0254L * 250.0L},
      {0.0254L * 300.0L, Units::Metres, 0.0254L * 500.0L},
      {0.0254L * 600.0L, Units::Metres, 0.0254L * 1000.0L},
      {0.0254L * 1000.0L, Units::Metres, 0.0254L * 1000.0L},
  };
  for (const auto& c : cases)
    EXPECT_NEAR((double)PlanUnitsPerInch(c.needed, c.units), (double)c.scale, 1e-9 * (double)c.scale) << (double)c.needed;
  EXPECT_EQ(ScaleText(0.0254L * 250.0L, Units::Metres), "1:250");
  EXPECT_EQ(ScaleText(40.0L, Units::UsFeet), "1\" = 40'");
  EXPECT_EQ(ScaleText(40.0L, Units::Feet), "1\" = 40'");
  // A profile at 1:1000 over 1:100 is exaggerated ten times; never by a
  // ratio that is not whole (1:250 over 1:100).
  EXPECT_NEAR((double)ExaggeratedScale(0.0254L * 1000.0L, 0.0254L * 90.0L, 100.0L, Units::Metres), 0.0254 * 100.0,
              1e-12);
  EXPECT_NEAR((double)ExaggeratedScale(0.0254L * 250.0L, 0.0254L * 60.0L, 100.0L, Units::Metres), 0.0254 * 250.0,
              1e-12);
  EXPECT_EQ(FullStations(1200.0, 1330.9, Units::Metres), (std::vector<double>{1200, 1220, 1240, 1260, 1280, 1300, 1320}));
  EXPECT_EQ(TickLabel(1220.0, Units::Metres), "1+220");
  EXPECT_EQ(TickLabel(1220.5, Units::Metres), "1+220.500");
  EXPECT_EQ(LengthText("R", 300.0, Units::Metres), "R = 300.000 m");
}

}  // namespace
