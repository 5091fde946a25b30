/*
 * Runs the curvecalc program's horizontal command end to end and checks its answers against a 1000
 * ft radius, 30 degree curve whose elements are computed here from the circle itself. Each test
 * builds an argument list, runs it through RunCurvecalc and reads back the exit status, standard
 * output and standard error. JSON output is parsed for exact element and station checks, while
 * text and CSV output are checked by the exact characters they contain. Refused inputs go through
 * ExpectRefused, which checks each status and message.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "support/refusal_check.h"

namespace {


// R = 1000 ft, delta = 30 degrees, worked out here from the circle itself.
constexpr double R = 1000.0;
// Half the central angle in radians, which every element below uses: tan 15° ≈ 0.267949, so the
// tangent is about 267.949 ft.
const double halfDelta = 15.0 * M_PI / 180.0;
const double tangent = R * std::tan(halfDelta);
// Arc length is R times delta in radians: 1000 · π/6 ≈ 523.599 ft.
const double arc = R * 30.0 * M_PI / 180.0;
const double longChord = 2.0 * R * std::sin(halfDelta);
// R (sec 15° − 1) ≈ 35.276 ft, and the middle ordinate below is R (1 − cos 15°) ≈ 34.074 ft.
const double external = R / std::cos(halfDelta) - R;
const double middleOrdinate = R * (1.0 - std::cos(halfDelta));

// Joins the arguments with a trailing blank after each one, used only in SCOPED_TRACE so that a
// failing case shows the command line it came from.
std::string Line(const Args& args) {
  std::string line;
  for (const std::string& arg : args) line += arg + " ";
  return line;
}

// Appends --format json. A nonzero status is recorded but does not stop the parse, so a failed run
// usually also throws a parse error on its non-JSON output.
nlohmann::json Json(const Args& args) {
  Args withJson = args;
  withJson.insert(withJson.end(), {"--format", "json"});
  const CommandLineRun run = RunCurvecalc(withJson);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(HorizontalCommandTest, EveryFormOfTheSameCurveGivesItsElements) {
  // Every row fixes the same circle with two values and one station. 5.7295... is 18000/(πR) for R
  // = 1000, the same expression used in the deflection test. The tangent, chord, external and
  // middle-ordinate values are the ones computed above, written out to many digits. The PI station
  // 12+67.949... is the PC, 1000 ft, plus the tangent.
  const Args forms[] = {
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00"},
      {"horizontal", "--delta", "30d", "--radius", "1000.0", "--pc", "10"},
      {"horizontal", "--radius=1000", "--delta=30:00:00", "--pc=10+00.00"},
      {"horizontal", "--radius", "1000", "--delta", "30\u00b00'0\"", "--pc", "10+00"},
      {"horizontal", "--degree", "5.729577951308232", "--delta", "30", "--pc", "10+00"},
      {"horizontal", "--tangent", "267.9491924311227", "--delta", "30", "--pc", "10+00"},
      {"horizontal", "--chord", "517.6380902050415", "--radius", "1000", "--pc", "10+00"},
      {"horizontal", "--external", "35.27618041008306", "--middle-ordinate", "34.07417371093172", "--pc", "10+00"},
      {"horizontal", "--radius", "1000", "--delta", "30", "--pi", "12+67.949192431"},
  };
  for (const Args& args : forms) {
    SCOPED_TRACE(Line(args));
    const nlohmann::json json = Json(args);
    const nlohmann::json& e = json["elements"];
    EXPECT_NEAR(e["radius"].get<double>(), R, 1e-6);
    EXPECT_NEAR(e["delta"]["decimal_degrees"].get<double>(), 30.0, 1e-9);
    EXPECT_NEAR(e["tangent"].get<double>(), tangent, 1e-6);
    EXPECT_NEAR(e["length_of_curve"].get<double>(), arc, 1e-6);
    EXPECT_NEAR(e["long_chord"].get<double>(), longChord, 1e-6);
    EXPECT_NEAR(e["external"].get<double>(), external, 1e-6);
    EXPECT_NEAR(e["middle_ordinate"].get<double>(), middleOrdinate, 1e-6);
    // The PC 10+00 reads as 1000. The PT is 1000 + 523.599 = 1523.599, written to hundredths as
    // 15+23.60.
    EXPECT_NEAR(json["stations"]["pc"]["station"].get<double>(), 1000.0, 1e-6);
    EXPECT_NEAR(json["stations"]["pt"]["station"].get<double>(), 1000.0 + arc, 1e-6);
    EXPECT_EQ(json["stations"]["pt"]["station_text"], "15+23.60");
  }
}

TEST(HorizontalCommandTest, TheDeflectionTableInEachFormat) {
  const Args curve = {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00"};
  // The station 11+00: a deflection of 100 ft times D / 200, and its chord.
  const double deflection = 100.0 * (18000.0 / M_PI / R) / 200.0;
  const double chord = 2.0 * R * std::sin(deflection * M_PI / 180.0);

  const CommandLineRun text = RunCurvecalc(curve);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  // Compares the whole first line, leading and trailing blanks included, so any change to the
  // report's title width fails here.
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "                            Horizontal Curve Data            ");
  EXPECT_NE(text.out.find("\n    11+00.00    2  51  53.24   99.958 [   99.958]  \n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("  Tangent  = 267.94919 ft"), std::string::npos);
  // Text output ends its lines with a bare newline and has no form feeds, unlike the CSV below.
  EXPECT_EQ(text.out.find('\r'), std::string::npos);
  EXPECT_EQ(text.out.find('\f'), std::string::npos);

  Args csvArgs = curve;
  csvArgs.insert(csvArgs.end(), {"--format", "csv", "--show", "deflections"});
  const CommandLineRun csv = RunCurvecalc(csvArgs);
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string header, first, second;
  // getline splits only on '\n', so each CSV line keeps its '\r'. The expected strings therefore
  // prove the CSV lines end in CRLF.
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(header,
            "station,station_text,deflection,deflection_degrees,deflection_minutes,deflection_seconds,chord,"
            "total_chord\r");
  // The PC row is all zeros; its station is written as a plain number and also in station text.
  EXPECT_EQ(first, "1000,10+00.00,0,0,0,0,0,0\r");
  std::vector<std::string> cells;
  std::stringstream row(second);
  // Splits the second row on commas. Its 8 cells line up with the 8 header columns, where cell 2
  // is the deflection and cell 6 the chord.
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[1], "11+00.00");
  EXPECT_NEAR(std::stod(cells[2]), deflection, 1e-12);
  EXPECT_NEAR(std::stod(cells[6]), chord, 1e-9);

  const nlohmann::json json = Json(curve);
  const nlohmann::json& rows = json["tables"]["deflections"];
  // Seven rows: the full stations 10+00 through 15+00 at the 100 ft increment used when none is
  // given, plus the PT at 15+23.60. The last row's total chord is the long chord.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_NEAR(rows[1]["deflection"].get<double>(), deflection, 1e-12);
  EXPECT_EQ(rows[1]["deflection_degrees"], 2);
  EXPECT_EQ(rows[1]["deflection_minutes"], 51);
  EXPECT_NEAR(rows[6]["total_chord"].get<double>(), longChord, 1e-9);
  EXPECT_EQ(json["elements"]["station_count"], 7);
}

TEST(HorizontalCommandTest, OffsetsStationsAndTheOtherTables) {
  const nlohmann::json json =
      Json({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--offset", "10", "--offset", "5",
            "--station", "11+50", "--station", "10+00", "--show", "chords,tangent-offsets"});
  // As typed, and as the lines are numbered: the smaller first.
  EXPECT_EQ(json["inputs"]["offsets"],
            nlohmann::json::parse(R"([{"given": "10", "value": 10}, {"given": "5", "value": 5}])"));
  // The offsets are renumbered smallest first, whatever order they were typed in, while inputs
  // keep the typed order.
  EXPECT_EQ(json["elements"]["offset1"], 5);
  EXPECT_EQ(json["elements"]["offset2"], 10);
  // The stations are 10+00, 11+00, then the added 11+50, so it sits at index 2.
  const nlohmann::json& chords = json["tables"]["chords"];
  ASSERT_EQ(chords.size(), 8u);  // 11+50 added, 10+00 already listed
  EXPECT_EQ(chords[2]["station_text"], "11+50.00");
  // A chord on a line 5 ft toward the centre is (R - 5) / R of the centre line's.
  EXPECT_NEAR(chords[7]["total_chord_minus_offset1"].get<double>(), longChord * 995.0 / 1000.0, 1e-9);
  // The last row is the PT, so x = 1000 · sin 30° = 500 and y = 1000 (1 − cos 30°) ≈ 133.97.
  const nlohmann::json& offsets = json["tables"]["tangent_offsets"];
  // x = R sin(2d), y = R (1 - cos 2d): at the PT, 2d is the whole central angle.
  EXPECT_NEAR(offsets.back()["tangent_offset_x"].get<double>(), R * std::sin(M_PI / 6.0), 1e-9);
  EXPECT_NEAR(offsets.back()["tangent_offset_y"].get<double>(), R * (1.0 - std::cos(M_PI / 6.0)), 1e-9);
}

TEST(HorizontalCommandTest, TangentWithMiddleOrdinateNeedsItsSolution) {
  const Args pair = {"horizontal", "--tangent", "100", "--middle-ordinate", "29", "--pc", "10+00"};
  const CommandLineRun both = RunCurvecalc(pair);
  // Without --solution the command is refused with status 2, and standard error offers both
  // candidate curves. Each one is then run in turn and checked.
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("--solution 1 (Delta 87 deg 28 min"), std::string::npos) << both.err;
  EXPECT_NE(both.err.find("--solution 2 (Delta 119 deg 3 min"), std::string::npos) << both.err;
  for (const char* solution : {"1", "2"}) {
    Args chosen = pair;
    chosen.insert(chosen.end(), {"--solution", solution});
    const nlohmann::json json = Json(chosen);
    const double delta = json["elements"]["delta"]["decimal_degrees"].get<double>() * M_PI / 180.0;
    const double radius = json["elements"]["radius"].get<double>();
    // Both curves give back the typed tangent and middle ordinate.
    EXPECT_NEAR(radius * std::tan(delta / 2.0), 100.0, 1e-6);
    EXPECT_NEAR(radius * (1.0 - std::cos(delta / 2.0)), 29.0, 1e-6);
  }
}

// One refused command line: status 2 for a rejected command line, 1 for a calculation the program
// refuses, and text that standard error must contain.
struct Fault {
  Args args;
  int status;
  const char* message;  // what standard error says
};

TEST(HorizontalCommandTest, FaultsNameTheirOptionOrTheCheck) {
  // The status-2 rows cover unknown, missing, repeated or unreadable options and a wrong count of
  // curve values ("3 given", "0 given"). The status-1 rows cover checks on the geometry itself,
  // quoted in the program's own wording.
  const Fault faults[] = {
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--foo"}, 2, "--foo"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc"}, 2, "--pc"},
      {{"horizontal", "--radius", "1", "--radius", "2", "--delta", "30", "--pc", "0"}, 2, "--radius"},
      {{"horizontal", "--radius", "abc", "--delta", "30", "--pc", "0"}, 2, "--radius 'abc': is not a number"},
      {{"horizontal", "--radius", "-5", "--delta", "30", "--pc", "0"}, 2, "--radius '-5': cannot be negative"},
      {{"horizontal", "--radius", "1e", "--delta", "30", "--pc", "0"}, 2, "is not a number"},
      {{"horizontal", "--radius", "nan", "--delta", "30", "--pc", "0"}, 2, "is not a number"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "12+3x"}, 2, "--pc '12+3x': is not a station"},
      {{"horizontal", "--radius", "1000", "--delta", "30x", "--pc", "0"}, 2, "--delta '30x': is not an angle"},
      {{"horizontal", "--radius", "1000", "--delta", "30:60:00", "--pc", "0"}, 2, "below 60"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--tangent", "5", "--pc", "0"}, 2, "3 given"},
      {{"horizontal", "--pc", "0"}, 2, "0 given"},
      {{"horizontal", "--degree", "5", "--radius", "1000", "--pc", "0"}, 2, "--degree and --radius"},
      {{"horizontal", "--radius", "1000", "--delta", "30"}, 2, "--pc, --pi or --pt"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--pt", "9"}, 2, "not --pc and --pt"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--solution", "1"}, 2, "--solution"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--show", "everything"}, 2, "'everything'"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--format", "csv", "--show", "report,chords"},
       2, "exactly one"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--format", "xml"}, 2, "--format 'xml'"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--offset", "1", "--offset", "2", "--offset",
        "3"},
       2, "at most twice"},
      {{"horizontal", "--point", "10", "--radius", "100", "--pc", "0"}, 2, "--point '10'"},
      {{"horizontal", "--point", "10,20", "--length", "100", "--pc", "0"}, 2, "--point takes exactly one"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pi", "1+00"}, 1, "P.C. Station is negative"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--increment", "0.005"}, 1,
       "OverFlow of Stations! Pick Another Increment!"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--offset", "1000.5"}, 1,
       "Offset is larger than radius!"},
      {{"horizontal", "--radius", "1000", "--delta", "0", "--pc", "0"}, 1, "Delta Angle cannot be zero!"},
      {{"horizontal", "--radius", "0", "--delta", "30", "--pc", "0"}, 1, "cannot be zero!"},
      {{"horizontal", "--radius", "1000", "--delta", "180", "--pc", "0"}, 1,
       "The Delta Angle cannot be greater than or equal to 180 degrees!"},
      {{"horizontal", "--chord", "100", "--length", "100", "--pc", "0"}, 1,
       "Long Chord cannot be greater than or equal to the length of arc"},
      {{"horizontal", "--chord", "100", "--middle-ordinate", "200", "--pc", "0"}, 1, "Error in Data"},
      {{"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0", "--station", "20+00"}, 1,
       "--station 20+00.00: Station is not between PC & PT"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(Line(fault.args));
    const CommandLineRun run = RunCurvecalc(fault.args);
    ExpectRefused(run, "horizontal", fault.status, fault.message);
    // Standard error mentions --help exactly when the status is 2, so the hint appears only for
    // command-line mistakes.
    EXPECT_EQ(run.err.find("--help") != std::string::npos, fault.status == 2) << run.err;
  }
}

TEST(CommandLineTest, HelpVersionAndTheFullScreenProgram) {
  const CommandLineRun version = RunCurvecalc({"--version"});
  EXPECT_EQ(version.status, 0);
  // CURVECALC_VERSION is joined to the neighbouring literals at compile time, so it must expand to
  // a string literal.
  EXPECT_EQ(version.out, "curvecalc " CURVECALC_VERSION "\n");
  for (const Args& help : {Args{"--help"}, Args{"-h"}, Args{"horizontal", "--help"}}) {
    const CommandLineRun run = RunCurvecalc(help);
    EXPECT_EQ(run.status, 0);
    // It is enough that the help text names some option. Only the horizontal help must name
    // --middle-ordinate.
    EXPECT_NE(run.out.find("--"), std::string::npos);
  }
  EXPECT_NE(RunCurvecalc({"horizontal", "--help"}).out.find("--middle-ordinate"), std::string::npos);
  // No arguments, or --printer alone, gives status -1, set apart from the 0, 1 and 2 of a
  // command-line run.
  EXPECT_EQ(RunCurvecalc({}).status, -1);
  EXPECT_EQ(RunCurvecalc({"--printer", "/tmp/x"}).status, -1);
  // An unknown command name gives status 2, and the name appears in standard error.
  const CommandLineRun unknown = RunCurvecalc({"circle"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("circle"), std::string::npos);
}

}  // namespace
