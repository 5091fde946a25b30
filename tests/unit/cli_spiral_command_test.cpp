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

constexpr double Pi = 3.14159265358979323846;

// A point of the clothoid at distance l from its origin, by Simpson's rule
// over the direction angle s^2 / 2 R Ls along the arc.
struct Point {
  double x, y;
};
Point Clothoid(double l, double radius, double spiralLength) {
  const int steps = 4000;
  const double h = l / steps;
  double x = 0.0, y = 0.0;
  for (int i = 0; i <= steps; ++i) {
    const double s = i * h;
    const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double angle = s * s / (2.0 * radius * spiralLength);
    x += weight * std::cos(angle);
    y += weight * std::sin(angle);
  }
  return {x * h / 3.0, y * h / 3.0};
}

// PI 50+00, delta 30, D 5, Ls 200: the curve worked out from its definition.
struct Expected {
  double radius, thetaSpiral, x, y, p, k, ts, sc, cs, st, longTangent, shortTangent, chord;
};
Expected Example() {
  Expected e{};
  const double pi = 5000.0, delta = 30.0, degree = 5.0, ls = 200.0;
  e.radius = 18000.0 / (Pi * degree);
  e.thetaSpiral = ls / (2.0 * e.radius);  // radians
  const Point sc = Clothoid(ls, e.radius, ls);
  e.x = sc.x;
  e.y = sc.y;
  e.p = e.y - e.radius * (1.0 - std::cos(e.thetaSpiral));
  e.k = e.x - e.radius * std::sin(e.thetaSpiral);
  e.ts = pi - ((e.radius + e.p) * std::tan(delta / 2.0 * Pi / 180.0) + e.k);
  e.sc = e.ts + ls;
  e.cs = e.sc + e.radius * (delta * Pi / 180.0 - 2.0 * e.thetaSpiral);
  e.st = e.cs + ls;
  e.longTangent = e.x - e.y / std::tan(e.thetaSpiral);
  e.shortTangent = e.y / std::sin(e.thetaSpiral);
  e.chord = std::hypot(e.x, e.y);
  return e;
}

const std::vector<std::string> example = {"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5",
                                          "--spiral-length", "200"};

std::vector<std::string> SpiralWith(std::vector<std::string> extra, std::vector<std::string> base = example) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

