#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/command_line_run.h"

namespace {



// Each command in metres, in text and in CSV: the stations in the metric
// notation, the unit named in the headings, the default increment of metres.
TEST(CommandLineUnits, EveryCommandInMetres) {
  const struct {
    Args args;
    std::vector<std::string> textHas;  // lines or parts of lines of --format text
    const char* show;                  // the CSV table
    std::string csvHeader;             // its first line begins so
    std::string csvRow;                // and it has a line beginning so
  } cases[] = {
      {{"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200"},
       {"  P.C. Station = 1+200.000  P.T. Station = 1+330.900", "  Radius   = 300.000 m   ", " Station (m)  Deg",
        "   1+220.000", "  Units            = metres"},
       "deflections", "station_m,station_text,deflection", "1220,1+220.000,"},
      {{"compound", "--radius", "300", "--delta", "10", "--radius", "200", "--delta", "15", "--pc", "0+500"},
       {"  Stations and lengths in metres", "   0+500.000", " Station (m)"},
       "stations", "arc,station_m,station_text", "1,520,0+520.000,"},
      {{"vertical", "--pvc", "1+000", "--elevation", "100", "--g1", "2", "--g2", "-2", "--length", "200"},
       {"PVC Station =  1+000.000", "PVT Station =  1+200.000", "Stations, elevations and lengths in metres",
        "   1+010.000"},
       "elevations", "station_m,station_text", "1010,1+010.000,"},
      {{"spiral", "--pi", "2+000", "--delta", "30", "--radius", "300", "--spiral-length", "60"},
       {"  units:         metres", "  radius:          300.0000 metres"},
       "entering", "station_m,station_text,distance", "1890,1+890.000,"},
      {{"transition", "--begin", "1+000", "--begin-offset", "3", "--end", "1+100", "--end-offset", "6"},
       {" Station (m)", "   1+020.000"},
       "table", "station_m,station_text,offset", "1020,1+020.000,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CommandLineRun text = RunCurvecalc(With(c.args, {"--units", "metres"}));
    ASSERT_EQ(text.status, 0) << text.err;
    for (const std::string& part : c.textHas) EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
    // No station is written in feet's notation: two places after a plus.
    for (const std::string& line : SplitLines(text.out, "\n")) {
      const std::size_t plus = line.find('+');
      if (plus != std::string::npos && plus > 0 && std::isdigit((unsigned char)line[plus - 1]) &&
          plus + 3 < line.size() && line[plus + 3] == '.')
        ADD_FAILURE() << "a station in feet: " << line;
    }
    const CommandLineRun csv = RunCurvecalc(With(c.args, {"--units", "metres", "--format", "csv", "--show", c.show}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = SplitLines(csv.out, "\r\n");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind(c.csvHeader, 0), 0u) << lines[0];
    bool found = false;
    for (const std::string& line : lines) found = found || line.rfind(c.csvRow, 0) == 0;
    EXPECT_TRUE(found) << c.csvRow << "\n" << csv.out;
    // Feet as ever: --units feet is no option at all, byte for byte.
    if (c.args[0] != "spiral") {
      const CommandLineRun feet = RunCurvecalc(With(c.args, {"--units", "feet"}));
      const CommandLineRun plain = RunCurvecalc(c.args);
      EXPECT_EQ(feet.out, plain.out);
      EXPECT_EQ(feet.status, plain.status);
    }
  }
}

TEST(CommandLineUnits, TheEnvironmentGivesTheDefaultAndTheOptionWins) {
  const Args curve = {"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200", "--format", "json"};
  ASSERT_EQ(setenv("CURVECALC_UNITS", "meters", 1), 0);
  const CommandLineRun fromEnvironment = RunCurvecalc(curve);
  const CommandLineRun fromOption = RunCurvecalc(
      {"horizontal", "--radius", "300", "--delta", "25", "--pc", "12", "--format", "json", "--units", "feet"});
  ASSERT_EQ(setenv("CURVECALC_UNITS", "yards", 1), 0);
  const CommandLineRun badEnvironment = RunCurvecalc(curve);
  unsetenv("CURVECALC_UNITS");
  ASSERT_EQ(fromEnvironment.status, 0) << fromEnvironment.err;
  const nlohmann::json metric = nlohmann::json::parse(fromEnvironment.out);
  EXPECT_EQ(metric["units"], "metres");
  EXPECT_EQ(metric["stations"]["pt"]["station_text"], "1+330.900");
  EXPECT_EQ(metric["inputs"]["increment"]["value"], 20.0);
  ASSERT_EQ(fromOption.status, 0) << fromOption.err;
  EXPECT_EQ(nlohmann::json::parse(fromOption.out)["stations"]["pc"]["station_text"], "12+00.00");
  EXPECT_EQ(badEnvironment.status, 2);
  EXPECT_NE(badEnvironment.err.find("CURVECALC_UNITS='yards': is not one of feet, us-feet or metres"),
            std::string::npos)
      << badEnvironment.err;
}

// Refusals name what was wrong; no value is read in a unit it was not meant in.
TEST(CommandLineUnits, Refusals) {
  const struct {
    Args args;
    int status;
    const char* message;
  } cases[] = {
      {{"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200", "--units", "yards"}, 2,
       "--units 'yards': is not one of feet, us-feet or metres"},
      {{"horizontal", "--degree", "5", "--delta", "25", "--pc", "1+200", "--units", "metres"}, 2,
       "in metres a curve is given by its radius"},
      {{"horizontal", "--radius", "300", "--delta", "25", "--pc", "1+200", "--units", "metres",
        "--degree-definition", "chord"},
       2, "in metres no degree of curve is used"},
      {{"horizontal", "--radius", "300", "--delta", "25", "--pc", "12+34.56", "--units", "metres"}, 2,
       "is not a station in metres"},
      {{"horizontal", "--radius", "300", "--delta", "25", "--pc", "10+00", "--degree-definition", "sine"}, 2,
       "--degree-definition 'sine': is not one of arc, chord"},
      {{"spiral", "--pi", "2+000", "--delta", "30", "--degree", "5", "--spiral-length", "60", "--units", "m"}, 2,
       "in metres a curve is given by its radius"},
      {{"vertical", "--pvc", "10000000+000", "--elevation", "1", "--g1", "1", "--g2", "-1", "--length", "100",
        "--units", "metres"},
       1, "10000000+000.000"},
  };
  for (const auto& c : cases) {
    const CommandLineRun run = RunCurvecalc(c.args);
    EXPECT_EQ(run.status, c.status) << c.message << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// A 5-degree curve by the chord definition: R = 50 / sin 2.5, six 100-ft
// chords for 30 degrees, and the report says which definition it is.
TEST(CommandLineUnits, ChordDefinition) {
  const Args curve = {"horizontal", "--degree", "5", "--delta", "30", "--pc", "10+30", "--degree-definition", "chord"};
  const CommandLineRun json = RunCurvecalc(With(curve, {"--format", "json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_NEAR(j["elements"]["radius"].get<double>(), 1146.279, 5e-4);
  EXPECT_NEAR(j["elements"]["length_of_curve"].get<double>(), 600.0, 1e-9);
  EXPECT_EQ(j["stations"]["pt"]["station_text"], "16+30.00");
  EXPECT_EQ(j["inputs"]["degree_definition"], "chord");
  const CommandLineRun text = RunCurvecalc(With(curve, {"--show", "report"}));
  EXPECT_NE(text.out.find("(chord definition)"), std::string::npos) << text.out;
  const CommandLineRun arc = RunCurvecalc({"horizontal", "--degree", "5", "--delta", "30", "--pc", "10+30"});
  EXPECT_EQ(arc.out.find("definition"), std::string::npos);
  const CommandLineRun spiral = RunCurvecalc(
      {"spiral", "--pi", "20+00", "--delta", "30", "--degree", "5", "--spiral-length", "150", "--degree-definition",
       "chord", "--format", "json"});
  ASSERT_EQ(spiral.status, 0) << spiral.err;
  EXPECT_NEAR(nlohmann::json::parse(spiral.out)["elements"]["radius"].get<double>(), 1146.279, 5e-4);
}

}  // namespace
