#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "support/refusal_check.h"

namespace {

// Runs `curvecalc vertical` with the words of args (split at blanks).
CommandLineRun Vertical(const std::string& args) { return RunCurvecalc(Words("vertical " + args)); }

// The reference curve: PVC 10+00 at 100 ft, +2 % to -1 % over 400 ft, so the
// PVI is 12+00 at 104 and the PVT 14+00 at 102.
constexpr double pvc = 1000.0, pvcElevation = 100.0, g1 = 0.02, g2 = -0.01, length = 400.0;

double Elevation(double station) {
  const double x = station - pvc;
  return pvcElevation + g1 * x + (g2 - g1) * x * x / (2.0 * length);
}

// The summit, where the slope g1 + (g2 - g1) x / L is zero.
constexpr double summitStation = pvc + g1 * length / (g1 - g2);

// Each line gives the reference curve through another of the twelve cases.
TEST(CliVerticalCommand, EveryCaseOfTheMenuSolvesTheSameCurve) {
  const char* const cases[] = {
      "--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400",
      "--pvc 1000.0 --elevation=100 --g1=2 --g2=-1 --length=400",
      "--pvi 12+00 --elevation 104 --g1 +2 --g2 -1 --length 400",
      "--pvt 14+00 --elevation 102 --length 400 --g2 -1 --g1 2",
      "--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --point 12+00,102.5",
      "--pvi 12+00 --elevation 104 --g1 2 --g2 -1 --point 11+00,101.625",
      "--pvt 14+00 --elevation 102 --g1 2 --g2 -1 --point 13+00,102.625",
      "--pvc 10+00 --elevation 100 --g1 2 --length 400 --point 13+00,102.625",
      "--pvi 12+00 --elevation 104 --g1 2 --length 400 --point 11+00,101.625",
      "--pvt 14+00 --elevation 102 --g1 2 --length 400 --point 12+00,102.5",
      "--pvc 10+00 --elevation 100 --g2 -1 --length 400 --point 11+00,101.625",
      "--pvi 12+00 --elevation 104 --g2 -1 --length 400 --point 13+00,102.625",
      "--pvt 14+00 --elevation 102 --g2 -1 --length 400 --point 12+00,102.5",
  };
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    const CommandLineRun run = Vertical(std::string(args) + " --format json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const nlohmann::json json = nlohmann::json::parse(run.out);
    const nlohmann::json& e = json["elements"];
    EXPECT_NEAR(e["g1"].get<double>(), 2.0, 1e-9);
    EXPECT_NEAR(e["g2"].get<double>(), -1.0, 1e-9);
    EXPECT_EQ(e["curve_type"], "crest");
    EXPECT_NEAR(e["length_of_curve"].get<double>(), length, 1e-8);
    EXPECT_NEAR(e["middle_ordinate"].get<double>(), (g1 - g2) * length / 8.0, 1e-9);
    EXPECT_NEAR(e["rate_of_grade_change"].get<double>(), (g2 - g1) / length, 1e-12);
    EXPECT_NEAR(e["k"].get<double>(), length / 3.0, 1e-8);
    EXPECT_EQ(e["turning_point"]["kind"], "high");
    EXPECT_NEAR(e["turning_point"]["station"].get<double>(), summitStation, 1e-8);
    EXPECT_NEAR(e["turning_point"]["elevation"].get<double>(), Elevation(summitStation), 1e-9);
    const nlohmann::json& s = json["stations"];
    EXPECT_NEAR(s["pvc"]["station"].get<double>(), 1000.0, 1e-8);
    EXPECT_NEAR(s["pvi"]["station"].get<double>(), 1200.0, 1e-8);
    EXPECT_NEAR(s["pvt"]["station"].get<double>(), 1400.0, 1e-8);
    EXPECT_NEAR(s["pvc"]["elevation"].get<double>(), 100.0, 1e-9);
    EXPECT_NEAR(s["pvi"]["elevation"].get<double>(), 104.0, 1e-9);
    EXPECT_NEAR(s["pvt"]["elevation"].get<double>(), 102.0, 1e-9);
    const nlohmann::json& rows = json["tables"]["elevations"];
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_NEAR(rows[i]["station"].get<double>(), 1000.0 + 100.0 * (double)i, 1e-8);
      EXPECT_NEAR(rows[i]["elevation"].get<double>(), Elevation(1000.0 + 100.0 * (double)i), 1e-9);
    }
  }
}

