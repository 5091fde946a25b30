#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"

// The command line keeps its stations in lists of its own: a stretch is
// staked in far more increments than the full-screen program's list holds.
namespace {

// Increments that are binary fractions: every full station is a whole
// multiple held exactly, so the rows can be checked for equality.
const std::string OneOver128 = "0.0078125";
const std::string OneOver256 = "0.00390625";

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream row(line);
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  return cells;
}

// The "station" column of a CSV table, one list per value of its "arc"
// column (one list when it has none).
std::vector<std::vector<double>> StationColumns(const std::string& csv) {
  const std::vector<std::string> lines = SplitLines(csv, "\r\n");
  std::vector<std::vector<double>> stretches;
  if (lines.empty()) return stretches;
  const std::vector<std::string> header = Cells(lines[0]);
  int station = -1, arc = -1;
  for (int i = 0; i < (int)header.size(); ++i) {
    if (header[(std::size_t)i] == "station" && station < 0) station = i;
    if (header[(std::size_t)i] == "arc") arc = i;
  }
  if (station < 0) return stretches;
  std::map<std::string, std::size_t> arcs;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> cells = Cells(lines[k]);
    const std::string key = arc < 0 ? "" : cells.at((std::size_t)arc);
    if (!arcs.count(key)) {
      arcs[key] = stretches.size();
      stretches.emplace_back();
    }
    stretches[arcs[key]].push_back(std::stod(cells.at((std::size_t)station)));
  }
  return stretches;
}

struct Stretch {
  double first, last;
  double tolerance = 1e-6;
};

// The ends, and between them every whole multiple of the increment, each
// once and in order; an end within half a hundredth of a foot of a full
// station stands in its place.
void ExpectStakedAtEveryIncrement(const std::vector<double>& stations, const Stretch& stretch, double increment) {
  ASSERT_GT(stations.size(), 30000u);  // thirty times the screen's list
  EXPECT_NEAR(stations.front(), stretch.first, stretch.tolerance);
  EXPECT_NEAR(stations.back(), stretch.last, stretch.tolerance);
  const double firstFull = stations[1];
  EXPECT_EQ(std::fmod(firstFull, increment), 0.0) << firstFull;
  EXPECT_GT(firstFull, stations.front());
  EXPECT_LE(firstFull - stations.front(), increment + 0.005);
  EXPECT_LE(stations.back() - stations[stations.size() - 2], increment + 0.005);
  std::size_t off = 0;
  for (std::size_t i = 1; i + 1 < stations.size(); ++i)
    if (stations[i] != firstFull + (double)(i - 1) * increment) ++off;
  EXPECT_EQ(off, 0u) << "stations off the increment";
}

