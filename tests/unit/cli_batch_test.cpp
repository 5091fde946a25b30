#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/cli_errors.h"
#include "support/command_line_run.h"

namespace {

CommandLineRun RunBatchOf(const std::string& input, const std::vector<std::string>& arguments = {"batch"}) {
  std::vector<const char*> argv = {"curvecalc"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  std::string printerPath;
  CommandLineRun run;
  run.status = RunCommandLine((int)argv.size(), argv.data(), in, out, err, printerPath).value_or(-1);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// JSON text without the blanks and line ends outside its strings.
std::string WithoutLayout(const std::string& json) {
  std::string kept;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char ch = json[i];
    if (inString) {
      kept += ch;
      if (ch == '\\') kept += json[++i];
      else if (ch == '"') inString = false;
    } else if (ch == '"') {
      inString = true;
      kept += ch;
    } else if (ch != ' ' && ch != '\n') {
      kept += ch;
    }
  }
  return kept;
}

TEST(BatchTest, ALineSplitsIntoWordsAsAShellWouldWithoutExpanding) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"horizontal  --radius 1000\t--pc 10+00", {"horizontal", "--radius", "1000", "--pc", "10+00"}},
      {"horizontal --bearing \"N 45d 30m E\"", {"horizontal", "--bearing", "N 45d 30m E"}},
      {"a 'it''s' b", {"a", "its", "b"}},
      {"a 'x \"y\" $HOME' b", {"a", "x \"y\" $HOME", "b"}},
      {"a \"30\\\"\" b", {"a", "30\"", "b"}},
      {"a N\\ 45d b", {"a", "N 45d", "b"}},
      {"a '' b", {"a", "", "b"}},
      {"a $(rm -rf x) `y`", {"a", "$(rm", "-rf", "x)", "`y`"}},
      {"horizontal --pc 10+00\r", {"horizontal", "--pc", "10+00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitArguments(c.line), c.words);
  }
  for (const char* unclosed : {"a 'b", "a \"b", "a b\\"}) {
    SCOPED_TRACE(unclosed);
    EXPECT_THROW(SplitArguments(unclosed), UsageError);
  }
}

TEST(BatchTest, EachProblemGivesItsCommandsJsonWithItsLineAndAFailedOneItsErrorWhileTheRunGoesOn) {
  const std::string input =
      "# a comment, then a blank line\n"
      "\n"
      "horizontal --radius 1000 --delta 30 --pc 10+00\n"
      "horizontal --radius 0 --delta 30 --pc 10+00\n"
      "vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400\n"
      "survey --radius 1\n"
      "horizontal --radius 1000 --delta 30 --pc 10+00 --format text\n"
      "horizontal --bearing 'N 45d\n";
  const CommandLineRun run = RunBatchOf(input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = SplitLines(run.out, "\n");
  ASSERT_EQ(lines.size(), 6u) << run.out;
  std::vector<nlohmann::json> objects;
  for (const std::string& line : lines) objects.push_back(nlohmann::json::parse(line));
  const int numbers[] = {3, 4, 5, 6, 7, 8};
  for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]["line"], numbers[i]);

