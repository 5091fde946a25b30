#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "numbers/number_text.h"
#include "support/alignment_samples.h"
#include "support/command_line_run.h"

namespace {

// A simple curve at P1, a spiral curve with unequal spirals at P2, an angle
// point at P3.
const char* const roadPis =
    "name,north,east,radius,spiral_in,spiral_out\n"
    "POB,5000,2000,,,\n"
    "P1,5600,2400,800,,\n"
    "P2,5800,3300,1200,150,100\n"
    "P3,6400,3800,,,\n"
    "POE,6500,4500,,,\n";
const char* const roadProfile =
    "station,elevation,length\n"
    "0+00,100,\n"
    "8+00,112,300\n"
    "19+00,104,400\n"
    "30+00,110,\n";

struct Road {
  ScratchFile pis{roadPis};
  ScratchFile profile{roadProfile};
  Args Command(const Args& extra) const {
    Args args = {"alignment", "--pis", pis.path()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
};

nlohmann::json Json(const CommandLineRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(CliAlignmentCommand, EachOptionsMainPath) {
  const Road road;
  const struct {
    Args args;
    std::vector<std::string> said;  // in the standard output
  } cases[] = {
      // The default: the report and the stake list.
      {{}, {"PI P1", "a simple curve", "PC ", "PT ", "a spiral curve", "TS ", "SC ", "CS ", "ST ", "angle point",
            "bearing N ", "Lc ", "Es ", "Spiral in ", "Spiral out", "POE"}},
      {{"--show", "stations", "--offset", "12", "--increment", "50"}, {"Station", "12L Northing", "12R Easting", "arc"}},
      {{"--show", "stations", "--profile", road.profile.path()}, {"Elevation", "cross slopes are not modelled"}},
      {{"--show", "profile", "--profile", road.profile.path()}, {"PVC", "PVI", "PVT", "parabola crest"}},
      {{"--at", "5+00,12R", "--at", "5+00,12L"}, {"5+00.00 offset 12.00 R: N ", "5+00.00 offset 12.00 L: N "}},
      {{"--inverse", "5400,2300"}, {"N 5400.0000  E 2300.0000: station "}},
      {{"--inverse", "4900,2000"}, {"before the start by ", "no station"}},
      {{"--show", "stations", "--with-pis", "--increment", "0"}, {"PI P1", "PI P2"}},
      {{"--show", "stations", "--station", "3+33.33", "--increment", "0"}, {"3+33.33"}},
      {{"--show", "stations", "--start", "10+00", "--equation", "15+00=14+00", "--increment", "0"}, {"POB", "10+00.00"}},
      {{"--show", "coordinates", "--offset", "6", "--from", "5000,2100", "--backsight", "5100,2100"},
       {"Occupied point", "Angle right", "CL", "L1", "R1"}},
      // An occupied point asks for the stake-out angles beside the answer asked for.
      {{"--at", "13+00,12R", "--from", "5000,2000", "--backsight", "6000,2000"},
       {"13+00.00 offset 12.00 R: N ", "Occupied point", "Angle right"}},
  };
  for (const auto& c : cases) {
    const CommandLineRun run = RunCurvecalc(road.Command(c.args));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& said : c.said) EXPECT_NE(run.out.find(said), std::string::npos) << said << "\n" << run.out;
  }
}

const std::string sample = CURVECALC_TEST_DATA "/landxml/two-roads-us-survey-feet.xml";

TEST(CliAlignmentCommand, RefusalsNameWhatIsWrong) {
  const Road road;
  const ScratchFile badPis("name,north,east\nA,0,0\nB,zero,10\n");
  const ScratchFile overlapping("name,north,east,radius\nA,0,0,\nB,0,2000,1500\nC,2000,2000,1500\nD,2000,4000,\n");
  const ScratchFile badProfile("station,elevation,length\n0+00,100,\n5+00,105,600\n10+00,100,600\n20+00,90,\n");
  const struct {
    Args args;
    int status;
    std::string said;
  } cases[] = {
      {{"alignment"}, 2, "give the alignment once"},
      {{"alignment", "--pis", "/nonexistent/road.csv"}, 2, "cannot be read"},
      {{"alignment", "--pis", badPis.path()}, 1, "line 3, column 2"},
      {{"alignment", "--pis", overlapping.path()},
       1,
       "overlap by 1000.0000 ft: their tangents (1500.0000 and 1500.0000 ft)"},
      {{"alignment", "--pis", overlapping.path(), "--units", "metres"}, 1, "overlap by 1000.000 m"},
      {road.Command({"--landxml", "x.xml"}), 2, "give the alignment once"},
      {{"alignment", "--landxml", sample}, 1, "TROUT RUN ROAD"},
      {{"alignment", "--landxml", sample, "--name", "TROUT RUN ROAD", "--units", "feet"}, 2, "--convert-from us-feet"},
      {{"alignment", "--landxml", sample, "--name", "TROUT RUN ROAD", "--start", "0"}, 2, "numbers its own stations"},
      {road.Command({"--name", "Main"}), 2, "--name picks an alignment of a --landxml file"},
      {road.Command({"--format", "csv"}), 2, "--format csv writes one table"},
      {road.Command({"--format", "csv", "--show", "report,stations"}), 2, "name exactly one"},
      {road.Command({"--format", "pdf"}), 2, "pnezd"},
      {road.Command({"--format", "pnezd", "--show", "stations"}), 2, "--format pnezd writes the staked points"},
      {road.Command({"--at", "99+00"}), 1, "--at '99+00'"},
      {road.Command({"--at", "5+00", "--units", "metres"}), 1, "station 5+000.000 is not on the alignment"},
      {road.Command({"--equation", "50+000=60+000", "--units", "metres"}), 1,
       "the back station 50+000.000 is not on the alignment between 0+000.000 and 3+069.541"},
      {road.Command({"--at", "5+00,12X"}), 2, "--at"},
      {road.Command({"--show", "profile"}), 1, "--profile FILE"},
      {road.Command({"--show", "profile", "--profile", badProfile.path()}), 1, "overlap"},
      {road.Command({"--backsight", "1,1"}), 2, "--backsight needs --from"},
      {road.Command({"--first-point", "0"}), 2, "--first-point '0'"},
      {road.Command({"--convert-from", "cubits"}), 2, "--convert-from 'cubits'"},
      {road.Command({"--offset", "-3"}), 2, "--offset '-3'"},
      {road.Command({"--equation", "12+00"}), 2, "BACK=AHEAD"},
      {road.Command({"--station", "12+00:x"}), 2, "region"},
      {road.Command({"--increment", "0.001"}), 1, "an increment of 0.001 ft gives more than"},
      {road.Command({"--increment", "0.001", "--units", "metres"}), 1, "an increment of 0.001 m gives more than"},
  };
  for (const auto& c : cases) {
    const CommandLineRun run = RunCurvecalc(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.said << "\n" << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  // A profile that will not build leaves the horizontal answers, with a
  // warning; so do the ends' curves a PI file gives for nothing.
  const ScratchFile endCurve("name,north,east,radius\nA,0,0,500\nB,0,1000,\n");
  for (const Args& args : {road.Command({"--profile", badProfile.path(), "--at", "5+00"}),
                           Args{"alignment", "--pis", endCurve.path()}}) {
    const CommandLineRun run = RunCurvecalc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(run.out.empty());
    EXPECT_NE(run.err.find("curvecalc: alignment: warning: "), std::string::npos) << run.err;
  }
}

// Every point put by --at S,O is found again by --inverse at S and O, on
// tangents, arcs and spirals alike.
TEST(CliAlignmentCommand, InverseOfAtReturnsStationAndOffset) {
  const std::vector<PiRow> pis = SamplePis(23, 10);
  std::string text = "name,north,east,radius,spiral_in,spiral_out\n";
  for (const PiRow& p : pis)
    text += p.name + "," + NumberText((double)p.north) + "," + NumberText((double)p.east) + "," +
            NumberText((double)p.radius) + "," + NumberText((double)p.spiralIn) + "," + NumberText((double)p.spiralOut) +
            "\n";
  const ScratchFile file(text);
  const Built<Alignment> built = BuildFromPis(pis);
  ASSERT_TRUE(built.ok()) << built.refusal;
  std::mt19937 random(5);
  std::uniform_real_distribution<double> along(1.0, (double)built->length - 1.0), across(-150.0, 150.0);
  Args at = {"alignment", "--pis", file.path(), "--format", "json", "--show", "at"};
  std::vector<std::pair<double, double>> wanted;
  for (int i = 0; i < 300; ++i) {
    wanted.push_back({along(random), across(random)});
    at.insert(at.end(), {"--at", NumberText(wanted.back().first) + "," + NumberText(wanted.back().second)});
  }
  const nlohmann::json points = Json(RunCurvecalc(at))["tables"]["at"];
  ASSERT_EQ(points.size(), wanted.size());
  Args inverse = {"alignment", "--pis", file.path(), "--format", "json", "--show", "locate"};
  for (const nlohmann::json& p : points)
    inverse.insert(inverse.end(), {"--inverse", NumberText(p["north"].get<double>()) + "," +
                                                    NumberText(p["east"].get<double>())});
  const nlohmann::json located = Json(RunCurvecalc(inverse))["tables"]["locate"];
  ASSERT_EQ(located.size(), wanted.size());
  int kinds[3] = {};
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    SCOPED_TRACE(points[i].dump());
    ASSERT_EQ(located[i]["where"], "on");
    // A point far off a sharp curve's inside may lie nearer another element;
    // then it is found there, at the same place.
    EXPECT_NEAR(located[i]["station"].get<double>(), wanted[i].first, 1e-6);
    EXPECT_NEAR(located[i]["offset"].get<double>(), wanted[i].second, 1e-6);
    const std::string kind = points[i]["element"];
    ++kinds[kind == "line" ? 0 : kind == "arc" ? 1 : 2];
  }
  for (int count : kinds) EXPECT_GT(count, 10);
}

TEST(CliAlignmentCommand, CsvIsOneTableAndJsonHasTheCommandsShape) {
  const Road road;
  const nlohmann::json json = Json(RunCurvecalc(road.Command(
      {"--profile", road.profile.path(), "--offset", "10", "--at", "5+00,3L", "--inverse", "5400,2300", "--show",
       "report,stations,profile,at,locate", "--format", "json"})));
  EXPECT_EQ(json["version"], 2);
  EXPECT_EQ(json["command"], "alignment");
  EXPECT_EQ(json["units"], "feet");
  EXPECT_EQ(json["inputs"]["at"][0]["given"], "5+00,3L");
  EXPECT_EQ(json["inputs"]["at"][0]["offset"], -3);
  EXPECT_EQ(json["stations"]["pob"]["station_text"], "00+00.00");
  for (const char* table : {"report", "stations", "profile", "at", "locate"})
    EXPECT_FALSE(json["tables"][table].empty()) << table;
  const nlohmann::json& report = json["tables"]["report"];
  std::vector<std::string> points;
  for (const nlohmann::json& row : report) points.push_back(row["point"]);
  EXPECT_EQ(points, (std::vector<std::string>{"POB", "PI", "PC", "PT", "PI", "TS", "SC", "CS", "ST", "PI", "POE"}));
  // The simple curve's elements are the horizontal report's.
  const CommandLineRun horizontal =
      RunCurvecalc({"horizontal", "--radius", "800", "--delta", NumberText(report[1]["delta"].get<double>()), "--pc",
                    "10+00", "--format", "json"});
  const nlohmann::json elements = Json(horizontal)["elements"];
  EXPECT_NEAR(report[1]["tangent_in"].get<double>(), elements["tangent"].get<double>(), 1e-9);
  EXPECT_NEAR(report[1]["curve_length"].get<double>(), elements["length_of_curve"].get<double>(), 1e-9);
  EXPECT_NEAR(report[1]["external"].get<double>(), elements["external"].get<double>(), 1e-9);
  // Unequal spirals: each side its own.
  EXPECT_EQ(report[4]["spiral_in_length"], 150);
  EXPECT_EQ(report[4]["spiral_out_length"], 100);
  EXPECT_GT(report[4]["spiral_in_tangent"].get<double>(), report[4]["spiral_out_tangent"].get<double>());

  const CommandLineRun csv = RunCurvecalc(road.Command({"--show", "stations", "--offset", "10", "--format", "csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> lines = SplitLines(csv.out, "\r\n");
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], "station,station_text,point,element,north,east,azimuth,offset1,left1_north,left1_east,"
                      "right1_north,right1_east");
  EXPECT_EQ(lines[1].substr(0, 17), "0,00+00.00,POB,li");
}

TEST(CliAlignmentCommand, PnezdNumbersAndDescribesEveryStakedPoint) {
  const Road road;
  const CommandLineRun run = RunCurvecalc(road.Command({"--format", "pnezd", "--first-point", "500", "--offset", "12",
                                                       "--profile", road.profile.path(), "--at", "13+00,5R"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = SplitLines(run.out, "\r\n");
  ASSERT_GT(lines.size(), 90u);
  EXPECT_EQ(lines[0].substr(0, 4), "500,");
  EXPECT_NE(lines[0].find(",00+00 CL POB"), std::string::npos) << lines[0];
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, lines[i].find(',')), std::to_string(500 + i));
  EXPECT_NE(run.out.find(",13+00 CL\r\n"), std::string::npos);
  EXPECT_NE(run.out.find(",13+00 12L\r\n"), std::string::npos);
  EXPECT_NE(run.out.find(",13+00 12R\r\n"), std::string::npos);
  EXPECT_NE(run.out.find(",13+00 5R\r\n"), std::string::npos);
  // The offset points carry the centre line's elevation, from the profile.
  std::vector<std::string> at1300;
  for (const std::string& line : lines)
    if (line.find(",13+00 ") != std::string::npos) at1300.push_back(line);
  ASSERT_EQ(at1300.size(), 4u);
  const auto elevation = [](const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
      fields.push_back(line.substr(from, comma - from));
    return fields.at(3);
  };
  EXPECT_FALSE(elevation(at1300[0]).empty());
  for (const std::string& line : at1300) EXPECT_EQ(elevation(line), elevation(at1300[0])) << line;
}

TEST(CliAlignmentCommand, AMetricRunStationsInKilometresAndMetres) {
  const Road road;
  // The same road converted from feet: every length by 0.3048 exactly.
  const nlohmann::json metric = Json(RunCurvecalc(road.Command(
      {"--units", "metres", "--convert-from", "feet", "--show", "stations", "--format", "json"})));
  const nlohmann::json feet = Json(RunCurvecalc(road.Command({"--show", "report", "--format", "json"})));
  EXPECT_EQ(metric["units"], "metres");
  EXPECT_NEAR(metric["elements"]["length"].get<double>(), feet["elements"]["length"].get<double>() * 0.3048, 1e-9);
  const nlohmann::json& rows = metric["tables"]["stations"];
  EXPECT_EQ(rows[0]["station_text"], "0+000.000");
  EXPECT_EQ(rows[1]["station_text"], "0+020.000");  // the default increment: 20 m
  EXPECT_EQ(metric["inputs"]["increment"]["value"], 20);
  // A station typed in metres, with the key points in metric notation.
  const CommandLineRun text = RunCurvecalc(road.Command({"--units", "metres", "--convert-from", "feet", "--at",
                                                         "0+500,2L"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("0+500.000 offset 2.000 L"), std::string::npos) << text.out;
}

// The road written as LandXML reads back to the same points; a file brings
// its own unit; the plan is drawn.
TEST(CliAlignmentCommand, LandXmlOutAndInAndThePlan) {
  const Road road;
  const CommandLineRun written =
      RunCurvecalc(road.Command({"--profile", road.profile.path(), "--format", "landxml", "--name", "Main"}));
  ASSERT_EQ(written.status, 2) << written.err;  // --name is for a file read
  const CommandLineRun xml = RunCurvecalc(road.Command({"--profile", road.profile.path(), "--format", "landxml"}));
  ASSERT_EQ(xml.status, 0) << xml.err;
  EXPECT_NE(xml.out.find("<LandXML"), std::string::npos);
  EXPECT_NE(xml.out.find("<ProfAlign"), std::string::npos);
  const ScratchFile file(xml.out, ".xml");
  Args at = {"--format", "json", "--show", "at"};
  for (const char* station : {"0+00", "3+99.67", "5+00,12R", "12+00,8L", "19+50,-3", "30+69.54"})
    at.insert(at.end(), {"--at", station});
  Args withProfile = {"--profile", road.profile.path()};
  withProfile.insert(withProfile.end(), at.begin(), at.end());
  const nlohmann::json fromPis = Json(RunCurvecalc(road.Command(withProfile)))["tables"]["at"];
  Args fromFileArgs = {"alignment", "--landxml", file.path()};
  fromFileArgs.insert(fromFileArgs.end(), at.begin(), at.end());
  const CommandLineRun fromFile = RunCurvecalc(fromFileArgs);
  const nlohmann::json again = Json(fromFile)["tables"]["at"];
  ASSERT_EQ(again.size(), fromPis.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_NEAR(again[i]["north"].get<double>(), fromPis[i]["north"].get<double>(), 1e-6) << i;
    EXPECT_NEAR(again[i]["east"].get<double>(), fromPis[i]["east"].get<double>(), 1e-6) << i;
    // Past the profile's last PVI neither has an elevation.
    ASSERT_EQ(again[i]["elevation"].is_null(), fromPis[i]["elevation"].is_null()) << i;
    if (!again[i]["elevation"].is_null()) {
      EXPECT_NEAR(again[i]["elevation"].get<double>(), fromPis[i]["elevation"].get<double>(), 1e-6) << i;
    }
  }

  // The sample is in US survey feet: read so, or converted on request.
  const nlohmann::json own = Json(RunCurvecalc({"alignment", "--landxml", sample, "--name", "TROUT RUN ROAD",
                                                 "--show", "report", "--format", "json"}));
  EXPECT_EQ(own["units"], "us-feet");
  const nlohmann::json metric = Json(RunCurvecalc({"alignment", "--landxml", sample, "--name", "TROUT RUN ROAD",
                                                    "--units", "metres", "--convert-from", "us-feet", "--show",
                                                    "report", "--format", "json"}));
  EXPECT_NEAR(metric["elements"]["length"].get<double>(),
              own["elements"]["length"].get<double>() * 1200.0 / 3937.0, 1e-9);

  const CommandLineRun svg = RunCurvecalc(road.Command({"--format", "svg", "--offset", "12"}));
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(svg.out.find("<svg"), std::string::npos);
  const CommandLineRun profile = RunCurvecalc(road.Command({"--format", "svg", "--show", "profile", "--profile",
                                                            road.profile.path()}));
  ASSERT_EQ(profile.status, 0) << profile.err;
  EXPECT_NE(profile.out.find("<svg"), std::string::npos);
}

TEST(CliAlignmentCommand, PointsFileFaultsByLineAndColumn) {
  const Road road;
  const struct {
    std::string text;
    std::string said;
  } cases[] = {
      {"1,5400,2300\n2,5400\n", "line 2, column 3"},
      {"1,5400,2300\n\n2,54x0,2300\n", "line 3, column 2 (north): '54x0' is not a number"},
      {"p,n,e,z\n1,5400,2300,abc\n", "line 2, column 4 (elevation)"},
      {"p,n,height\n", "line 1, column 3: 'height' is not a column"},
      {"p,n\n", "the header has no column east"},
      {"p,n,e\n1,5400,2300,7\n", "line 2, column 4: more fields than the header names"},
      {"1,\"5400,2300\n", "line 1: a quoted field is not closed"},
      {"point,north,east\n", "no points"},
  };
  for (const auto& c : cases) {
    const ScratchFile points(c.text);
    const CommandLineRun run = RunCurvecalc(road.Command({"--points", points.path()}));
    EXPECT_EQ(run.status, 1) << c.text;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.said << "\n" << run.err;
  }
  // Read in order, with or without a header, descriptions kept.
  const ScratchFile points("Point,Northing,Easting,Elevation,Description\n101,5450.25,2310.7,109.12,EP\n"
                           "102,4990,1985,,BEFORE\n");
  const nlohmann::json located = Json(RunCurvecalc(
      road.Command({"--points", points.path(), "--profile", road.profile.path(), "--format", "json"})))["tables"]["locate"];
  ASSERT_EQ(located.size(), 2u);
  EXPECT_EQ(located[0]["point"], "101");
  EXPECT_EQ(located[0]["description"], "EP");
  EXPECT_NEAR(located[0]["elevation_minus_design"].get<double>(),
              109.12 - located[0]["design_elevation"].get<double>(), 1e-9);
  EXPECT_EQ(located[1]["where"], "before start");
  EXPECT_TRUE(located[1]["station"].is_null());
  EXPECT_GT(located[1]["past_by"].get<double>(), 0.0);
}

}  // namespace
