#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "support/refusal_check.h"

namespace {

// Runs `curvecalc transition` with the words of args (split at blanks).
CommandLineRun Transition(const std::string& args) { return RunCurvecalc(Words("transition " + args)); }

// From 12 ft at 10+00 to 24 ft at 12+00.
const std::string reference = "--begin 10+00 --begin-offset 12 --end 12+00 --end-offset 24";

double Offset(double station) { return 12.0 + (station - 1000.0) * (24.0 - 12.0) / 200.0; }

TEST(CliTransitionCommand, TextIsTheTableAsPrinted) {
  const CommandLineRun run = Transition(reference + " --increment 50");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Successive points are sqrt(50² + 3²) = 50.0899 apart, in a straight line.
  EXPECT_EQ(run.out,
            "     Station        Offset      Distance         Total                         \n"
            "    10+00.00       12.0000        0.0000        0.0000    \n"
            "    10+50.00       15.0000       50.0899       50.0899    \n"
            "    11+00.00       18.0000       50.0899      100.1798    \n"
            "    11+50.00       21.0000       50.0899      150.2698    \n"
            "    12+00.00       24.0000       50.0899      200.3597    \n"
            "\n");
}

// The rows' values against the straight line, in CSV and in JSON, with an
// intermediate station and a lead-in and lead-out shorter than the increment.
TEST(CliTransitionCommand, RowsFollowTheStraightLineInCsvAndJson) {
  const double stations[] = {1000.0, 1040.0, 1080.0, 1111.11, 1120.0, 1160.0, 1200.0};
  // Every 40 ft from 0+00.
  const std::string args = reference + " --increment 40 --station 11+11.11";

  const CommandLineRun csv = Transition(args + " --format csv");
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "station,station_text,offset,distance,total_distance\r");
  double previous = stations[0];
  for (double station : stations) {
    ASSERT_TRUE(std::getline(lines, line));
    double values[5] = {};
    std::string text;
    std::istringstream fields(line);
    std::string field;
    for (int k = 0; k < 5 && std::getline(fields, field, ','); ++k) {
      if (k == 1)
        text = field;
      else
        values[k] = std::stod(field);
    }
    EXPECT_DOUBLE_EQ(values[0], station);
    EXPECT_NEAR(values[2], Offset(station), 1e-9);
    EXPECT_NEAR(values[3], std::hypot(station - previous, Offset(station) - Offset(previous)), 1e-9);
    EXPECT_NEAR(values[4], std::hypot(station - 1000.0, Offset(station) - 12.0), 1e-9);
    previous = station;
  }
  EXPECT_FALSE(std::getline(lines, line));

  const CommandLineRun json = Transition(args + " --format json");
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json object = nlohmann::json::parse(json.out);
  EXPECT_EQ(object["command"], "transition");
  EXPECT_EQ(object["inputs"]["begin"]["station_text"], "10+00.00");
  EXPECT_EQ(object["inputs"]["end_offset"]["value"], 24.0);
  EXPECT_EQ(object["inputs"]["increment"]["value"], 40.0);
  EXPECT_EQ(object["inputs"]["stations"][0]["station_text"], "11+11.11");
  EXPECT_EQ(object["elements"]["station_count"], 7);
  EXPECT_EQ(object["stations"]["end"]["offset"], 24.0);
  const nlohmann::json& rows = object["tables"]["table"];
  ASSERT_EQ(rows.size(), std::size(stations));
  EXPECT_EQ(rows[3]["station_text"], "11+11.11");
  EXPECT_NEAR(rows[3]["offset"].get<double>(), Offset(1111.11), 1e-9);
  EXPECT_NEAR(rows[6]["total_distance"].get<double>(), std::hypot(200.0, 12.0), 1e-9);
}

TEST(CliTransitionCommand, AcceptedFormsAndTheDefaultIncrement) {
  const struct {
    std::string args;
    std::size_t rows;
  } cases[] = {
      {"--begin=10 --begin-offset=12 --end=12 --end-offset=24", 3},  // every 100 ft by default
      {"--end-offset 24 --end 12+00 --begin-offset 12 --begin 10+00 --increment 0", 2},  // the two ends
      {reference + " --increment 0.2", 1001},  // 1000 increments: at the limit
      {"--begin 10+00 --begin-offset 0 --end 10+00.01 --end-offset 0", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CommandLineRun run = Transition(c.args + " --format json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["tables"]["table"].size(), c.rows);
  }
}

TEST(CliTransitionCommand, ErrorsNameTheirCauseAndExitWithTheirStatus) {
  const struct {
    std::string args;
    int status;
    const char* message;
  } cases[] = {
      {"--begin-offset 12 --end 12+00 --end-offset 24", 2, "--begin is required"},
      {"--begin 10+00 --begin-offset 12 --end 12+00", 2, "--end-offset is required"},
      {reference + " --begin 11+00", 2, "--begin"},
      {reference + " --increment -50", 2, "--increment '-50': cannot be negative"},
      {"--begin 10+000 --begin-offset 12 --end 12+00 --end-offset 24", 2, "--begin '10+000': is not a station"},
      {reference + " --increment x", 2, "--increment 'x': is not a number"},
      {reference + " --show report", 2, "'report' is not one of table"},
      {reference + " --offset 3", 2, "--offset"},
      {"--begin 12+00 --begin-offset 12 --end 12+00 --end-offset 24", 1,
       "Ending Station Cannot be less than or equal to Beginning Station"},
      {"--begin 12+00 --begin-offset 12 --end 10+00 --end-offset 24", 1,
       "Ending Station Cannot be less than or equal to Beginning Station"},
      {reference + " --increment 0.0019", 1, "OverFlow of Stations! Pick Another Increment!"},
      {reference + " --station 9+99.99", 1, "--station 9+99.99: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    ExpectRefused(Transition(c.args), "transition", c.status, c.message);
  }
}

}  // namespace