TEST(CliSpiralCommand, ElementsAndKeyStationsInJson) {
  const Expected e = Example();
  // The same curve however its values are written.
  for (const auto& args : {SpiralWith({"--format", "json"}),
                           SpiralWith({"--format", "json"}, {"spiral", "--pi", "50", "--delta", "30:00:00", "--degree",
                                                       "5d", "--spiral-length", "200.0"})}) {
    const CommandLineRun r = RunCommand(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    const nlohmann::json& el = j["elements"];
    EXPECT_NEAR(el["radius"].get<double>(), e.radius, 1e-9);
    EXPECT_NEAR(el["theta_spiral"]["decimal_degrees"].get<double>(), 5.0, 1e-12);
    EXPECT_EQ(el["theta_spiral"]["degrees"].get<double>(), 5.0);
    EXPECT_NEAR(el["delta_circle"]["decimal_degrees"].get<double>(), 20.0, 1e-12);
    EXPECT_NEAR(el["spiral_x"].get<double>(), e.x, 1e-7);
    EXPECT_NEAR(el["spiral_y"].get<double>(), e.y, 1e-7);
    EXPECT_NEAR(el["spiral_p"].get<double>(), e.p, 1e-7);
    EXPECT_NEAR(el["spiral_k"].get<double>(), e.k, 1e-7);
    EXPECT_NEAR(el["long_tangent"].get<double>(), e.longTangent, 1e-6);
    EXPECT_NEAR(el["short_tangent"].get<double>(), e.shortTangent, 1e-6);
    EXPECT_NEAR(el["spiral_chord"].get<double>(), e.chord, 1e-7);
    const nlohmann::json& st = j["stations"];
    EXPECT_NEAR(st["ts"]["station"].get<double>(), e.ts, 1e-7);
    EXPECT_NEAR(st["sc"]["station"].get<double>(), e.sc, 1e-7);
    EXPECT_NEAR(st["cs"]["station"].get<double>(), e.cs, 1e-7);
    EXPECT_NEAR(st["st"]["station"].get<double>(), e.st, 1e-7);
    EXPECT_EQ(st["ts"]["station_text"], "45+92.59");
    EXPECT_EQ(j["inputs"]["increment"]["value"].get<double>(), 50.0);
    EXPECT_TRUE(j["inputs"]["increment"]["given"].is_null());
    EXPECT_EQ(j["tables"]["entering"].size(), 6u);
    EXPECT_EQ(j["tables"]["leaving"].size(), 6u);
  }
}

// Every row is the clothoid's point at its distance from the TS (entering)
// or the ST (leaving), its deflection atan(y / x) and chord from the origin.
TEST(CliSpiralCommand, CsvRowsAreClothoidPoints) {
  const Expected e = Example();
  const struct {
    std::vector<std::string> args;
    bool leaving;
    std::vector<double> stations;
  } cases[] = {
      {SpiralWith({"--format", "csv", "--show", "entering"}), false, {e.ts, 4600, 4650, 4700, 4750, e.sc}},
      {SpiralWith({"--format", "csv", "--show", "entering", "--increment", "100"}), false, {e.ts, 4600, 4700, e.sc}},
      {SpiralWith({"--format", "csv", "--show", "leaving"}), true, {e.st, 5350, 5300, 5250, 5200, e.cs}},
      {SpiralWith({"--format", "csv", "--show", "leaving", "--increment", "0"}), true, {e.st, e.cs}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CommandLineRun r = RunCommand(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = SplitLines(r.out, "\r\n");
    EXPECT_EQ(lines[0],
              "station,station_text,distance_along_spiral,deflection,deflection_degrees,deflection_minutes,"
              "deflection_seconds,total_chord,chord,tangent_offset_x,tangent_offset_y");
    ASSERT_EQ(lines.size(), c.stations.size() + 1);
    Point previous{0.0, 0.0};
    for (std::size_t i = 0; i < c.stations.size(); ++i) {
      const std::vector<std::string> f = SplitLines(lines[i + 1], ",");
      ASSERT_EQ(f.size(), 11u);
      const double l = c.leaving ? e.st - c.stations[i] : c.stations[i] - e.ts;
      const Point p = Clothoid(l, e.radius, 200.0);
      EXPECT_NEAR(std::stod(f[0]), c.stations[i], 1e-7);
      EXPECT_NEAR(std::stod(f[2]), l, 1e-7);
      EXPECT_NEAR(std::stod(f[3]), l > 0 ? std::atan(p.y / p.x) * 180.0 / Pi : 0.0, 1e-8);
      EXPECT_NEAR(std::stod(f[7]), std::hypot(p.x, p.y), 1e-7);
      EXPECT_NEAR(std::stod(f[8]), std::hypot(p.x - previous.x, p.y - previous.y), 1e-6);
      EXPECT_NEAR(std::stod(f[9]), p.x, 1e-7);
      EXPECT_NEAR(std::stod(f[10]), p.y, 1e-7);
      previous = p;
    }
  }
  const CommandLineRun report = RunCommand(SpiralWith({"--format", "csv", "--show", "report"}));
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.out.rfind("name,value\r\npi_station,5000\r\n", 0), 0u) << report.out;
}

TEST(CliSpiralCommand, TextIsTheReportAndBothTablesAsPrinted) {
  const CommandLineRun r = RunCommand(example);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find_first_of("\r\f"), std::string::npos);
  const std::vector<std::string> lines = SplitLines(r.out, "\n");
  // Sixteen report lines and the empty one its form feed leaves, then for
  // each spiral the line naming it, a heading and six rows.
  ASSERT_EQ(lines.size(), 17u + 8u + 8u);
  EXPECT_EQ(lines[2], "  delta:          30 deg  0 min 0.00 sec                        ");
  EXPECT_EQ(lines[7], "  TS:              45+92.59 Tangent Spiral                       ");
  EXPECT_EQ(lines[16], "");
  const std::string heading = "  Station      Deflection      L. Chord    S. Chord     Tangent      Offset  ";
  EXPECT_EQ(lines[17], "****Entering Spiral, TS to SC****");
  EXPECT_EQ(lines[18], heading);
  EXPECT_EQ(lines[24], "  47+92.59    1   39  59.61    199.9323     42.5867    199.8477      5.8146  ");
  EXPECT_EQ(lines[25], "****Leaving Spiral, ST to CS****");
  EXPECT_EQ(lines[26], heading);
  EXPECT_EQ(lines[27].substr(0, 12), "  53+92.59  ");
  EXPECT_EQ(lines[32].substr(0, 12), "  51+92.59  ");

  // Alone, a table is as printed, with no line naming it.
  const CommandLineRun leaving = RunCommand(SpiralWith({"--show", "leaving"}));
  ASSERT_EQ(leaving.status, 0);
  EXPECT_EQ(leaving.out, r.out.substr(r.out.find(heading + "\n  53+92.59")));
}

TEST(CliSpiralCommand, RefusalsAndUsageFaults) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;  // the first line of standard error; empty: not checked
  } cases[] = {
      // Spirals turning 10 degrees each against a delta of 9.
      {{"spiral", "--pi", "50+00", "--delta", "9", "--degree", "5", "--spiral-length", "200"}, 1,
       "curvecalc: spiral: Error in Data"},
      {SpiralWith({"--increment", "0.001"}), 1,
       "curvecalc: spiral: OverFlow of Stations! Pick Another Increment! (more than 100000 increments of 0.001 ft from "
       "45+92.59 to 47+92.59)"},
      {{"spiral", "--pi", "0", "--delta", "30", "--degree", "5", "--spiral-length", "200"}, 1,
       "curvecalc: spiral: --pi 0: PI Station cannot be zero!"},
      {{"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "0"}, 1,
       "curvecalc: spiral: --spiral-length 0: Length of Spiral cannot be zero!"},
      {{"spiral", "--pi", "50+00", "--delta", "30", "--degree", "0", "--spiral-length", "200"}, 1,
       "curvecalc: spiral: --degree 0: Degree of Curve cannot be zero!"},
      {{"spiral", "--pi", "50+00", "--delta", "190", "--degree", "5", "--spiral-length", "200"}, 1,
       "curvecalc: spiral: --delta 190: The Delta Angle cannot be greater than or equal to 180 degrees!"},
      {{"spiral", "--pi", "50+00", "--delta", "30d75m", "--degree", "5", "--spiral-length", "200"}, 2, ""},
      {{"spiral", "--delta", "30", "--degree", "5", "--spiral-length", "200"}, 2, ""},
      {SpiralWith({"--pi", "60+00"}), 2, ""},
      {SpiralWith({"--increment", "-5"}), 2, ""},
      {SpiralWith({"--increment", "ten"}), 2, ""},
      {SpiralWith({"--radius", "100"}), 2, ""},
      {SpiralWith({"--format", "csv", "--show", "entering,leaving"}), 2, ""},
      {SpiralWith({"--show", "deflections"}), 2, ""},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    const CommandLineRun r = RunCommand(c.args);
    ExpectRefused(r, "spiral", c.status, c.message);
    if (!c.message.empty()) {
      EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
    }
  }
}

}  // namespace
