#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "numbers/station_notation.h"
#include "support/command_line_run.h"

namespace {

TEST(ReadStation, EveryFormTheScreenTakes) {
  const struct {
    const char* text;
    double feet;
  } cases[] = {
      {"12", 1200},          {"12+", 1200},     {"12+3", 1230},   {"12+34", 1234},  {"12+34.56", 1234.56},
      {"12+34.", 1234},      {"1234.56", 1234.56}, {"12.", 12},   {".5", 0.5},      {"+34", 34},
      {"+05.25", 5.25},      {"0", 0},          {"00+00.00", 0},  {"1000+00.01", 100000.01},
      {"-12", -1200},        {"-1+55.00", -155}, {"-0+07.41", -7.41},
  };
  for (const auto& c : cases) {
    const StationText read = ReadStation(c.text);
    EXPECT_EQ(read.reading, StationReading::Feet) << c.text;
    // The digits are read as one decimal number: the nearest double, exactly.
    EXPECT_EQ(read.feet, c.feet) << c.text;
  }
}

TEST(ReadStation, TextsThatAreNoStation) {
  for (const char* text : {"", "-", ".", "+", "-+", "12+345", "12+3.4", "12++00", "1+2+3", "12+34.5.6", "1e3",
                           "12 ", " 12", "0x10", "12+a", "--12", "nan", "inf"})
    EXPECT_EQ(ReadStation(text).reading, StationReading::NotAStation) << "'" << text << "'";
}

// What FormatStation writes reads back as the station to the hundredth it
// shows, before 0+00 too.
TEST(ReadStation, ReadsWhatIsWritten) {
  for (double x : {-1234.567, -155.0, -100.0, -99.994, -7.41, -0.05, 0.0, 0.05, 7.41, 99.996, 1234.567, 9999999999.99}) {
    const std::string text = FormatStation(x);
    const StationText read = ReadStation(text);
    ASSERT_EQ(read.reading, StationReading::Feet) << text;
    EXPECT_NEAR(read.feet, x, 0.005 + std::fabs(x) * 1e-15) << text;
    EXPECT_EQ(FormatStation(read.feet), text);
  }
}

// A computed station before 0+00 (a spiral's TS when the PI is near the
// start) can be typed back; elevations below the datum and offsets on the
// other side are values too.
TEST(ReadStation, NegativeValuesOnTheCommandLine) {
  const CommandLineRun spiral = RunCurvecalc(
      {"spiral", "--pi", "1+00", "--delta", "30", "--degree", "5", "--spiral-length", "100", "--format", "json"});
  ASSERT_EQ(spiral.status, 0) << spiral.err;
  const std::string ts = nlohmann::json::parse(spiral.out)["stations"]["ts"]["station_text"];
  ASSERT_EQ(ts[0], '-');
  const CommandLineRun transition = RunCurvecalc({"transition", "--begin", ts, "--begin-offset", "-3", "--end", "0",
                                                  "--end-offset", "-1.5", "--format", "json"});
  ASSERT_EQ(transition.status, 0) << transition.err;
  const nlohmann::json inputs = nlohmann::json::parse(transition.out)["inputs"];
  EXPECT_EQ(inputs["begin"]["station_text"], ts);
  EXPECT_EQ(inputs["begin"]["given"], ts);
  EXPECT_EQ(inputs["begin_offset"]["value"], -3.0);
  EXPECT_EQ(inputs["end_offset"]["value"], -1.5);

  const CommandLineRun below = RunCurvecalc({"vertical", "--pvc", "-0+07.41", "--elevation", "-12.5", "--g1", "2",
                                             "--g2", "-1", "--length", "400", "--format", "json"});
  EXPECT_EQ(below.status, 1);
  EXPECT_NE(below.err.find("PVC station cannot be negative!"), std::string::npos) << below.err;
  const CommandLineRun datum = RunCurvecalc({"vertical", "--pvc", "10+00", "--elevation", "-12.5", "--g1", "2",
                                             "--g2", "-1", "--point", "12+00,-10", "--format", "json"});
  ASSERT_EQ(datum.status, 0) << datum.err;
  EXPECT_EQ(nlohmann::json::parse(datum.out)["stations"]["pvc"]["elevation"], -12.5);

  const CommandLineRun pc = RunCurvecalc({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "-1+55.00"});
  EXPECT_EQ(pc.status, 1);
  EXPECT_NE(pc.err.find("P.C. Station is negative"), std::string::npos) << pc.err;
}

// The command line reads a station as the screen does: a bare whole number is
// whole stations, one digit after the plus is tens of feet.
TEST(ReadStation, TheCommandLineReadsAsTheScreen) {
  const struct {
    const char* typed;
    double pc;
  } cases[] = {{"12", 1200}, {"12+3", 1230}, {"12+34.56", 1234.56}, {"1234.56", 1234.56}};
  for (const auto& c : cases) {
    const CommandLineRun run = RunCurvecalc(
        {"horizontal", "--radius", "1000", "--delta", "30", "--pc", c.typed, "--format", "json"});
    ASSERT_EQ(run.status, 0) << c.typed << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["stations"]["pc"]["station"].get<double>(), c.pc) << c.typed;
  }
}

// Stations and lengths are refused where a double would no longer hold every
// digit printed: a deflection a tenth of a second off, or PC, PI and PT all
// one number. The refusal names the limit.
TEST(FeetLimit, StationsAndLengthsPastItAreRefusedByName) {
  const std::vector<std::string> refused[] = {
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "99999999999+00.01"},
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "9999999999999999999999+00"},
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10000000000.0"},
      {"horizontal", "--radius", "10000000000", "--delta", "30", "--pc", "0"},
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--station", "1" + std::string(400, '0')},
      {"transition", "--begin", "0", "--begin-offset", "0", "--end", "10+00", "--end-offset", "99999999999"},
  };
  for (const auto& args : refused) {
    const CommandLineRun run = RunCurvecalc(args);
    EXPECT_EQ(run.status, 1) << args[6];
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("is too large: stations and lengths must be below 10000000000 ft (100000000+00.00)"),
              std::string::npos)
        << run.err;
  }
  // Just inside it, the value is read whole.
  const CommandLineRun inside = RunCurvecalc(
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "99999999+99.99", "--format", "json"});
  ASSERT_EQ(inside.status, 0) << inside.err;
  EXPECT_EQ(nlohmann::json::parse(inside.out)["stations"]["pc"]["station_text"], "99999999+99.99");
}

}  // namespace