TEST(CliVerticalCommand, TextIsTheReportAndTheElevationTableAsPrinted) {
  const CommandLineRun run = Vertical("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string heading = "     Station    Centerline";
  EXPECT_EQ(run.out,
            "                            Vertical Curve Data              \n"
            "PVC Station =   10+00.00 and PVC Grade =   100.0000\n"
            "PVI Station =   12+00.00 and PVI Grade =   104.0000\n"
            "PVT Station =   14+00.00 and PVT Grade =   102.0000\n"
            "\n"
            "Beginning Gradient in % =     2.0000\n"
            "   Ending Gradient in % =    -1.0000\n"
            "\n"
            "        Length of Curve =   400.0000\n"
            "\n"
            "Station of Point of Inflection =   12+66.67\n"
            "  Grade of Point of Inflection =   102.6667\n"
            "\n"
            "     Middle Ordinate =     1.5000\n"
            "Rate of Grade Change = -0.00007500\n"
            "\n" +
                heading + std::string(81 - heading.size(), ' ') +
                "\n"
                "    10+00.00    100.0000  \n"
                "    11+00.00    101.6250  \n"
                "    12+00.00    102.5000  \n"
                "    13+00.00    102.6250  \n"
                "    14+00.00    102.0000  \n"
                "\n");
}

// Grade constants are added to the centre line, a column each; a zero ends
// them as it does on the screen (and comes last). Intermediate stations go in
// order.
TEST(CliVerticalCommand, ConstantsAndIntermediateStationsInCsv) {
  const struct {
    const char* extra;
    const char* header;
    std::vector<double> constants;
  } cases[] = {
      {"", "station,station_text,elevation,tangent_elevation,offset_from_tangent", {}},
      {"--constant 0.5 --constant=-0.25",
       "station,station_text,elevation,elevation_constant1,elevation_constant2,tangent_elevation,offset_from_tangent",
       {0.5, -0.25}},
      {"--constant -1 --constant 0", "station,station_text,elevation,elevation_constant1,tangent_elevation,"
       "offset_from_tangent", {-1.0}},
      {"--constant 0", "station,station_text,elevation,tangent_elevation,offset_from_tangent", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    const CommandLineRun run =
        Vertical(std::string("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --increment 150 "
                             "--station 11+25.5 --format csv --show elevations ") +
                 c.extra);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, std::string(c.header) + "\r");
    // Every 150 ft from 0+00: 10+50, 12+00, 13+50 between the ends.
    const double stations[] = {1000.0, 1050.0, 1125.5, 1200.0, 1350.0, 1400.0};
    for (double station : stations) {
      ASSERT_TRUE(std::getline(lines, line));
      std::istringstream fields(line);
      std::string field;
      std::getline(fields, field, ',');
      EXPECT_DOUBLE_EQ(std::stod(field), station);
      std::getline(fields, field, ',');  // the station's text
      std::getline(fields, field, ',');
      EXPECT_NEAR(std::stod(field), Elevation(station), 1e-9);
      for (double constant : c.constants) {
        ASSERT_TRUE(std::getline(fields, field, ','));
        EXPECT_NEAR(std::stod(field), Elevation(station) + constant, 1e-9);
      }
      // The first grade line, 2 % from the PVC, and the curve's offset from it.
      ASSERT_TRUE(std::getline(fields, field, ','));
      const double tangentElevation = std::stod(field);
      EXPECT_NEAR(tangentElevation, 100.0 + 0.02 * (station - 1000.0), 1e-9);
      ASSERT_TRUE(std::getline(fields, field, ','));
      EXPECT_NEAR(tangentElevation + std::stod(field), Elevation(station), 1e-9);
      EXPECT_FALSE(std::getline(fields, field, ','));
    }
    EXPECT_FALSE(std::getline(lines, line));
  }
}

TEST(CliVerticalCommand, ReportAsNameValueRowsAndAShowList) {
  CommandLineRun run = Vertical("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --format csv --show report");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 30), "name,value\r\npvc_station,1000\r\n");
  EXPECT_NE(run.out.find("\r\nk,133.3333333333"), std::string::npos);
  EXPECT_NE(run.out.find("\r\nturning_point_elevation,102.6666666666"), std::string::npos);

  run = Vertical("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --show elevations");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 26), "     Station    Centerline");

  run = Vertical("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --show report");
  EXPECT_EQ(run.out.find("Centerline"), std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 36), "Rate of Grade Change = -0.00007500\n\n");
}

// Equal grades have no K and no high or low point; a sag has a low point.
TEST(CliVerticalCommand, KAndTheTurningPointInJson) {
  CommandLineRun run = Vertical("--pvc 10+00 --elevation 100 --g1 1.5 --g2 1.5 --length 300 --format json");
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_TRUE(json["elements"]["k"].is_null());
  EXPECT_TRUE(json["elements"]["turning_point"].is_null());
  EXPECT_EQ(json["inputs"]["pvc"]["station_text"], "10+00.00");
  EXPECT_EQ(json["elements"]["curve_type"], "none");

  // -3 % to +1 % over 600 ft: K = 150, low point 450 ft in.
  run = Vertical("--pvc 20+00 --elevation 50 --g1 -3 --g2 1 --length 600 --format json");
  ASSERT_EQ(run.status, 0) << run.err;
  json = nlohmann::json::parse(run.out);
  EXPECT_NEAR(json["elements"]["k"].get<double>(), 150.0, 1e-9);
  EXPECT_EQ(json["elements"]["turning_point"]["kind"], "low");
  EXPECT_NEAR(json["elements"]["turning_point"]["station"].get<double>(), 2450.0, 1e-9);
  EXPECT_EQ(json["elements"]["turning_point"]["station_text"], "24+50.00");
  EXPECT_EQ(json["elements"]["curve_type"], "sag");
  EXPECT_NEAR(json["elements"]["turning_point"]["elevation"].get<double>(), 50.0 - 0.03 * 450 + 0.04 * 450 * 450 / 1200,
              1e-9);
  EXPECT_EQ(json["inputs"]["g1"], nlohmann::json::parse(R"({"given": "-3", "value": -3})"));
}