TEST(CommandLineStationLimit, TensOfThousandsOfIncrementsAreStakedOnEveryCommand) {
  const double pi = M_PI;
  const double arc1 = 1000.0 * 20.0 * pi / 180.0, arc2 = 500.0 * 30.0 * pi / 180.0;
  const struct {
    std::string command;
    std::string increment;
    std::vector<Stretch> stretches;
    std::string show;
  } cases[] = {
      {"horizontal --radius 1000 --length 500 --pc 10+00", OneOver128, {{1000.0, 1500.0}}, "deflections"},
      {"compound --radius 1000 --delta 20 --radius 500 --delta 30 --pc 10+00", OneOver128,
       {{1000.0, 1000.0 + arc1}, {1000.0 + arc1, 1000.0 + arc1 + arc2}}, "stations"},
      // The TS and SC as the report gives them, to the hundredth.
      {"spiral --pi 50+00 --delta 30 --degree 5 --spiral-length 200", OneOver256, {{4592.59, 4792.59, 0.005}},
       "entering"},
      {"vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -2 --length 500", OneOver128, {{1000.0, 1500.0}},
       "elevations"},
      {"transition --begin 10+00 --begin-offset 12 --end 15+00 --end-offset 24", OneOver128, {{1000.0, 1500.0}},
       "table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> args = Words(c.command);
    args.insert(args.end(), {"--increment", c.increment, "--format", "csv", "--show", c.show});
    const CommandLineRun run = RunCurvecalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::vector<double>> staked = StationColumns(run.out);
    ASSERT_EQ(staked.size(), c.stretches.size());
    for (std::size_t k = 0; k < staked.size(); ++k)
      ExpectStakedAtEveryIncrement(staked[k], c.stretches[k], std::stod(c.increment));
  }
}

// The counts of the report are those of the tables, far past what a 16-bit
// count holds.
TEST(CommandLineStationLimit, ReportsCountEveryStation) {
  const struct {
    std::string command;
    std::vector<std::string> count;  // the JSON path of the count
    int stations;
  } cases[] = {
      // 64000 increments from 10+00 to 15+00: the PT takes the last full station's place.
      {"horizontal --radius 1000 --length 500 --pc 10+00", {"elements", "station_count"}, 64001},
      {"vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -2 --length 500", {"elements", "station_count"}, 64001},
      {"transition --begin 10+00 --begin-offset 12 --end 15+00 --end-offset 24", {"elements", "station_count"}, 64001},
      // A typed station finds room in a list this long.
      {"horizontal --radius 1000 --length 500 --pc 10+00 --station 12+00.001", {"elements", "station_count"}, 64002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> args = Words(c.command);
    args.insert(args.end(), {"--increment", OneOver128, "--format", "json"});
    const CommandLineRun run = RunCurvecalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json value = nlohmann::json::parse(run.out);
    for (const std::string& key : c.count) value = value.at(key);
    EXPECT_EQ(value.get<int>(), c.stations);
  }
}

// One increment past the bound is refused with the screen's message, the
// bound and the stretch.
TEST(CommandLineStationLimit, PastTheBoundIsRefusedNamingTheLimitAndTheStretch) {
  const std::string tail = " (more than 100000 increments of 0.00499 ft from 10+00.00 to 15+00.00)";
  const struct {
    std::string command;
    std::string message;
  } cases[] = {
      {"horizontal --radius 1000 --length 500 --pc 10+00",
       "curvecalc: horizontal: OverFlow of Stations! Pick Another Increment!" + tail},
      {"vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -2 --length 500",
       "curvecalc: vertical: OverFlow of Stations! Pick Another Increment!" + tail},
      {"transition --begin 10+00 --begin-offset 12 --end 15+00 --end-offset 24",
       "curvecalc: transition: OverFlow of Stations! Pick Another Increment!" + tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> args = Words(c.command);
    args.insert(args.end(), {"--increment", "0.00499"});
    const CommandLineRun run = RunCurvecalc(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
  }
  // The spiral's circular arc is staked only for its coordinates: a long arc
  // fits the spirals' stretches yet not the bound.
  const CommandLineRun arc = RunCurvecalc(
      Words("spiral --pi 100+00 --delta 90 --degree 1 --spiral-length 100 --increment 0.01 --north 0 --east 0 "
            "--azimuth 0 --turn right --show coordinates --format csv"));
  EXPECT_EQ(arc.status, 1);
  EXPECT_EQ(arc.out, "");
  EXPECT_NE(arc.err.find("OverFlow of Stations! Pick Another Increment! (more than 100000 increments of 0.01 ft from "),
            std::string::npos)
      << arc.err;
  const CommandLineRun report = RunCurvecalc(
      Words("spiral --pi 100+00 --delta 90 --degree 1 --spiral-length 100 --increment 0.01 --show report"));
  EXPECT_EQ(report.status, 0) << report.err;
  // Exactly at the bound is staked.
  const CommandLineRun atBound =
      RunCurvecalc(Words("horizontal --radius 1000 --length 500 --pc 10+00 --increment 0.005 --show report"));
  EXPECT_EQ(atBound.status, 0) << atBound.err;
}

}  // namespace
