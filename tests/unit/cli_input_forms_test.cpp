/*
 * Checks how the curvecalc command line reads typed values. Angles, numbers, grades and bearings
 * are parsed directly with the cli_values functions, and whole runs check that different spellings
 * of one curve give identical JSON. It also checks the wording of common mistakes and how the
 * coordinates table handles a point that coincides with the instrument position. Runs go through
 * RunCurvecalc, and refusals go through ExpectRefused.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cli/cli_values.h"
#include "support/command_line_run.h"
#include "support/refusal_check.h"

namespace {


// Unlike the other suites' JSON helpers, a failed run returns a null JSON value instead of
// parsing, so later comparisons fail rather than throw.
nlohmann::json JsonOf(Args args) {
  args.insert(args.end(), {"--format", "json"});
  const CommandLineRun run = RunCurvecalc(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
}

TEST(InputFormsTest, NumbersAndAnglesAreReadInTheFormsPeopleWriteThem) {
  struct Case {
    const char* option;
    const char* text;
    double degrees, minutes, seconds;
  };
  // Every form of an angle reads to the same degrees, minutes and seconds.
  const Case angles[] = {
      {"--delta", "30d15", 30, 15, 0},
      {"--delta", "30d15m20.5", 30, 15, 20.5},
      {"--delta", "30 d 15 m 20.5 s", 30, 15, 20.5},
      {"--delta", "30\u00b015\u203220.5\u2033", 30, 15, 20.5},
      {"--delta", "30\u00b015'20.5\"", 30, 15, 20.5},
      {"--delta", "30d15.5m", 30, 15, 30},
      {"--delta", "30:15.5", 30, 15, 30},
      {"--delta", "3.025e1", 30, 15, 0},
  };
  // Worked examples: "30d15.5m" has 15.5 minutes, which reads as 15' 30"; "3.025e1" is 30.25°,
  // which reads as 30° 15'. The decimal is d + m/60 + s/3600, so 30° 15' 20.5" ≈ 30.255694.
  for (const Case& c : angles) {
    SCOPED_TRACE(c.text);
    const AngleValue angle = ParseAngle(c.option, c.text);
    EXPECT_EQ(angle.dms.degrees, c.degrees);
    EXPECT_EQ(angle.dms.minutes, c.minutes);
    EXPECT_NEAR(angle.dms.seconds, c.seconds, 1e-9);
    EXPECT_NEAR(angle.decimal, c.degrees + c.minutes / 60 + c.seconds / 3600, 1e-12);
  }
  // Refused: fractional minutes followed by seconds, 60 minutes, a bare or leading exponent, hex,
  // infinity, and a number after the seconds.
  for (const char* refused : {"30d15.5m20s", "30d60", "1e", "e3", "0x1e", "inf", "30d15m20.5s10"}) {
    SCOPED_TRACE(refused);
    EXPECT_ANY_THROW(ParseAngle("--delta", refused));
  }
  // A full exponent is accepted even though a bare "1e" is not.
  EXPECT_EQ(ParseNumber("--radius", "1e3"), 1000.0);
  EXPECT_EQ(ParseNumber("--radius", "2.5E-1"), 0.25);
  // The percent sign is optional and allowed once.
  EXPECT_EQ(ParseGrade("--g1", "-2.5%"), -2.5);
  EXPECT_EQ(ParseGrade("--g1", "2"), 2.0);
  EXPECT_ANY_THROW(ParseGrade("--g1", "2%%"));
  // Quadrant bearings become azimuths. N 45° 30' E is 45.5, and S 45° 30.5' W is 180 + 45.50833 =
  // 225.50833.
  EXPECT_NEAR(ParseBearing("--bearing", "N 45d 30m E"), 45.5, 1e-12);
  EXPECT_NEAR(ParseBearing("--bearing", "S 45d30.5m W"), 225.50833333333333, 1e-9);
}

// The plain spelling is the baseline. Elements and stations must match it exactly, with no
// tolerance.
TEST(InputFormsTest, TheSameCurveFromEveryFormOfItsValues) {
  const nlohmann::json plain = JsonOf({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--north",
                                       "0", "--east", "0", "--azimuth", "0", "--turn", "left"});
  const Args forms[] = {
      {"horizontal", "--radius", "1e3", "--delta", "30\u00b0", "--pc", "10", "--north", "0", "--east", "0",
       "--azimuth", "0", "--turn", "L"},
      {"horizontal", "--radius", "1000", "--delta", "30d0", "--pc", "10+00", "--north", "0", "--east", "0",
       "--bearing", "N 0d 0m E", "--turn", "Left"},
  };
  for (const Args& args : forms) {
    const nlohmann::json json = JsonOf(args);
    EXPECT_EQ(json["elements"], plain["elements"]);
    EXPECT_EQ(json["stations"], plain["stations"]);
  }
  const nlohmann::json right = JsonOf({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--north",
                                       "0", "--east", "0", "--azimuth", "0", "--turn", "r"});
  // The turn is echoed both as typed and as its normalised value.
  EXPECT_EQ(right["inputs"]["placement"]["turn"], nlohmann::json::parse(R"({"given": "r", "value": "right"})"));
  // A grade typed with % is stored as the plain number.
  const nlohmann::json graded =
      JsonOf({"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2%", "--g2", "-1%", "--length", "400"});
  EXPECT_EQ(graded["elements"]["g1"], 2.0);
  EXPECT_EQ(graded["elements"]["g2"], -1.0);
}

TEST(InputFormsTest, CommonSlipsAreNamedPlainly) {
  struct Case {
    Args args;
    const char* command;
    const char* message;
  };
  // Repeated options and options of another command are both refused with status 2, and the
  // message names the command that owns the option.
  const Case cases[] = {
      {{"horizontal", "--radius", "1000", "--radius", "900", "--delta", "30", "--pc", "10"}, "horizontal",
       "--radius given twice; give it once"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10", "--spiral-length", "100"}, "horizontal",
       "--spiral-length is an option of 'spiral', not of 'horizontal'"},
      {{"vertical", "--pvc", "10", "--elevation", "1", "--g1", "1", "--g2", "2", "--length", "100", "--radius=5"},
       "vertical", "--radius is an option of 'horizontal', 'compound' and 'spiral', not of 'vertical'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ExpectRefused(RunCurvecalc(c.args), c.command, 2, c.message);
  }
  const CommandLineRun unknown = RunCurvecalc({"survey", "--radius", "1"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  // rfind with position 0 is a starts-with test. Nothing may reach standard output.
  EXPECT_EQ(unknown.err.rfind("curvecalc: unknown command 'survey': the commands are horizontal, compound", 0), 0u)
      << unknown.err;
}

// The PC is placed at N 5000, E 5000, and --from names the same point, so the PC's distance is
// zero.
TEST(InputFormsTest, APointAtTheOccupiedPointHasNoDirection) {
  const Args args = {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--north", "5000",
                     "--east", "5000", "--azimuth", "0", "--turn", "right", "--from", "5000,5000", "--backsight",
                     "5100,5000", "--show", "coordinates"};
  Args csv = args;
  csv.insert(csv.end(), {"--format", "csv"});
  // CSV rows are split on CRLF, so row 0 is the header and row 1 the PC.
  const std::vector<std::string> rows = SplitLines(RunCurvecalc(csv).out, "\r\n");
  ASSERT_GT(rows.size(), 2u);
  // The PC is the occupied point: its distance is 0 and it has no azimuth or angle.
  EXPECT_EQ(rows[1], "PC,1000,10+00.00,,,5000,5000,,,,,0,,,,");
  const std::string text = RunCurvecalc(args).out;
  const std::size_t pc = text.find("  PC  ");
  ASSERT_NE(pc, std::string::npos);
  // Cuts out the PC's line. If no newline comes before it, rfind returns npos and +1 wraps to 0,
  // so a first line works too.
  const std::string line = text.substr(text.rfind('\n', pc) + 1, text.find('\n', pc) - text.rfind('\n', pc) - 1);
  // Blanks where the angles stand (no 0 deg 0 min 0.00 sec), then the distance.
  const std::size_t easting = line.rfind("5000.0000") + 9;
  EXPECT_EQ(line.find_first_not_of(' ', easting), line.size() - 6) << line;
  EXPECT_EQ(line.substr(line.size() - 6), "0.0000") << line;
}

}  // namespace