TEST(CliVerticalCommand, ErrorsNameTheirCauseAndExitWithTheirStatus) {
  const std::string curve = " --elevation 100 --g1 2 --g2 -1 --length 400";
  const struct {
    std::string args;
    int status;
    const char* message;
  } cases[] = {
      // usage
      {"--elevation 100 --g1 2 --g2 -1 --length 400", 2, "give the station of the PVC, the PVI or the PVT"},
      {"--pvc 10+00 --pvt 14+00" + curve, 2, "give one of --pvc, --pvi, --pvt, not --pvc and --pvt"},
      {"--pvc 10+00 --g1 2 --g2 -1 --length 400", 2, "give the elevation at --pvc: --elevation"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1", 2, "give three of --g1, --g2, --length, --point; 2 given"},
      {"--pvc 10+00" + curve + " --point 12+00,102.5", 2, "give three of --g1, --g2, --length, --point; 4 given"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length -400", 2, "--length '-400': cannot be negative"},
      {"--pvc -10+00" + curve, 1, "PVC station cannot be negative!"},
      {"--pvc 10+00" + curve + " --g1 3", 2, "--g1"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 4e+", 2, "--length '4e+': is not a number"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --point 12+00", 2, "--point '12+00': needs two values"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --point 12+00,-5", 1, "Error in Data"},
      {"--pvc 10+00" + curve + " --increment -5", 2, "--increment '-5': cannot be negative"},
      {"--pvc 10+00" + curve + " --constant 1 --constant 2 --constant 3 --constant 4 --constant 5", 2,
       "--constant is given at most four times"},
      {"--pvc 10+00" + curve + " --constant 0 --constant 1", 2,
       "--constant 0: a zero ends the grade constants, so --constant 1 after it would be left out; give the zero "
       "last, or leave it out"},
      {"--pvc 10+00" + curve + " --constant 0.5 --constant 0 --constant 0", 2,
       "--constant 0: a zero ends the grade constants, so --constant 0 after it"},
      {"--pvc 10+00" + curve + " --format csv", 2,
       "--format csv writes one table: name it with --show, one of report, elevations"},
      {"--pvc 10+00" + curve + " --radius 100", 2, "--radius"},
      {"--pvc 10+00" + curve + " --show deflections", 2, "'deflections' is not one of report, elevations"},
      {"--pvc 10+00" + curve + " --format csv --show report,elevations", 2,
       "--format csv writes one table: name exactly one of report, elevations"},
      {"--pvc 10+00" + curve + " --format xml", 2, "--format 'xml': is not one of text, csv, json"},
      // checks
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 0", 1, "--length 0: Length cannot be zero!"},
      {"--pvc 10+00" + curve + " --increment 0.0039", 1, "OverFlow of Stations! Pick Another Increment!"},
      {"--pvi 1+00" + curve, 1, "PVC station cannot be negative!"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --point 12+00,104", 1, "Known point cannot be the PVC"},
      {"--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --point 12+00,105", 1,
       "Length of Curve is less than or equal to zero!"},
      {"--pvc 10+00 --elevation 100 --g1 2 --length 400 --point 9+00,98", 1,
       "Known Station cannot be less than or equal to the PVC"},
      {"--pvi 12+00 --elevation 104 --g1 2 --g2 2 --point 11+00,102", 1, "Error in Data"},
      {"--pvc 10+00" + curve + " --station 14+00.01", 1, "--station 14+00.01: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    ExpectRefused(Vertical(c.args), "vertical", c.status, c.message);
  }
}

// 0.45 ft gives 888.9 increments over 400 ft, inside the limit of 900; zero
// lists the two ends.
TEST(CliVerticalCommand, IncrementsAtTheLimitAndZero) {
  CommandLineRun run = Vertical("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --increment 0.45 --format json");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["tables"]["elevations"].size(), 891u);

  run = Vertical("--pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --increment 0 --format csv --show elevations");
  ASSERT_EQ(run.status, 0) << run.err;
  // The grade line reaches 108 at the PVT; the curve is 6 ft under it.
  EXPECT_EQ(run.out.substr(0, run.out.find("\r\n1400")),
            "station,station_text,elevation,tangent_elevation,offset_from_tangent\r\n1000,10+00.00,100,100,0");
  EXPECT_EQ(run.out.substr(run.out.find("\r\n1400"), 23), "\r\n1400,14+00.00,102,108");
}

}  // namespace
