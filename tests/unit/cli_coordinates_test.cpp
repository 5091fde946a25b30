/*
 * Runs the curvecalc command line with a curve placed on north/east coordinates and checks the
 * reported points against geometry built separately in the test. Along walks a distance on a
 * clockwise-from-north azimuth, and Distance compares two points. KeyRow picks a named key-point
 * row from the JSON "coordinates" array, and LinePoints collects one line's station rows. Json
 * runs a command as JSON and parses its output. The last tests call AzimuthBetween,
 * DistanceBetween, AngleRight, FullCircle and ParseBearing directly, and check that bad placement
 * options fail with status 2 and an error naming the option.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/cli_values.h"
#include "plan/coordinates.h"
#include "support/command_line_run.h"

namespace {


// Takes args by value so the caller's list is untouched, then appends --format json. A non-zero
// status is a non-fatal failure reported with stderr; parse throws if stdout is not JSON.
nlohmann::json Json(Args args) {
  args.insert(args.end(), {"--format", "json"});
  const CommandLineRun run = RunCurvecalc(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

// A plane point in the same units as the command's --north and --east.
struct Point {
  double north, east;
};
// Azimuth is in degrees clockwise from north, so north takes the cosine and east the sine:
// Along({0,0}, 90, 10) gives north about 0, east 10. A negative distance steps backwards along the
// same azimuth, which is how PI-to-PC and PT-to-PI are walked.
Point Along(Point from, double azimuthDegrees, double distance) {
  const double a = azimuthDegrees * M_PI / 180.0;
  return {from.north + distance * std::cos(a), from.east + distance * std::sin(a)};
}
double Distance(Point a, Point b) { return std::hypot(a.north - b.north, a.east - b.east); }
Point RowPoint(const nlohmann::json& row) { return {row["north"].get<double>(), row["east"].get<double>()}; }

// Returns the first row whose "point" equals name. If there is none it records a non-fatal failure
// and returns a static null json, so the caller's test can continue.
const nlohmann::json& KeyRow(const nlohmann::json& rows, const std::string& name) {
  for (const nlohmann::json& row : rows)
    if (row["point"] == name) return row;
  static const nlohmann::json none;
  ADD_FAILURE() << "no " << name;
  return none;
}

// Keeps the array's order, so front() is the line's first station and back() its last.
std::vector<Point> LinePoints(const nlohmann::json& rows, const std::string& line) {
  std::vector<Point> points;
  for (const nlohmann::json& row : rows)
    if (row["line"] == line) points.push_back(RowPoint(row));
  return points;
}

// A 10,000 ft curve on state-plane coordinates: R 10,000 ft, L 10,000 ft, so
// delta is one radian. The PT along the arc must be the PT along the two
// tangents through the PI, whichever point is known and whichever way it turns.
TEST(CoordinatesTest, ThePtAlongTheCurveIsThePtAlongTheTangents) {
  // With R = L = 10000, delta is one radian, written in degrees as 180/pi ≈ 57.2958. T = R
  // tan(delta/2) = 10000 tan 0.5 ≈ 5463.02.
  const double R = 10000.0, delta = 180.0 / M_PI, T = R * std::tan(0.5);
  const double azimuth = 37.5;
  const Point known{512345.6789, 2012345.6789};
  struct Case {
    const char* knownOption;
    const char* station;
    const char* turn;
  };
  // The known point is the PC for both turns, then the PI and the PT. The stations differ, so no
  // output may depend on the known point sitting at 0+00.
  const Case cases[] = {{"--pc", "10+00", "right"}, {"--pc", "10+00", "left"}, {"--pi", "200+00", "right"},
                        {"--pt", "300+00", "left"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.knownOption) + " " + c.turn);
    // A right turn swings the forward tangent clockwise, adding delta to the azimuth; a left turn
    // subtracts it.
    const double side = std::string(c.turn) == "right" ? 1.0 : -1.0;
    // Forward tangent azimuth, e.g. right: 37.5 + 57.2958 = 94.7958.
    const double ahead = azimuth + side * delta;
    Point pc{}, pi{}, pt{};
    // The expected PC, PI and PT come only from the tangents, never the arc. From a known PT the
    // walk runs backwards: first along the forward tangent, then along the back tangent.
    if (std::string(c.knownOption) == "--pc") {
      pc = known;
      pi = Along(pc, azimuth, T);
      pt = Along(pi, ahead, T);
    } else if (std::string(c.knownOption) == "--pi") {
      pi = known;
      pc = Along(pi, azimuth, -T);
      pt = Along(pi, ahead, T);
    } else {
      pt = known;
      pi = Along(pt, ahead, -T);
      pc = Along(pi, azimuth, -T);
    }
    const nlohmann::json json =
        Json({"horizontal", "--radius", "10000", "--length", "10000", c.knownOption, c.station, "--north",
              "512345.6789", "--east", "2012345.6789", "--azimuth", "37.5", "--turn", c.turn, "--show",
              "coordinates"});
    const nlohmann::json& rows = json["coordinates"];
    const std::vector<Point> centre = LinePoints(rows, "CL");
    // Guards front() and back() below, and needs at least a PC and a PT station.
    ASSERT_GE(centre.size(), 2u);
    // The last station is the PT, reached along the arc from the PC.
    EXPECT_LT(Distance(centre.back(), pt), 1e-6);
    EXPECT_LT(Distance(centre.front(), pc), 1e-6);
    EXPECT_LT(Distance(RowPoint(KeyRow(rows, "PT")), pt), 1e-6);
    EXPECT_LT(Distance(RowPoint(KeyRow(rows, "PI")), pi), 1e-6);
    EXPECT_LT(Distance(RowPoint(KeyRow(rows, "PC")), pc), 1e-6);
    // The radius point is R square to the back tangent, on the side it turns to.
    EXPECT_LT(Distance(RowPoint(KeyRow(rows, "RP")), Along(pc, azimuth + side * 90.0, R)), 1e-6);
  }
}

// Station to station, the points are a chord of the deflection table apart
// on every line, and each point lies R - offset (minus lines) or R + offset
// (plus lines) from the radius point.
TEST(CoordinatesTest, StationsAreTheTablesChordsApartAndOffsetsLieAlongTheRadius) {
  // The bearing S 62d10m W is azimuth 180 + 62.1667 = 242.1667. Two --offset values give two
  // offset lines on each side of the centreline.
  const nlohmann::json json =
      Json({"horizontal", "--radius", "750", "--delta", "48d15m", "--pi", "31+17.25", "--increment", "50", "--offset",
            "25", "--offset", "12.5", "--station", "30+03.5", "--north", "1000", "--east", "-250", "--bearing",
            "S 62d10m W", "--turn", "left", "--show", "deflections,coordinates"});
  const nlohmann::json& table = json["tables"]["deflections"];
  const nlohmann::json& rows = json["coordinates"];
  // Pairs each line name with its chord column in the deflection table and its signed offset. A
  // minus line sits nearer the radius point: -OS2 lies at 750 - 25 = 725 from it, +OS2 at 775.
  const struct {
    const char* line;
    const char* chord;
    double offset;
  } lines[] = {{"-OS2", "chord_minus_offset2", -25.0}, {"-OS1", "chord_minus_offset1", -12.5}, {"CL", "chord", 0.0},
               {"+OS1", "chord_plus_offset1", 12.5},   {"+OS2", "chord_plus_offset2", 25.0}};
  const Point radiusPoint = RowPoint(KeyRow(rows, "RP"));
  for (const auto& line : lines) {
    SCOPED_TRACE(line.line);
    const std::vector<Point> points = LinePoints(rows, line.line);
    // One point per deflection row, so point i and table row i are the same station.
    ASSERT_EQ(points.size(), table.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(Distance(points[i], radiusPoint), 750.0 + line.offset, 1e-8);
      if (i > 0) {
        // Row 0 has no previous station, so chords are checked from the second station on.
        EXPECT_NEAR(Distance(points[i], points[i - 1]), table[i][line.chord].get<double>(), 1e-8) << i;
      }
    }
  }
  // Each station's row carries its station and its signed offset.
  for (const nlohmann::json& row : rows) {
    // Station rows carry an empty point name; key-point rows are skipped.
    if (row["point"] != "") continue;
    EXPECT_TRUE(row["station"].is_number());
    EXPECT_TRUE(row["offset"].is_number());
  }
  // The radius point is not on the alignment, so JSON gives it a null station.
  EXPECT_TRUE(KeyRow(rows, "RP")["station"].is_null());
}

// Worked by hand: R 1000, delta 90, PC at N 1000 E 1000 heading north,
// turning right: PI N 2000 E 1000, PT N 2000 E 2000, RP N 1000 E 2000. The
// instrument on N 1000 E 0 with a backsight due west (N 1000 E -500).
TEST(CoordinatesTest, AzimuthDistanceAndAngleRightFromTheInstrument) {
  // Hand numbers: the arc is 1000 × pi/2 = 1570.80, so the PT is 10+00 + 1570.80 = 25+70.80. The
  // PI is T = R tan 45 = 1000 past the PC, at 20+00.
  const Args curve = {"horizontal", "--radius", "1000", "--delta", "90",    "--pc",     "10+00",  "--north",
                      "1000",       "--east",   "1000", "--azimuth", "0",   "--turn",   "right",  "--from",
                      "1000,0",     "--backsight", "1000,-500", "--show", "coordinates", "--increment", "0"};
  const CommandLineRun text = RunCurvecalc(curve);
  ASSERT_EQ(text.status, 0) << text.err;
  // PC: due east, 1000 ft; turned 180 from the west. PI: north-east,
  // 1000 sqrt 2. PT: atan(2000 / 1000) = 63 deg 26 min 5.82 sec, 1000 sqrt 5,
  // and 90 more from the backsight. RP: due east, 2000 ft.
  const char* expected[] = {
      "    Occupied point  N 1000.0000  E 0.0000\n"
      "    Backsight       N 1000.0000  E -500.0000\n",
      "     Station  Point Line       Northing        Easting  Deg  Min    Sec      Distance  Deg  Min    Sec\n",
      "    10+00.00  PC              1000.0000      1000.0000   90    0   0.00     1000.0000  180    0   0.00\n",
      "    20+00.00  PI              2000.0000      1000.0000   45    0   0.00     1414.2136  135    0   0.00\n",
      "    25+70.80  PT              2000.0000      2000.0000   63   26   5.82     2236.0680  153   26   5.82\n",
      "              RP              1000.0000      2000.0000   90    0   0.00     2000.0000  180    0   0.00\n",
      "    25+70.80          CL      2000.0000      2000.0000   63   26   5.82     2236.0680  153   26   5.82\n",
  };
  // Each fragment must appear somewhere in the text output; their order is not checked.
  for (const char* line : expected) EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;

  const nlohmann::json rows = Json(curve)["coordinates"];
  const nlohmann::json& pt = KeyRow(rows, "PT");
  // From the instrument at N 1000 E 0 to the PT: dN = 1000, dE = 2000, so atan2(2000, 1000) ≈
  // 63.4349°. That gives 0.4349 × 60 = 26.094 min and 0.094 × 60 ≈ 5.8157 sec.
  EXPECT_NEAR(pt["azimuth"].get<double>(), std::atan2(2000.0, 1000.0) * 180.0 / M_PI, 1e-10);
  EXPECT_EQ(pt["azimuth_degrees"], 63);
  EXPECT_EQ(pt["azimuth_minutes"], 26);
  EXPECT_NEAR(pt["azimuth_seconds"].get<double>(), 5.8157, 1e-4);
  EXPECT_NEAR(pt["distance"].get<double>(), 1000.0 * std::sqrt(5.0), 1e-9);
  // Angle right is the target's azimuth minus the backsight's (270), wrapped into a full circle.
  // For the PT: 63.43 - 270 + 360 = 153.43. For the PC: 90 - 270 + 360 = 180.
  EXPECT_NEAR(pt["angle_right"].get<double>(), 90.0 + std::atan2(2000.0, 1000.0) * 180.0 / M_PI, 1e-10);
  EXPECT_NEAR(KeyRow(rows, "PC")["angle_right"].get<double>(), 180.0, 1e-10);
}

// Compound: the PT is the PI plus the PI-to-PT tangent, and the arcs walked
// chord by chord (2R sin(delta/2) at half each arc's turn) reach it too.
TEST(CoordinatesTest, CompoundAndSpiralCommandsEndOnTheirForwardTangent) {
  const nlohmann::json compound =
      Json({"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pc", "10+00",
            "--offset", "10", "--north", "512345.6789", "--east", "2012345.6789", "--azimuth", "310", "--turn", "left",
            "--show", "coordinates"});
  // The tangents come from the command's own elements. This test checks that the placed points
  // agree with them, not the tangent formulas.
  const double Tin = compound["elements"]["tangent_pc_to_pi"].get<double>(),
               Tout = compound["elements"]["tangent_pi_to_pt"].get<double>();
  const Point pc{512345.6789, 2012345.6789};
  // The arcs turn 20 + 30 = 50 degrees left, so the forward tangent runs on 310 - 50 = 260.
  const Point pi = Along(pc, 310.0, Tin), pt = Along(pi, 310.0 - 50.0, Tout);
  // The first arc's long chord is 2R sin(Δ/2) = 2000 sin 10 ≈ 347.30, on 310 - 10 = 300. The
  // second is 1000 sin 15 ≈ 258.82, on 310 - 20 - 15 = 275.
  Point walked = Along(pc, 310.0 - 10.0, 2000.0 * std::sin(10.0 * M_PI / 180.0));
  walked = Along(walked, 310.0 - 20.0 - 15.0, 1000.0 * std::sin(15.0 * M_PI / 180.0));
  EXPECT_LT(Distance(walked, pt), 1e-6);
  const nlohmann::json& rows = compound["coordinates"];
  EXPECT_LT(Distance(RowPoint(KeyRow(rows, "PI")), pi), 1e-6);
  EXPECT_LT(Distance(RowPoint(KeyRow(rows, "PT")), pt), 1e-6);
  EXPECT_LT(Distance(LinePoints(rows, "CL").back(), pt), 1e-6);
  EXPECT_LT(Distance(RowPoint(KeyRow(rows, "PCC")), Along(pc, 300.0, 2000.0 * std::sin(10.0 * M_PI / 180.0))), 1e-6);
  // The first arc's offset lines lie 1000 -+ 10 from its radius point.
  for (const nlohmann::json& row : rows)
    if (row["line"] == "+OS1" && row["station"].get<double>() < 1349.0) {
      EXPECT_NEAR(Distance(RowPoint(row), RowPoint(KeyRow(rows, "RP1"))), 1010.0, 1e-8);
    }

  // Spiral: placed at the PI, it ends Ts along the forward tangent.
  const nlohmann::json spiral =
      Json({"spiral", "--pi", "50+00", "--delta", "40:30:00", "--degree", "4", "--spiral-length", "200", "--north",
            "5000", "--east", "5000", "--bearing", "N 75d15m E", "--turn", "right", "--show", "coordinates"});
  // Ts is read from the command's elements. The bearing N 75d15m E is azimuth 75.25, and delta
  // 40:30:00 is 40.5.
  const double Ts = spiral["elements"]["total_tangent"].get<double>();
  const nlohmann::json& spiralRows = spiral["coordinates"];
  // Turning right, the forward tangent runs on 75.25 + 40.5 = 115.75.
  const Point st = Along({5000, 5000}, 75.25 + 40.5, Ts);
  EXPECT_LT(Distance(RowPoint(KeyRow(spiralRows, "ST")), st), 1e-6);
  EXPECT_LT(Distance(LinePoints(spiralRows, "CL").back(), st), 1e-6);
  EXPECT_LT(Distance(LinePoints(spiralRows, "CL").front(), Along({5000, 5000}, 75.25, -Ts)), 1e-6);
  // Stations run on from the TS to the ST, the arc's between the SC and the CS.
  double previous = -1.0;
  std::size_t count = 0;
  // Only station rows are counted, and they must never go back. Ties are allowed because the SC
  // and CS repeat stations the arc also reaches.
  for (const nlohmann::json& row : spiralRows) {
    if (row["point"] != "") continue;
    EXPECT_GE(row["station"].get<double>(), previous);
    previous = row["station"].get<double>();
    ++count;
  }
  // 43+71.15 to 55+83.65 at 50 ft: the TS, 44+00 ... 55+50 (24), and the ST;
  // the SC and the CS once each from their spiral tables.
  EXPECT_EQ(count, 1u + 24u + 1u + 2u);

  // Each command is run with three bad endings: placement without an azimuth, coordinates asked
  // for without placement, and svg with --show report. Each must fail with status 2.
  for (const char* command : {"compound", "spiral"}) {
    const Args args = std::string(command) == "spiral"
                          ? Args{"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "150"}
                          : Args{"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30",
                                 "--pc", "10+00"};
    for (const Args& extra : {Args{"--north", "1", "--east", "2", "--turn", "left"}, Args{"--show", "coordinates"},
                              Args{"--format", "svg", "--show", "report"}}) {
      Args faulty = args;
      faulty.insert(faulty.end(), extra.begin(), extra.end());
      const CommandLineRun run = RunCurvecalc(faulty);
      EXPECT_EQ(run.status, 2) << command << " " << extra[0];
      // The expected message is picked from the ending's first or second word.
      EXPECT_NE(run.err.find(extra[0] == "--north" ? "--azimuth (or --bearing) missing" : extra[1] == "coordinates"
                                                                                              ? "--show coordinates needs"
                                                                                              : "draws the plan"),
                std::string::npos)
          << run.err;
    }
  }
}

TEST(CoordinatesTest, TheInstrumentOnAPointAndAnglesAroundTheCircle) {
  const PlanPoint o{100.0L, 100.0L};
  // On the point itself: no direction, no distance.
  EXPECT_EQ(AzimuthBetween(o, o), 0.0L);
  EXPECT_EQ(DistanceBetween(o, o), 0.0L);
  const struct {
    PlanPoint target;
    long double azimuth;
  } quadrants[] = {{{200, 100}, 0}, {{200, 200}, 45}, {{100, 200}, 90}, {{0, 200}, 135},
                   {{0, 100}, 180}, {{0, 0}, 225},    {{100, 0}, 270},  {{200, 0}, 315}};
  // The targets sit at 45-degree steps around o. North 200, east 200 is north-east, so 45; north
  // 0, east 0 is south-west, so 225.
  for (const auto& q : quadrants) EXPECT_NEAR((double)AzimuthBetween(o, q.target), (double)q.azimuth, 1e-12);
  // Turned clockwise from a backsight due north-west to a point due east: 135.
  EXPECT_NEAR((double)AngleRight(o, {200, 0}, {100, 200}), 135.0, 1e-12);
  EXPECT_NEAR((double)AngleRight(o, {100, 200}, {200, 0}), 225.0, 1e-12);
  // The result must stay below 360 even though -1e-30 + 360 rounds to exactly 360 in long double.
  EXPECT_NEAR((double)FullCircle(-1e-30L), 0.0, 1e-12);
  EXPECT_LT(FullCircle(-1e-30L), 360.0L);
  // 725 - 720 = 5.
  EXPECT_NEAR((double)FullCircle(725.0L), 5.0, 1e-12);
}

// N a E is a, S a E is 180 - a, S a W is 180 + a, and N a W is 360 - a, with N 0 W kept at 0
// rather than 360. For example, 30:15:36 = 30 + 15/60 + 36/3600 = 30.26. Case, inner blanks and
// outer blanks do not matter.
TEST(CoordinatesTest, AQuadrantBearingIsAnAzimuth) {
  const struct {
    const char* text;
    double azimuth;
  } bearings[] = {
      {"N 45d30m E", 45.5},  {"N45d30mE", 45.5},       {"S 45d30m E", 134.5},     {"S 45d30m W", 225.5},
      {"N 45d30m W", 314.5}, {"n 10 e", 10.0},         {"S12.5W", 192.5},         {"N 0 E", 0.0},
      {"N 0 W", 0.0},        {"S 0 W", 180.0},         {"N 90 E", 90.0},          {"S 90 W", 270.0},
      {"N 30:15:36 E", 30.26}, {"N 30\u00b015'36\" W", 329.74}, {" S 1d E ", 179.0},
  };
  for (const auto& b : bearings) EXPECT_NEAR(ParseBearing("--bearing", b.text), b.azimuth, 1e-9) << b.text;
  const struct {
    const char* text;
    const char* why;
  } faults[] = {
      {"N 91 E", "at most 90"}, {"N 45 N", "not a bearing"},    {"E 45 N", "not a bearing"},
      {"45", "not a bearing"},  {"N E", "not a bearing"},       {"", "not a bearing"},
      {"N -45 E", "does not parse"}, {"N 45x E", "does not parse"}, {"N 45:60 E", "does not parse"},
      {"N 45 E 3", "not a bearing"},
  };
  // Each fault must throw UsageError. If nothing is thrown, that is recorded as a failure.
  for (const auto& f : faults) {
    try {
      ParseBearing("--bearing", f.text);
      ADD_FAILURE() << f.text;
    } catch (const UsageError& fault) {
      const std::string what = fault.what();
      // rfind at position 0 tests a prefix: the message must begin with the option and the text as
      // given.
      EXPECT_EQ(what.rfind(std::string("--bearing '") + f.text + "'", 0), 0u) << what;
      EXPECT_NE(what.find(f.why), std::string::npos) << what;
    }
  }
}

// Placement options go onto an unplaced curve. Each fault must give status 2 and write nothing to
// stdout, and one message lists every missing placement option.
TEST(CoordinatesTest, PlacementFaultsNameTheirOptions) {
  const Args curve = {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00"};
  const Args placed = {"--north", "1", "--east", "2", "--azimuth", "3", "--turn", "left"};
  struct Fault {
    Args extra;
    const char* message;
  };
  const Fault faults[] = {
      {{"--north", "1"}, "--east, --azimuth (or --bearing), --turn missing"},
      {{"--north", "1", "--east", "2", "--bearing", "N 3 E"}, "--turn missing"},
      {{"--east", "2", "--azimuth", "3", "--turn", "left"}, "--north missing"},
      {{"--north", "1", "--east", "2", "--turn", "right"}, "--azimuth (or --bearing) missing"},
      {{"--north", "1", "--east", "2", "--azimuth", "3", "--bearing", "N 3 E", "--turn", "left"}, "not both"},
      {{"--north", "1", "--east", "2", "--azimuth", "3", "--turn", "up"}, "--turn 'up': is not left or right"},
      {{"--north", "1", "--east", "2", "--azimuth", "360", "--turn", "left"}, "--azimuth '360': must be below 360"},
      {{"--north", "1", "--east", "2", "--azimuth", "-3", "--turn", "left"}, "--azimuth '-3'"},
      {{"--north", "x", "--east", "2", "--azimuth", "3", "--turn", "left"}, "--north 'x': is not a number"},
      {{"--north", "1", "--east", "2", "--bearing", "N 100 E", "--turn", "left"}, "--bearing 'N 100 E'"},
      {{"--show", "coordinates"}, "--show coordinates needs --north"},
      {{"--from", "1,2"}, "--from needs the curve placed"},
      {{"--format", "svg", "--show", "report"}, "--format svg draws the plan"},
  };
  for (const Fault& fault : faults) {
    Args args = curve;
    args.insert(args.end(), fault.extra.begin(), fault.extra.end());
    SCOPED_TRACE(fault.message);
    const CommandLineRun run = RunCurvecalc(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(fault.message), std::string::npos) << run.err;
  }
  // These follow a complete placement, so only the --from and --backsight checks can fail.
  const Fault instrumentFaults[] = {
      {{"--backsight", "1,2"}, "--backsight needs --from"},
      {{"--from", "1"}, "--from '1': needs two values"},
      {{"--from", "1,2", "--backsight", "1,2"}, "is the occupied point itself"},
      {{"--from", "1,y"}, "--from 'y': is not a number"},
  };
  for (const Fault& fault : instrumentFaults) {
    Args args = curve;
    args.insert(args.end(), placed.begin(), placed.end());
    args.insert(args.end(), fault.extra.begin(), fault.extra.end());
    SCOPED_TRACE(fault.message);
    const CommandLineRun run = RunCurvecalc(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(fault.message), std::string::npos) << run.err;
  }
  // Placed but not asked for coordinates: the tables as before.
  Args args = curve;
  args.insert(args.end(), placed.begin(), placed.end());
  // Placement alone must not change the default tables' text.
  EXPECT_EQ(RunCurvecalc(args).out, RunCurvecalc(curve).out);
}

TEST(CoordinatesTest, CsvAndJsonNameTheColumns) {
  // From the PC at N 5000 E 5000 on bearing 45 turning right, the RP is 1000 on azimuth 135: N
  // 5000 - 707.1068 = 4292.8932, E 5707.1068.
  const Args curve = {"horizontal", "--radius",  "1000", "--delta", "30",    "--pc",          "10+00",
                      "--north",    "5000",      "--east", "5000",  "--bearing", "N 45d E", "--turn",
                      "right",      "--offset",  "10",   "--from",  "5000,5100", "--show", "coordinates"};
  Args csvArgs = curve;
  csvArgs.insert(csvArgs.end(), {"--format", "csv"});
  const CommandLineRun csv = RunCurvecalc(csvArgs);
  ASSERT_EQ(csv.status, 0) << csv.err;
  // Splitting at the first LF leaves the CR of the CR LF record end on the header.
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "point,station,station_text,line,offset,north,east,azimuth,azimuth_degrees,azimuth_minutes,"
            "azimuth_seconds,distance\r");
  // The radius point has no station and no line.
  EXPECT_NE(csv.out.find("\r\nRP,,,,,4292.893218813"), std::string::npos) << csv.out;
  // A line whose name begins with - is kept as text by a spreadsheet.
  EXPECT_NE(csv.out.find("\r\n,1000,10+00.00,'-OS1,-10,"), std::string::npos) << csv.out;

  const nlohmann::json json = Json(curve);
  const nlohmann::json& placement = json["inputs"]["placement"];
  EXPECT_EQ(placement["north"]["value"], 5000.0);
  EXPECT_EQ(placement["bearing"]["decimal_degrees"], 45.0);
  EXPECT_EQ(placement["bearing"]["given"], "N 45d E");
  EXPECT_EQ(placement["turn"]["value"], "right");
  EXPECT_EQ(placement["from"]["east"], 5100.0);
  // 7 stations on three lines after the four key points.
  EXPECT_EQ(json["coordinates"].size(), 4u + 7u * 3u);
}

}  // namespace