  // A solved problem is the command's own JSON, with its line.
  nlohmann::json alone = nlohmann::json::parse(
      RunCurvecalc({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--format", "json"}).out);
  alone["line"] = 3;
  EXPECT_EQ(objects[0], alone);
  EXPECT_EQ(objects[2]["command"], "vertical");

  // A failed one says why, as the command would.
  const CommandLineRun refused = RunCurvecalc({"horizontal", "--radius", "0", "--delta", "30", "--pc", "10+00"});
  EXPECT_EQ(objects[1].size(), 2u);
  EXPECT_EQ("curvecalc: " + objects[1]["error"].get<std::string>() + "\n", refused.err);
  EXPECT_NE(objects[3]["error"].get<std::string>().find("'survey' is not a command"), std::string::npos);
  EXPECT_NE(objects[4]["error"].get<std::string>().find("--format is chosen for the whole batch"), std::string::npos);
  EXPECT_NE(objects[5]["error"].get<std::string>().find("not closed"), std::string::npos);
}

TEST(BatchTest, NothingOfOneLineStaysForTheNext) {
  // Each later line leaves out options an earlier line of its command gave.
  const std::vector<std::vector<std::string>> problems = {
      {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--offset", "12", "--offset", "5",
       "--station", "11+11", "--increment", "50", "--show", "report,chords"},
      {"horizontal", "--radius", "800", "--delta", "20", "--pi", "20+00"},
      {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--length", "400", "--constant",
       "1.5"},
      {"vertical", "--pvi", "12+00", "--elevation", "90", "--g1", "-2", "--g2", "1", "--length", "300"},
      {"horizontal", "--tangent", "100", "--middle-ordinate", "5", "--solution", "2", "--pc", "1+00"},
      {"horizontal", "--radius", "1000", "--delta", "30", "--pt", "40+00"},
  };
  std::string input;
  for (const auto& words : problems) {
    for (const std::string& word : words) input += word + " ";
    input += "\n";
  }
  const CommandLineRun run = RunBatchOf(input);
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> lines = SplitLines(run.out, "\n");
  ASSERT_EQ(lines.size(), problems.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(i + 1);
    std::vector<std::string> alone = problems[i];
    alone.insert(alone.end(), {"--format", "json"});
    const std::string single = RunCurvecalc(alone).out;
    nlohmann::json expected = nlohmann::json::parse(single);
    expected["line"] = (int)i + 1;
    EXPECT_EQ(nlohmann::json::parse(lines[i]), expected);
    // Byte for byte: the line is the command's own object, its line number
    // first, without the blanks and line ends that lay it out for a person.
    EXPECT_EQ(lines[i], "{\"line\":" + std::to_string(i + 1) + "," + WithoutLayout(single).substr(1));
  }
}

TEST(BatchTest, ManyProblemsKeepTheirOrder) {
  std::string input;
  const int count = 1200;  // more than one block of problems solved side by side
  for (int i = 0; i < count; ++i)
    input += "horizontal --radius " + std::to_string(500 + i) + " --delta 30 --pc 10+00\n";
  const CommandLineRun run = RunBatchOf(input);
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = SplitLines(run.out, "\n");
  ASSERT_EQ(lines.size(), (std::size_t)count);
  for (int i = 0; i < count; ++i) {
    const nlohmann::json object = nlohmann::json::parse(lines[i]);
    ASSERT_EQ(object["line"], i + 1);
    ASSERT_EQ(object["elements"]["radius"], 500.0 + i);
  }
}

TEST(BatchTest, AllGoodProblemsExitZeroAndAnEmptyInputWritesNothing) {
  EXPECT_EQ(RunBatchOf("horizontal --radius 1000 --delta 30 --pc 10+00\n").status, 0);
  const CommandLineRun empty = RunBatchOf("# nothing\n\n");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
}

TEST(BatchTest, CsvWritesTheHeaderOnceWithTheLineOfEveryRow) {
  const std::string input =
      "horizontal --radius 1000 --delta 30 --pc 10+00 --show chords\n"
      "horizontal --radius 500 --delta 10 --pc 20+00 --show chords\n";
  const CommandLineRun run = RunBatchOf(input, {"batch", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string first =
      RunCurvecalc({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--show", "chords", "--format",
                    "csv"})
          .out;
  const std::vector<std::string> firstRows = SplitLines(first, "\r\n");
  const std::vector<std::string> rows = SplitLines(run.out, "\r\n");
  ASSERT_GT(rows.size(), firstRows.size());
  EXPECT_EQ(rows[0], "line," + firstRows[0]);
  for (std::size_t i = 1; i < firstRows.size(); ++i) EXPECT_EQ(rows[i], "1," + firstRows[i]);
  EXPECT_EQ(rows.back().substr(0, 2), "2,");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), (long)rows.size());
}

TEST(BatchTest, CsvOfDifferentCommandsOrTablesIsRefusedBeforeAnythingRuns) {
  for (const char* input : {"horizontal --radius 1000 --delta 30 --pc 10+00\n"
                            "vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400\n",
                            "horizontal --radius 1000 --delta 30 --pc 10+00 --show chords\n"
                            "horizontal --radius 1000 --delta 30 --pc 10+00 --show deflections\n"}) {
    SCOPED_TRACE(input);
    const CommandLineRun run = RunBatchOf(input, {"batch", "--format", "csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("line 2: --format csv needs every line to be the same command"), std::string::npos)
        << run.err;
  }
}

TEST(BatchTest, AFileIsReadAndAMissingOneOrAnotherFormatIsAUsageFault) {
  const std::string path = testing::TempDir() + "curvecalc_batch_problems.txt";
  {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("horizontal --radius 1000 --delta 30 --pc 10+00\n", file);
    std::fclose(file);
  }
  const CommandLineRun fromFile = RunBatchOf("", {"batch", path});
  EXPECT_EQ(fromFile.status, 0);
  EXPECT_EQ(nlohmann::json::parse(fromFile.out)["line"], 1);
  std::remove(path.c_str());

  const CommandLineRun missing = RunBatchOf("", {"batch", path});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "curvecalc: batch: " + path + ": cannot be read\n");
  const CommandLineRun text = RunBatchOf("", {"batch", "--format", "text"});
  EXPECT_EQ(text.status, 2);
  EXPECT_NE(text.err.find("--format 'text': is not one of json, csv"), std::string::npos);
}

}  // namespace
