#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "support/command_line_run.h"

// How the command line frames its output: which tables a CSV holds, its line
// ends and the texts a spreadsheet would turn into numbers, the lines naming
// several tables in text, and the help of --show.
namespace {



const Args horizontal = {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00"};
const Args compound = {"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pc",
                       "10+00"};
const Args vertical = {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length", "400"};
const Args spiral = {"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "200"};
const Args transition = {"transition", "--begin", "-0+50", "--begin-offset", "0", "--end", "1+00", "--end-offset", "12",
                         "--increment", "50"};

// Every record ends in CR LF and no LF stands alone.
void ExpectCrLfRecords(const std::string& csv) {
  ASSERT_GE(csv.size(), 2u);
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
  for (std::size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && csv[at - 1] == '\r') << "a bare LF at " << at << " of\n" << csv;
}

// A CSV holds one table. Several named, or several by default, are refused
// naming the parts to choose from; nothing is written and nothing is dropped.
TEST(CsvFraming, OneTableIsNamedOrTheRunIsRefused) {
  const struct {
    Args args;
    int status;
    const char* said;
  } cases[] = {
      {With(spiral, {"--format", "csv"}), 2,
       "--format csv writes one table: name it with --show, one of report, entering, leaving, coordinates"},
      {With(horizontal, {"--format", "csv"}), 2,
       "--format csv writes one table: name it with --show, one of report, deflections, chords, tangent-offsets, "
       "coordinates"},
      {With(compound, {"--format", "csv"}), 2, "one of report, key-stations, stations, coordinates"},
      {With(vertical, {"--format", "csv"}), 2, "one of report, elevations"},
      {With(spiral, {"--format", "csv", "--show", "entering,leaving"}), 2,
       "--format csv writes one table: name exactly one of report, entering, leaving, coordinates"},
      {With(spiral, {"--format", "csv", "--show", "leaving"}), 0, ""},
      {With(vertical, {"--format", "csv", "--show", "report"}), 0, ""},
      // The transition has one table: it needs no --show.
      {With(transition, {"--format", "csv"}), 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const CommandLineRun run = RunCurvecalc(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
      EXPECT_EQ(run.err, "");
      ExpectCrLfRecords(run.out);
      continue;
    }
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
  }
}

// --show that names nothing, or an empty name among others, is refused in
// every format; with svg any --show is.
TEST(CsvFraming, AShowListWithAnEmptyNameIsRefused) {
  for (const char* list : {"", ",", "report,", ",report", "report,,deflections"}) {
    for (const char* format : {"text", "csv", "json"}) {
      SCOPED_TRACE(std::string("--show '") + list + "' --format " + format);
      const CommandLineRun run = RunCurvecalc(With(horizontal, {"--show", list, "--format", format}));
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(std::string("--show '") + list + "': a name is empty; name one or more of report, "
                             "deflections, chords, tangent-offsets, coordinates, parted by commas"),
                std::string::npos)
          << run.err;
    }
  }
  const CommandLineRun svg = RunCurvecalc(With(horizontal, {"--show", "", "--format", "svg"}));
  EXPECT_EQ(svg.status, 2);
  EXPECT_NE(svg.err.find("--show '': --format svg draws the plan, it shows no tables"), std::string::npos) << svg.err;
}

// Every CSV, a batch's too, ends its records in CR LF as RFC 4180 has it.
TEST(CsvFraming, EveryRecordEndsInCrLf) {
  for (const Args& args : {With(horizontal, {"--show", "report"}), With(horizontal, {"--show", "tangent-offsets"}),
                           With(compound, {"--show", "stations", "--offset", "10"}),
                           With(vertical, {"--show", "elevations", "--constant", "1"}),
                           With(spiral, {"--show", "entering"}), transition,
                           With(horizontal, {"--show", "coordinates", "--north", "0", "--east", "0", "--azimuth",
                                             "0", "--turn", "left", "--from", "10,10"})}) {
    SCOPED_TRACE(args.front() + " " + args.back());
    const CommandLineRun run = RunCurvecalc(With(args, {"--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectCrLfRecords(run.out);
  }
  std::istringstream in("spiral --pi 50+00 --delta 30 --degree 5 --spiral-length 200 --show leaving\n"
                        "spiral --pi 10+00 --delta 20 --degree 4 --spiral-length 150 --show leaving\n");
  const char* argv[] = {"curvecalc", "batch", "--format", "csv"};
  std::ostringstream out, err;
  std::string printerPath;
  ASSERT_EQ(RunCommandLine(4, argv, in, out, err, printerPath), 0) << err.str();
  ExpectCrLfRecords(out.str());
  EXPECT_EQ(out.str().rfind("line,station,station_text,", 0), 0u) << out.str();
}

// A text a spreadsheet would read as a number or a formula is written after a
// ', which it takes for "text" and hides; numbers and other texts are as
// they are, and quoting still follows RFC 4180.
TEST(CsvFraming, TextASpreadsheetWouldTurnIntoANumberKeepsItsText) {
  DataTable table;
  table.columns = {"a", "b"};
  table.rows = {{DataCell("+25.00"), DataCell(-25.0)},
                {DataCell("-0+07.41"), DataCell("10+00.00")},
                {DataCell("=1+2"), DataCell("@x")},
                {DataCell("\tx"), DataCell("+1,5")},
                {DataCell("it's"), DataCell("say \"hi\"")},
                {DataCell(), DataCell("")}};
  EXPECT_EQ(CsvText(table),
            "a,b\r\n'+25.00,-25\r\n'-0+07.41,10+00.00\r\n'=1+2,'@x\r\n'\tx,\"'+1,5\"\r\nit's,\"say \"\"hi\"\"\"\r\n,\r\n");

  // A station before 1+00, and one before 0+00, in a table; JSON keeps the text as it is.
  const CommandLineRun early = RunCurvecalc({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "0+25",
                                             "--show", "deflections", "--format", "csv"});
  ASSERT_EQ(early.status, 0) << early.err;
  EXPECT_EQ(SplitLines(early.out, "\r\n").at(1).rfind("25,'+25.00,", 0), 0u) << early.out;
  const CommandLineRun before = RunCurvecalc(With(transition, {"--format", "csv"}));
  ASSERT_EQ(before.status, 0) << before.err;
  EXPECT_EQ(SplitLines(before.out, "\r\n").at(1).rfind("-50,'-0+50.00,", 0), 0u) << before.out;
  EXPECT_EQ(SplitLines(before.out, "\r\n").at(3).rfind("50,'+50.00,", 0), 0u) << before.out;
  const CommandLineRun json = RunCurvecalc(With(transition, {"--format", "json"}));
  EXPECT_NE(json.out.find("\"-0+50.00\""), std::string::npos);
  EXPECT_EQ(json.out.find('\''), std::string::npos);
}

// In text two tables may have the same heading (deflections and chords, the
// two spirals): of several, each is under a line naming it. A compound arc's
// table is named with or without an offset. One table stays as printed.
TEST(CsvFraming, TextNamesEachOfSeveralTablesAndEveryArc) {
  const struct {
    Args args;
    std::vector<std::string> titles;  // each followed by its table's heading
  } cases[] = {
      {With(horizontal, {"--show", "deflections,chords"}),
       {"****Deflection Angles & Chord Lengths****\n     Station",
        "****Length of Chords from PC to Each Station****\n     Station"}},
      {With(horizontal, {"--show", "report,tangent-offsets,deflections"}),
       {"****Tangent Offsets****\n     Station", "****Deflection Angles & Chord Lengths****\n     Station"}},
      {spiral, {"****Entering Spiral, TS to SC****\n  Station", "****Leaving Spiral, ST to CS****\n  Station"}},
      {With(compound, {"--show", "stations"}),
       {"****Arc from PC to PCC****\n     Station", "****Arc from PCC to PT****\n     Station"}},
      {{"compound", "--radius", "1000", "--delta", "10", "--radius", "700", "--delta", "15", "--radius", "500",
        "--delta", "20", "--pc", "20+00", "--offset", "0", "--offset", "5", "--offset", "0", "--show", "stations"},
       {"****Arc from PC to PCC1****\n     Station", "****Arc from PCC1 to PCC2****\nOffset = 5.0000\n",
        "****Arc from PCC2 to PT****\n     Station"}},
  };
  for (const auto& c : cases) {
    const CommandLineRun run = RunCurvecalc(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t at = 0;
    for (const std::string& title : c.titles) {
      SCOPED_TRACE(title);
      at = run.out.find(title, at);
      ASSERT_NE(at, std::string::npos) << run.out;
    }
    EXPECT_EQ(run.out.find("Offset = 0"), std::string::npos);
  }
  for (const Args& one : {horizontal, With(horizontal, {"--show", "chords"}), vertical}) {
    const CommandLineRun run = RunCurvecalc(one);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("****"), std::string::npos) << run.out;
  }
}

// The help of --show names every part, the default as it is typed and what
// CSV takes.
TEST(CsvFraming, TheHelpOfShowNamesThePartsAndTheDefaults) {
  const struct {
    const char* command;
    const char* help;
  } cases[] = {
      {"horizontal",
       "report, deflections, chords, tangent-offsets, coordinates (comma list; default report,deflections; "
       "--format csv: name exactly one)"},
      {"compound",
       "report, key-stations, stations, coordinates (comma list; default report,stations; --format csv: name exactly "
       "one)"},
      {"vertical", "report, elevations (comma list; default report,elevations; --format csv: name exactly one)"},
      {"spiral",
       "report, entering, leaving, coordinates (comma list; default report,entering,leaving; --format csv: name "
       "exactly one)"},
      {"transition", "table (the one output; default table)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const CommandLineRun run = RunCurvecalc({c.command, "--help"});
    ASSERT_EQ(run.status, 0);
    // Blanks as one, whatever the help's wrapping.
    std::string help;
    std::istringstream words(run.out);
    for (std::string word; words >> word;) help += (help.empty() ? "" : " ") + word;
    EXPECT_NE(help.find(std::string("--show TEXT ") + c.help), std::string::npos) << run.out;
  }
}

}  // namespace
