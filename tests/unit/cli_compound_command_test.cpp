#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "support/refusal_check.h"

namespace {

CommandLineRun RunCommand(const std::vector<std::string>& args) { return RunCurvecalc(args); }

std::vector<std::string> Args(std::initializer_list<std::string> head, const std::vector<std::string>& tail = {}) {
  std::vector<std::string> args(head);
  args.insert(args.end(), tail.begin(), tail.end());
  return args;
}

constexpr double Pi = 3.14159265358979323846;
double Rad(double degrees) { return degrees * Pi / 180.0; }

// The curve walked arc by arc from the PC (at the origin, heading along x):
// each arc moves its long chord at the heading of its middle. The PI is where
// the last heading crosses the x axis; PC to PI and PI to PT follow.
struct Walked {
  double pcToPi = 0.0, piToPt = 0.0;
  std::vector<double> arcTangents, arcLengths;
};
Walked Walk(const std::vector<std::pair<double, double>>& arcs) {
  Walked w;
  double x = 0.0, y = 0.0, heading = 0.0;
  for (auto [radius, delta] : arcs) {
    const double d = Rad(delta);
    x += 2.0 * radius * std::sin(d / 2.0) * std::cos(heading + d / 2.0);
    y += 2.0 * radius * std::sin(d / 2.0) * std::sin(heading + d / 2.0);
    heading += d;
    w.arcTangents.push_back(radius * std::tan(d / 2.0));
    w.arcLengths.push_back(radius * d);
  }
  w.piToPt = y / std::sin(heading);
  w.pcToPi = x - w.piToPt * std::cos(heading);
  return w;
}

const std::vector<std::string> twoArcs = {"--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30"};
const std::vector<std::string> threeArcs = {"--radius", "1000", "--delta", "10",  "--radius", "700",
                                            "--delta",  "15",   "--radius", "500", "--delta",  "20"};

TEST(CliCompoundCommand, KeyStationsAndTangentsFromEachKnownStation) {
  const std::vector<std::pair<double, double>> two = {{1000, 20}, {500, 30}};
  const std::vector<std::pair<double, double>> three = {{1000, 10}, {700, 15}, {500, 20}};
  const Walked w2 = Walk(two), w3 = Walk(three);
  const double pc = 1000.0;
  const double pt2 = pc + w2.arcLengths[0] + w2.arcLengths[1];
  const double pt3 = pc + w3.arcLengths[0] + w3.arcLengths[1] + w3.arcLengths[2];
  const struct {
    std::vector<std::string> arcs;
    std::string known, station;
    const Walked* walked;
    double pt;
  } cases[] = {
      {twoArcs, "--pc", "10+00", &w2, pt2},
      {twoArcs, "--pi", std::to_string(pc + w2.pcToPi), &w2, pt2},
      {twoArcs, "--pt", std::to_string(pt2), &w2, pt2},
      {threeArcs, "--pc", "10", &w3, pt3},
      {threeArcs, "--pt", std::to_string(pt3), &w3, pt3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.known + " " + c.station);
    const CommandLineRun r = RunCommand(Args({"compound", c.known, c.station, "--format", "json"}, c.arcs));
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    const Walked& w = *c.walked;
    // std::to_string keeps six decimals of the typed stations.
    const bool threeArcCurve = w.arcLengths.size() == 3;
    EXPECT_NEAR(j["stations"]["pc"]["station"].get<double>(), pc, 1e-5);
    EXPECT_NEAR(j["stations"]["pi"]["station"].get<double>(), pc + w.pcToPi, 1e-5);
    EXPECT_NEAR(j["stations"]["pt"]["station"].get<double>(), c.pt, 1e-5);
    EXPECT_NEAR(j["stations"][threeArcCurve ? "pcc1" : "pcc"]["station"].get<double>(), pc + w.arcLengths[0], 1e-5);
    if (threeArcCurve) {
      EXPECT_NEAR(j["stations"]["pcc2"]["station"].get<double>(), pc + w.arcLengths[0] + w.arcLengths[1], 1e-5);
    }
    EXPECT_NEAR(j["elements"]["tangent_pc_to_pi"].get<double>(), w.pcToPi, 1e-9);
    EXPECT_NEAR(j["elements"]["tangent_pi_to_pt"].get<double>(), w.piToPt, 1e-9);
    const nlohmann::json& arcs = j["elements"]["arcs"];
    ASSERT_EQ(arcs.size(), w.arcLengths.size());
    for (std::size_t i = 0; i < w.arcLengths.size(); ++i) {
      EXPECT_NEAR(arcs[i]["tangent"].get<double>(), w.arcTangents[i], 1e-9);
      EXPECT_NEAR(arcs[i]["length_of_curve"].get<double>(), w.arcLengths[i], 1e-9);
      int rows = 0;
      for (const nlohmann::json& row : j["tables"]["stations"]) rows += row["arc"] == i + 1 ? 1 : 0;
      EXPECT_GT(rows, 0);
    }
  }
}

TEST(CliCompoundCommand, AnglesAsDecimalAndDmsAndStationText) {
  const CommandLineRun r = RunCommand(Args({"compound", "--pc", "10+00", "--format", "json"},
                                          {"--radius", "1000", "--delta", "20d30m15s", "--radius", "500", "--delta",
                                           "30.25"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  const nlohmann::json& arcs = j["elements"]["arcs"];
  const nlohmann::json& d1 = arcs[0]["delta"];
  EXPECT_NEAR(d1["decimal_degrees"].get<double>(), 20.0 + 30.0 / 60.0 + 15.0 / 3600.0, 1e-9);
  EXPECT_EQ(d1["degrees"].get<double>(), 20.0);
  EXPECT_EQ(d1["minutes"].get<double>(), 30.0);
  EXPECT_NEAR(d1["seconds"].get<double>(), 15.0, 1e-6);
  EXPECT_NEAR(arcs[1]["delta"]["decimal_degrees"].get<double>(), 30.25, 1e-9);
  EXPECT_EQ(arcs[1]["delta"]["minutes"].get<double>(), 15.0);
  EXPECT_EQ(j["stations"]["pc"]["station_text"], "10+00.00");
  EXPECT_EQ(j["inputs"]["pc"]["given"], "10+00");
  EXPECT_EQ(j["inputs"]["deltas"][0]["given"], "20d30m15s");
}

TEST(CliCompoundCommand, RefusalsAndUsageFaults) {
  const std::vector<std::string> arc1 = {"--radius", "1000", "--delta", "20"};
  const std::vector<std::string> arc2 = {"--radius", "500", "--delta", "30"};
  auto with = [&](std::vector<std::string> extra, std::vector<std::string> arcs = {}) {
    std::vector<std::string> args = {"compound"};
    if (arcs.empty()) {
      args.insert(args.end(), arc1.begin(), arc1.end());
      args.insert(args.end(), arc2.begin(), arc2.end());
    } else {
      args.insert(args.end(), arcs.begin(), arcs.end());
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;  // the whole first line of standard error
  } cases[] = {
      // The checks of the full-screen program, with its texts.
      {with({"--pc", "0"}, {"--radius", "100", "--delta", "90", "--radius", "100", "--delta", "90"}), 1,
       "curvecalc: compound: Error in Data"},
      {with({"--pc", "0"}, {"--radius", "100", "--delta", "60", "--radius", "100", "--delta", "60", "--radius", "100",
                            "--delta", "70"}),
       1, "curvecalc: compound: Error in Data"},
      {with({"--pi", "1+00"}), 1, "curvecalc: compound: P.C. Station is negative: This is not allowed"},
      {with({"--pt", "3+00"}), 1, "curvecalc: compound: P.C. Station is negative: This is not allowed"},
      // The limit and the arc's stretch are named.
      {with({"--pc", "10+00", "--increment", "0.003"}), 1,
       "curvecalc: compound: OverFlow of Stations! Pick Another Increment! (more than 100000 increments of 0.003 ft "
       "from 10+00.00 to 13+49.07)"},
      {with({"--pc", "10+00", "--increment", "100", "--increment", "0.002"}), 1,
       "curvecalc: compound: OverFlow of Stations! Pick Another Increment! (more than 100000 increments of 0.002 ft "
       "from 13+49.07 to 16+10.87)"},
      {with({"--pc", "10+00", "--offset", "600"}), 1, "curvecalc: compound: Offset is larger than radius!"},
      {with({"--pc", "10+00", "--station", "30+00"}), 1,
       "curvecalc: compound: --station 30+00.00: Station is not between PC & PT"},
      {with({"--pc", "10+00"}, {"--radius", "0", "--delta", "20", "--radius", "500", "--delta", "30"}), 1,
       "curvecalc: compound: --radius 0: Radius cannot be zero!"},
      {with({"--pc", "10+00"}, {"--radius", "1000", "--delta", "0", "--radius", "500", "--delta", "30"}), 1,
       "curvecalc: compound: --delta 0: Delta Angle cannot be zero!"},
      {with({"--pc", "10+00"}, {"--radius", "1000", "--delta", "180", "--radius", "500", "--delta", "30"}), 1,
       "curvecalc: compound: --delta 180: The Delta Angle cannot be greater than or equal to 180 degrees!"},
      // Usage faults name the option.
      {with({"--pc", "10+00"}, arc1), 2,
       "curvecalc: compound: give --radius and --delta two or three times each, paired in order from the PC; 1 "
       "radii and 1 deltas given"},
      {with({"--pc", "10+00", "--radius", "300"}), 2,
       "curvecalc: compound: give --radius and --delta two or three times each, paired in order from the PC; 3 "
       "radii and 2 deltas given"},
      {with({}), 2, "curvecalc: compound: give the station of the PC, the PI or the PT: --pc, --pi or --pt"},
      {with({"--pc", "10+00", "--pi", "12+00"}), 2, "curvecalc: compound: give one of --pc, --pi, --pt, not --pc and --pi"},
      {with({"--pc", "10+00", "--pc", "11+00"}), 2, ""},
      {with({"--pc", "10+00", "--offset", "1", "--offset", "2", "--offset", "3"}), 2,
       "curvecalc: compound: --offset is given once for every arc or once per arc (2 arcs); 3 given"},
      {with({"--pc", "10+00"}, {"--radius", "abc", "--delta", "20", "--radius", "500", "--delta", "30"}), 2, ""},
      {with({"--pc", "10+00"}, {"--radius", "1000", "--delta", "-20", "--radius", "500", "--delta", "30"}), 2, ""},
      {with({"--pc", "10+00", "--show", "chords"}), 2, ""},
      {with({"--pc", "10+00", "--format", "csv", "--show", "report,stations"}), 2, ""},
      {with({"--pc", "10+00", "--format", "xml"}), 2, ""},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    const CommandLineRun r = RunCommand(c.args);
    ExpectRefused(r, "compound", c.status, c.message);
    if (!c.message.empty()) {
      EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
    }
  }
}

// Empty fields kept, the last one too.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char ch : line) {
    if (ch == ',') fields.emplace_back();
    else fields.back() += ch;
  }
  return fields;
}

// The deflection of a station on an arc is half the central angle from the
// arc's first station: l / 2R radians.
TEST(CliCompoundCommand, CsvHasEveryArcsRowsWithTheirDeflections) {
  const CommandLineRun r = RunCommand(Args({"compound", "--pc", "10+00", "--format", "csv", "--show", "stations",
                                           "--station", "14+10",
                                          "--offset", "0", "--offset", "10"},
                                         twoArcs));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = SplitLines(r.out, "\r\n");
  const std::vector<std::string> header = Fields(lines[0]);
  ASSERT_GE(header.size(), 5u);
  EXPECT_EQ(header[0], "arc");
  EXPECT_EQ(header[1], "station");
  EXPECT_EQ(header[2], "station_text");
  EXPECT_EQ(header[3], "deflection");
  const double pcc = 1000.0 + 1000.0 * Rad(20);
  const double pt = pcc + 500.0 * Rad(30);
  // Arc one: 10+00, 11+00, 12+00, 13+00, PCC; arc two: PCC, 14+00, 14+10, 15+00, 16+00, PT.
  const struct {
    std::string arc, text;
    double station, first, radius;
  } rows[] = {
      {"1", "10+00.00", 1000.0, 1000.0, 1000.0}, {"1", "11+00.00", 1100.0, 1000.0, 1000.0},
      {"1", "12+00.00", 1200.0, 1000.0, 1000.0}, {"1", "13+00.00", 1300.0, 1000.0, 1000.0},
      {"1", "13+49.07", pcc, 1000.0, 1000.0},    {"2", "13+49.07", pcc, pcc, 500.0},
      {"2", "14+00.00", 1400.0, pcc, 500.0},     {"2", "14+10.00", 1410.0, pcc, 500.0},
      {"2", "15+00.00", 1500.0, pcc, 500.0},     {"2", "16+00.00", 1600.0, pcc, 500.0},
      {"2", "16+10.87", pt, pcc, 500.0},
  };
  ASSERT_EQ(lines.size(), std::size(rows) + 1);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const std::vector<std::string> f = Fields(lines[i + 1]);
    ASSERT_EQ(f.size(), header.size());
    EXPECT_EQ(f[0], rows[i].arc);
    EXPECT_NEAR(std::stod(f[1]), rows[i].station, 1e-9);
    EXPECT_EQ(f[2], rows[i].text);
    EXPECT_NEAR(std::stod(f[3]), (rows[i].station - rows[i].first) / (2.0 * rows[i].radius) * 180.0 / Pi, 1e-9);
  }
  // Only the second arc has an offset: its columns are empty on the first.
  EXPECT_GT(header.size(), 5u);
  EXPECT_EQ(Fields(lines[1]).back(), "");
  EXPECT_NE(Fields(lines.back()).back(), "");

  const CommandLineRun report =
      RunCommand(Args({"compound", "--pc", "10+00", "--format", "csv", "--show", "report"}, twoArcs));
  ASSERT_EQ(report.status, 0) << report.err;
  const std::vector<std::string> named = SplitLines(report.out, "\r\n");
  EXPECT_EQ(named[0], "name,value");
  const Walked w = Walk({{1000, 20}, {500, 30}});
  bool found = false;
  for (const std::string& line : named) {
    const std::vector<std::string> f = Fields(line);
    if (f[0] != "tangent_pc_to_pi") continue;
    found = true;
    EXPECT_NEAR(std::stod(f[1]), w.pcToPi, 1e-9);
  }
  EXPECT_TRUE(found);
}

TEST(CliCompoundCommand, TextIsTheReportThenEachArcUnderItsTitle) {
  const CommandLineRun r = RunCommand(Args({"compound", "--pc", "20+00", "--offset", "5"}, threeArcs));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find_first_of("\r\f"), std::string::npos);
  const std::vector<std::string> lines = SplitLines(r.out, "\n");
  EXPECT_EQ(lines[0], "     Arc One:  Delta 1 =  10 deg  0 min 0.00 sec ");
  EXPECT_EQ(lines[14], "     Tangent from PI to PT =   240.0525                    ");
  std::size_t at = 0;
  for (const char* title : {"****Arc from PC to PCC1****", "****Arc from PCC1 to PCC2****", "****Arc from PCC2 to PT****"}) {
    const std::size_t next = r.out.find(std::string(title) + "\nOffset = 5.0000\n", at);
    ASSERT_NE(next, std::string::npos) << title;
    at = next + 1;
  }
  // Without an offset the title alone (the printer leaves it out too, but
  // then a table would not say which arc it is); --show stations leaves the
  // report out.
  const CommandLineRun plain = RunCommand(Args({"compound", "--pc", "20+00", "--show", "stations"}, threeArcs));
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out.find("Offset ="), std::string::npos);
  EXPECT_EQ(plain.out.find("Arc One"), std::string::npos);
  EXPECT_EQ(plain.out.rfind("****Arc from PC to PCC1****\n     Station  Deg  Min  Sec     CL", 0), 0u)
      << plain.out.substr(0, 80);
}

}  // namespace
