/*
 * Checks spirals of different lengths on the two sides. The geometry tests drive the curve from
 * its curvatures alone with Walk, a Simpson's rule integration, and require it to meet both
 * tangents where the program's tangents and spiral offsets say. The remaining tests run the
 * command line program through RunCurvecalc, mostly with JSON output read by pointer, comparing
 * equal sides with the single spiral length, the clothoid parameter with the length, metres with
 * feet, the placed coordinates, every output format, and the refusals with their exit status and
 * message.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "spiral/spiral_geometry.h"
#include "support/command_line_run.h"
#include "support/refusal_check.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Simpson's rule for the point reached along a stretch whose heading is
// heading(s), from s = 0 to length.
struct Pose {
  // Position and heading in radians, heading measured from the back tangent.
  double x = 0.0, y = 0.0, heading = 0.0;
};
// Twenty thousand steps: Simpson's rule needs an even count. heading gives the turn since the
// start, added to from.heading.
Pose Walk(Pose from, double length, const std::function<double(double)>& heading) {
  // A zero length returns before heading is called, so a lambda dividing by that length is never
  // evaluated.
  if (length == 0.0) return from;
  const int steps = 20000;
  const double h = length / steps;
  double x = 0.0, y = 0.0;
  for (int i = 0; i <= steps; ++i) {
    const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double a = from.heading + heading(i * h);
    x += weight * std::cos(a);
    y += weight * std::sin(a);
  }
  return {from.x + x * h / 3.0, from.y + y * h / 3.0, from.heading + heading(length)};
}

// The curve driven from the TS along the back tangent (x ahead, y to the
// right, the PI at the origin): the entering spiral, the arc, the leaving
// spiral, by their curvatures alone. It must leave along the ahead tangent
// and stop on it T2 from the PI.
TEST(UnequalSpirals, TangentToBothTangentsAndTheStOnTheAheadTangent) {
  // Includes a missing entering spiral, a missing leaving spiral and equal sides.
  const struct {
    double delta, degree, in, out;
  } cases[] = {
      {30.0, 5.0, 200.0, 150.0}, {30.0, 5.0, 0.0, 200.0},   {40.5, 4.0, 250.0, 0.0},
      {12.0, 3.0, 100.0, 300.0}, {100.0, 10.0, 300.0, 100.0}, {30.0, 5.0, 200.0, 200.0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.delta) + " " + std::to_string(k.in) + " " + std::to_string(k.out));
    SpiralInputs in{5000.0, k.delta, k.degree, k.in};
    in.leavingLength = k.out;
    in.evaluation = SpiralEvaluation::Clothoid;
    const SpiralCurve c = ComputeSpiralCurve(in);
    ASSERT_EQ(c.fault, SpiralFault::None) << c.refusal;
    const double r = c.radius, l1 = k.in, l2 = k.out, lc = c.circularLength;
    const double t1 = c.Side(false).tangent, t2 = c.Side(true).tangent;
    // The stations span both spirals and the arc; TS is the PI less the tangent on the entering
    // side.
    EXPECT_NEAR(c.stStation - c.tsStation, l1 + lc + l2, 1e-9 * (l1 + lc + l2));
    EXPECT_NEAR(c.tsStation, 5000.0 - t1, 1e-9);

    const Pose ts{-t1, 0.0, 0.0};  // on the back tangent, along it
    // Curvature rises linearly from 0 to 1/r, so the heading is s^2 / (2 r l1), l1 / (2 r) at the
    // SC.
    const Pose sc = Walk(ts, l1, [&](double s) { return s * s / (2.0 * r * l1); });
    const Pose cs = Walk(sc, lc, [&](double s) { return s / r; });
    // Curvature falls linearly from 1/r to 0: the integral of (1 - s / l2) / r, again l2 / (2 r)
    // at the end.
    const Pose st = Walk(cs, l2, [&](double s) { return (s - s * s / (2.0 * l2)) / r; });
    const double delta = k.delta * Pi / 180.0, length = l1 + lc + l2;
    // Both spirals and the arc must turn exactly the deflection.
    EXPECT_NEAR(st.heading, delta, 1e-9);
    // Square to the ahead tangent, and along it from the PI.
    EXPECT_LT(std::fabs(-std::sin(delta) * st.x + std::cos(delta) * st.y), 1e-9 * length);
    // Projection of the ST onto the ahead tangent, which must equal the tangent on the leaving
    // side.
    EXPECT_NEAR(std::cos(delta) * st.x + std::sin(delta) * st.y, t2, 1e-9 * length);
    // Each spiral's end where its own x and y put it.
    EXPECT_NEAR(sc.x, -t1 + c.spiralX, 1e-9 * length);
    EXPECT_NEAR(sc.y, c.spiralY, 1e-9 * length);
    const SpiralSideValues out = c.Side(true);
    // The CS lies back from the ST by the leaving side's x along the ahead tangent and its y
    // square to it, toward the inside of the turn.
    EXPECT_NEAR(cs.x, t2 * std::cos(delta) - out.x * std::cos(delta) - out.y * std::sin(delta), 1e-9 * length);
    EXPECT_NEAR(cs.y, t2 * std::sin(delta) - out.x * std::sin(delta) + out.y * std::cos(delta), 1e-9 * length);
  }
}

// For each side, the row at that spiral's full length must land on the side's x and y and reach
// its theta, which is length / (2 R).
TEST(UnequalSpirals, LayoutRowsOfEachSpiralAlongItsOwnLength) {
  SpiralInputs in{5000.0, 30.0, 5.0, 200.0};
  in.leavingLength = 120.0;
  in.evaluation = SpiralEvaluation::Clothoid;
  const SpiralCurve c = ComputeSpiralCurve(in);
  for (const bool leaving : {false, true}) {
    const SpiralSideValues side = c.Side(leaving);
    SpiralRowCarry carry;
    const SpiralRow end = ComputeSpiralRow(c, side.length, carry, leaving);
    EXPECT_NEAR(end.x, side.x, 1e-9);
    EXPECT_NEAR(end.y, side.y, 1e-9);
    EXPECT_NEAR(SpiralAngleAt(c, side.length, leaving), side.theta, 1e-15);
    EXPECT_NEAR(side.thetaDegrees * Pi / 180.0, side.length / (2.0 * c.radius), 1e-15);
  }
}


// PI 50+00, delta 30 and D 5, with the spiral options appended.
Args Spiral(Args extra) {
  Args args = {"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// On a failing run the status check fails and an empty JSON value is returned instead of parsing
// the error output.
nlohmann::json Json(const Args& args) {
  Args with = args;
  with.insert(with.end(), {"--format", "json"});
  const CommandLineRun r = RunCurvecalc(with);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
}

// Pointer lookup with at, which throws when the key is absent.
double Number(const nlohmann::json& j, const std::string& pointer) {
  return j.at(nlohmann::json::json_pointer(pointer)).get<double>();
}

// Equal spirals given side by side are the curve --spiral-length gives; the
// series and the clothoid differ only past the ninth power of θs.
TEST(UnequalSpirals, EqualSidesAreTheSpiralLengthCurve) {
  // 478.7307... is sqrt(R Ls) = sqrt(1145.9156 * 200), the clothoid parameter that gives Ls 200.
  const nlohmann::json series = Json(Spiral({"--spiral-length", "200"}));
  const nlohmann::json sides = Json(Spiral({"--spiral-in", "200", "--spiral-out", "200"}));
  const nlohmann::json byParameter = Json(Spiral({"--a-in", "478.7307364817192", "--a-out", "478.7307364817192"}));
  // A single spiral length is evaluated by the five-term series, spirals given per side as the
  // clothoid.
  EXPECT_EQ(series["elements"]["spiral_evaluation"], "five_term_series");
  EXPECT_EQ(sides["elements"]["spiral_evaluation"], "clothoid");
  for (const nlohmann::json* other : {&sides, &byParameter}) {
    // Radius, circle angle and arc length depend only on D, delta and Ls, so they match to 1e-9
    // whichever evaluation is used; values built from x and y get 1e-8.
    for (const char* exact : {"/elements/radius", "/elements/delta_circle/decimal_degrees", "/elements/circular_length"})
      EXPECT_NEAR(Number(*other, exact), Number(series, exact), 1e-9) << exact;
    for (const char* key : {"ts", "sc", "cs", "st"})
      EXPECT_NEAR(Number(*other, std::string("/stations/") + key + "/station"),
                  Number(series, std::string("/stations/") + key + "/station"), 1e-8)
          << key;
    for (const char* side : {"spiral_in", "spiral_out"}) {
      const std::string at = std::string("/elements/") + side + "/";
      EXPECT_NEAR(Number(*other, at + "length"), 200.0, 1e-9);
      EXPECT_NEAR(Number(*other, at + "theta_spiral/decimal_degrees"),
                  Number(series, "/elements/theta_spiral/decimal_degrees"), 1e-12);
      // Per-side keys paired with the names of the single-spiral elements.
      const struct {
        const char *mine, *old;
      } pairs[] = {{"x", "spiral_x"},   {"y", "spiral_y"},        {"p", "spiral_p"},
                   {"k", "spiral_k"},   {"tangent", "total_tangent"}, {"long_tangent", "long_tangent"},
                   {"short_tangent", "short_tangent"}, {"chord", "spiral_chord"}};
      for (const auto& p : pairs)
        EXPECT_NEAR(Number(*other, at + p.mine), Number(series, std::string("/elements/") + p.old), 1e-8) << p.mine;
    }
    for (const char* table : {"entering", "leaving"}) {
      const nlohmann::json &a = (*other)["tables"][table], &b = series["tables"][table];
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i)
        for (const char* column : {"station", "deflection", "total_chord", "chord", "tangent_offset_x", "tangent_offset_y"})
          EXPECT_NEAR(a[i][column].get<double>(), b[i][column].get<double>(), 1e-8) << table << i << column;
    }
  }
}

TEST(UnequalSpirals, ClothoidParameterGivesLength) {
  // R 1000: A 400 is Ls 160, A 300 is 90.
  const Args base = {"spiral", "--pi", "20+00", "--delta", "25", "--radius", "1000"};
  Args byA = base, byLength = base;
  byA.insert(byA.end(), {"--a-in", "400", "--a-out", "300"});
  byLength.insert(byLength.end(), {"--spiral-in", "160", "--spiral-out", "90"});
  const nlohmann::json a = Json(byA), l = Json(byLength);
  EXPECT_NEAR(Number(a, "/elements/spiral_in/length"), 160.0, 1e-9);
  EXPECT_NEAR(Number(a, "/elements/spiral_out/length"), 90.0, 1e-9);
  EXPECT_NEAR(Number(l, "/elements/spiral_in/parameter"), 400.0, 1e-9);
  EXPECT_NEAR(Number(l, "/elements/spiral_out/parameter"), 300.0, 1e-9);
  // The inputs section echoes each option as it was typed.
  EXPECT_EQ(a["inputs"]["a_in"]["given"], "400");
  EXPECT_EQ(l["inputs"]["spiral_out"]["given"], "90");
  for (const char* key : {"ts", "sc", "cs", "st"})
    EXPECT_NEAR(Number(a, std::string("/stations/") + key + "/station"),
                Number(l, std::string("/stations/") + key + "/station"), 1e-9);
}

// With no entering spiral the TS and SC are the same station, p is zero and the entering table is
// empty.
TEST(UnequalSpirals, OneSideWithoutSpiral) {
  const nlohmann::json j = Json(Spiral({"--spiral-in", "0", "--spiral-out", "200", "--show", "report,entering,leaving"}));
  EXPECT_EQ(Number(j, "/stations/ts/station"), Number(j, "/stations/sc/station"));
  EXPECT_NEAR(Number(j, "/stations/st/station") - Number(j, "/stations/cs/station"), 200.0, 1e-9);
  EXPECT_EQ(Number(j, "/elements/spiral_in/length"), 0.0);
  EXPECT_EQ(Number(j, "/elements/spiral_in/p"), 0.0);
  EXPECT_TRUE(j["tables"]["entering"].empty());
  EXPECT_EQ(j["tables"]["leaving"].size(), 6u);
  // The tangent on the spiral's side is the longer.
  EXPECT_GT(Number(j, "/elements/spiral_out/tangent"), Number(j, "/elements/spiral_in/tangent"));
}

// The same unequal curve in metres is the one in feet scaled by 0.3048.
TEST(UnequalSpirals, MetresAsFeet) {
  // The feet run uses the metric values divided by 0.3048: 1200 / 0.3048 = 3937.0079, 300 / 0.3048
  // = 984.2520, and so on.
  const nlohmann::json metres = Json({"spiral", "--units", "metres", "--pi", "1+200", "--delta", "25", "--radius",
                                      "300", "--spiral-in", "60", "--spiral-out", "40"});
  const nlohmann::json feet = Json({"spiral", "--pi", "3937.007874015748", "--delta", "25", "--radius",
                                    "984.251968503937", "--spiral-in", "196.85039370078738", "--spiral-out",
                                    "131.23359580052494"});
  EXPECT_EQ(metres["units"], "metres");
  EXPECT_EQ(metres["stations"]["pi"]["station_text"], "1+200.000");
  for (const char* key : {"ts", "sc", "cs", "st"}) {
    const std::string at = std::string("/stations/") + key + "/station";
    // The tolerance is relative to each metric value.
    EXPECT_NEAR(Number(metres, at), Number(feet, at) * 0.3048, 1e-9 * Number(metres, at)) << key;
  }
  for (const char* value : {"/elements/spiral_in/tangent", "/elements/spiral_out/tangent", "/elements/external",
                            "/elements/spiral_out/x", "/elements/spiral_in/p"})
    EXPECT_NEAR(Number(metres, value), Number(feet, value) * 0.3048, 1e-9 * Number(metres, value)) << value;
}

// Placed, the CS the leaving spiral reaches back from the ST lies on the arc
// the entering spiral ends on at the SC.
TEST(UnequalSpirals, PlacedArcMeetsTheLeavingSpiral) {
  // RP is the arc's centre; both ends of the arc must lie one radius from it, R = 18000 / (5 pi) =
  // 1145.9156.
  const nlohmann::json j = Json(Spiral({"--spiral-in", "250", "--spiral-out", "120", "--north", "5000", "--east",
                                        "2000", "--azimuth", "30", "--turn", "left", "--show", "coordinates"}));
  std::map<std::string, std::pair<double, double>> at;
  for (const nlohmann::json& row : j["coordinates"])
    if (row["point"] != "") at[row["point"]] = {row["north"].get<double>(), row["east"].get<double>()};
  ASSERT_EQ(at.count("RP"), 1u);
  const double radius = 18000.0 / (Pi * 5.0);
  for (const char* point : {"SC", "CS"})
    EXPECT_NEAR(std::hypot(at[point].first - at["RP"].first, at[point].second - at["RP"].second), radius,
                1e-9 * radius)
        << point;
}

TEST(UnequalSpirals, EveryFormatAndTheReportSaysTheEvaluation) {
  const Args unequal = Spiral({"--spiral-in", "200", "--spiral-out", "150"});
  // Unequal sides, one side without spiral, and a metric curve given by clothoid parameters with
  // none leaving.
  for (const Args& args : {unequal, Spiral({"--spiral-in", "0", "--spiral-out", "150"}),
                           Args{"spiral", "--units", "metres", "--pi", "1+200", "--delta", "25", "--radius", "300",
                                "--a-in", "120", "--a-out", "0"}}) {
    for (const char* format : {"text", "csv", "json", "svg"}) {
      Args with = args;
      with.insert(with.end(), {"--format", format});
      // The CSV output carries the evaluation line only when the report is shown.
      if (std::string(format) == "csv") with.insert(with.end(), {"--show", "report"});
      const CommandLineRun r = RunCurvecalc(with);
      EXPECT_EQ(r.status, 0) << format << " " << r.err;
      if (std::string(format) == "text") {
        EXPECT_NE(r.out.find("  spirals:       clothoid to full precision"), std::string::npos);
      }
      if (std::string(format) == "csv") {
        EXPECT_NE(r.out.find("\r\nspiral_evaluation,clothoid\r\n"), std::string::npos);
      }
    }
  }
  const CommandLineRun text = RunCurvecalc(unequal);
  const std::vector<std::string> lines = SplitLines(text.out, "\n");
  // The Ls line gives the entering and leaving lengths side by side.
  EXPECT_EQ(lines[14], "  Ls:              200.0000                150.0000              Length        ");
  const CommandLineRun series =
      RunCurvecalc(Spiral({"--spiral-length", "200", "--format", "csv", "--show", "report"}));
  EXPECT_NE(series.out.find("\r\nspiral_evaluation,five_term_series\r\n"), std::string::npos) << series.out;
}

// Conflicting or missing options exit with status 2; curves that cannot be built exit with 1.
TEST(UnequalSpirals, Refusals) {
  const struct {
    Args args;
    int status;
    std::string message;
  } cases[] = {
      {Spiral({"--spiral-length", "200", "--spiral-in", "100", "--spiral-out", "100"}), 2,
       "--spiral-length gives both spirals"},
      {Spiral({"--spiral-length", "200", "--a-out", "100"}), 2, "--spiral-length gives both spirals"},
      {Spiral({"--spiral-in", "100", "--a-in", "300", "--spiral-out", "100"}), 2,
       "--spiral-in and --a-in: give this spiral by one of them"},
      {Spiral({"--spiral-in", "100"}), 2, "give --spiral-out or --a-out as well"},
      {Spiral({}), 2, "give --spiral-length for both spirals, or each its own"},
      {Spiral({"--spiral-in", "-5", "--spiral-out", "100"}), 2, "cannot be negative"},
      {Spiral({"--spiral-in", "100", "--a-out", "-300"}), 2, "cannot be negative"},
      {Spiral({"--spiral-in", "0", "--a-out", "0"}), 1, "no spiral on either side"},
      // 10 degrees of spirals against a delta of 9, equal or not.
      {{"spiral", "--pi", "50+00", "--delta", "9", "--degree", "5", "--spiral-in", "200", "--spiral-out", "200"}, 1,
       "the spirals turn 10.000000 degrees, more than the deflection of 9.000000 degrees"},
      {{"spiral", "--pi", "50+00", "--delta", "9", "--degree", "5", "--spiral-in", "300", "--spiral-out", "100"}, 1,
       "the spirals turn 10.000000 degrees, more than the deflection of 9.000000 degrees"},
  };
  for (const auto& c : cases) {
    std::string line;
    // The arguments joined into one line, shown with any failure.
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    ExpectRefused(RunCurvecalc(c.args), "spiral", c.status, c.message);
  }
}

}  // namespace
