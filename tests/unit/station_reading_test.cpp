#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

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
    EXPECT_EQ(nlohmann::json::parse(run.out)["stations"]["pc"]["feet"].get<double>(), c.pc) << c.typed;
  }
}

}  // namespace
