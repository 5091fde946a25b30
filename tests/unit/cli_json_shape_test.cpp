/*
 * Checks the common shape of the JSON every curvecalc command writes, in feet and in metres. Each
 * problem in a list is run with --format json. The top-level keys are checked for their order,
 * every typed value for its echo, and the whole tree is walked recursively for key spelling, the
 * station/station_text pairing and stray numeric noise. Further tests pin exact station pairs, the
 * arc-tagged compound table and how JsonValue writes round-off and empty cells from a DataTable.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/json_writer.h"
#include "support/command_line_run.h"

namespace {


// Every command with option sets that bring out each part of its object:
// offsets, a point, placed coordinates, typed stations, two and three arcs,
// crest and sag, the spirals, a transition to the other side.
const std::vector<Args> problems = {
    {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00"},
    {"horizontal", "--radius", "1000", "--delta", "30d15m", "--pi", "12+67.95", "--offset", "12", "--offset", "5",
     "--station", "11+25", "--increment", "50", "--show", "report,deflections,chords,tangent-offsets"},
    {"horizontal", "--delta", "40", "--point", "150,20", "--pt", "20+00", "--increment", "25"},
    {"horizontal", "--radius", "750", "--delta", "48d15m", "--pc", "31+17.25", "--offset", "10", "--north", "5000",
     "--east", "2000", "--bearing", "N 45d E", "--turn", "left", "--from", "5100,2100", "--backsight", "5200,2000",
     "--show", "report,coordinates"},
    {"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pc", "10+00"},
    {"compound", "--radius", "1000", "--delta", "10", "--radius", "700", "--delta", "15", "--radius", "500",
     "--delta", "20", "--pi", "25+00", "--increment", "25", "--offset", "5", "--offset", "0", "--offset", "8",
     "--station", "22+60", "--show", "report,key-stations,stations"},
    {"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30", "--pt", "20+00",
     "--north", "0", "--east", "0", "--azimuth", "90", "--turn", "right", "--show", "stations,coordinates"},
    {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-2", "--length", "400"},
    {"vertical", "--pvi", "20+00", "--elevation", "50", "--g1", "-3%", "--g2", "1", "--length", "600", "--constant",
     "0.5", "--constant", "-1", "--station", "18+10", "--increment", "50"},
    {"vertical", "--pvt", "30+00", "--elevation", "80", "--g1", "1.5", "--g2", "1.5", "--length", "300"},
    {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", "2", "--g2", "-1", "--point", "12+00,101.4"},
    {"spiral", "--pi", "50+00", "--delta", "30", "--degree", "5", "--spiral-length", "200"},
    {"spiral", "--pi", "50+00", "--delta", "40:30:00", "--degree", "4", "--spiral-length", "200", "--increment", "25",
     "--north", "1000", "--east", "1000", "--azimuth", "10", "--turn", "L", "--show",
     "report,entering,leaving,coordinates"},
    {"spiral", "--pi", "50+00", "--delta", "40:30:00", "--degree", "4", "--spiral-in", "0", "--a-out", "500",
     "--north", "1000", "--east", "1000", "--azimuth", "10", "--turn", "L", "--show",
     "report,entering,leaving,coordinates"},
    {"transition", "--begin", "10+00", "--begin-offset", "12", "--end", "12+00", "--end-offset", "24"},
    {"transition", "--begin", "-0+50", "--begin-offset", "-3", "--end", "1+50", "--end-offset", "3.5", "--increment",
     "25", "--station", "0+10"},
    {"alignment", "--pis", CURVECALC_EXAMPLES "/alignment/road-pis.csv", "--profile",
     CURVECALC_EXAMPLES "/alignment/road-profile.csv", "--offset", "12", "--station", "3+33.33", "--with-pis", "--at",
     "5+00,12R", "--inverse", "5400,2300", "--inverse", "4900,1990", "--show", "report,stations,profile,at,locate"},
    {"alignment", "--pis", CURVECALC_EXAMPLES "/alignment/road-pis.csv", "--start", "10+00", "--equation",
     "15+00=14+00", "--from", "5000,2100", "--show", "coordinates"},
};

// Joins the arguments with a trailing blank, only for SCOPED_TRACE.
std::string Line(const Args& args) {
  std::string line;
  for (const std::string& arg : args) line += arg + " ";
  return line;
}

// Lower-case words joined by single underscores, such as "total_chord_minus_offset1". Digits may
// follow but not lead.
const std::regex snakeCase("[a-z][a-z0-9]*(_[a-z0-9]+)*");
// A station to hundredths, such as "12+00.00" or "-0+50.00". Digits before '+' are optional. The
// metric form has three and three, such as "1+200.000".
const std::regex stationText(R"(-?[0-9]*\+[0-9]{2}\.[0-9]{2})");
const std::regex metricStationText(R"(-?[0-9]*\+[0-9]{3}\.[0-9]{3})");

// Every object of the answer, recursively: snake_case keys; station with
// station_text beside it and each only so; no station under another name.
// notation is the station notation of the unit in force.
void Walk(const nlohmann::json& value, const std::string& path, std::vector<std::string>& faults,
          const std::regex& notation = stationText) {
  if (value.is_array()) {
    // Array elements are walked with their index in the path, so each fault points at its row.
    for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], path + "/" + std::to_string(i), faults, notation);
    return;
  }
  if (value.is_number()) {
    const double number = value.get<double>();
    // Negative zero is reported, since it would be written as -0.
    if (std::signbit(number) && number == 0.0) faults.push_back(path + ": -0");
    // A nonzero magnitude under 1e-9 is reported as round-off that should have been written as
    // zero.
    if (number != 0.0 && std::fabs(number) < 1e-9) faults.push_back(path + ": round-off " + value.dump());
    return;
  }
  // Strings, booleans and nulls end the walk here. String values are checked by their parent
  // object.
  if (!value.is_object()) return;
  // An object with one of station and station_text must have the other.
  if (value.contains("station") != value.contains("station_text"))
    faults.push_back(path + ": station and station_text come together");
  // A row without a station (a radius point) has both null.
  const bool empty = value.contains("station") && value["station"].is_null() && value["station_text"].is_null();
  // Unless both are null, station must be a number and station_text must match the notation in
  // force.
  if (value.contains("station") && !empty && !value["station"].is_number())
    faults.push_back(path + "/station: not a number");
  if (value.contains("station_text") && !empty &&
      !(value["station_text"].is_string() &&
        std::regex_match(value["station_text"].get<std::string>(), notation)))
    faults.push_back(path + "/station_text: " + value["station_text"].dump());
  for (const auto& [key, member] : value.items()) {
    const std::string at = path + "/" + key;
    if (!std::regex_match(key, snakeCase)) faults.push_back(at + ": not snake_case");
    // A station under any other name: a key ending in station, or a text
    // in station notation anywhere but station_text and an option as given.
    if (key != "station" && key.size() >= 7 && key.compare(key.size() - 7, 7, "station") == 0)
      faults.push_back(at + ": a station outside station/station_text");
    // A string in station notation may appear only as station_text or as a "given" echo of typed
    // input.
    if (key != "station_text" && key != "given" && member.is_string() &&
        std::regex_match(member.get<std::string>(), notation))
      faults.push_back(at + ": station text outside station_text");
    Walk(member, at, faults, notation);
  }
}

TEST(CliJsonShape, EveryCommandWritesOneShape) {
  const std::vector<std::string> order = {"version", "command", "units", "inputs", "elements",
                                          "stations", "tables", "coordinates"};
  for (const Args& problem : problems) {
    SCOPED_TRACE(Line(problem));
    Args args = problem;
    args.insert(args.end(), {"--format", "json"});
    const CommandLineRun run = RunCurvecalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["version"], 2);
    EXPECT_EQ(json["command"], problem.front());
    EXPECT_EQ(json["units"], "feet");
    ASSERT_TRUE(json["inputs"].is_object());
    // The members in their order, none but these.
    std::size_t next = 0;
    // The top-level keys as written: the lines indented by two.
    static const std::regex topKey("\n  \"([a-z_]+)\":");
    // In the pretty-printed output, top-level keys are the lines indented by two blanks. next only
    // moves forward, so an unknown key, or one that comes before a key already seen in the order,
    // runs next to the end and fails.
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), topKey), end; it != end; ++it) {
      const std::string key = it->str(1);
      while (next < order.size() && order[next] != key) ++next;
      EXPECT_LT(next, order.size()) << key << " out of place or unknown";
    }
    // Every option given is echoed as typed.
    for (const std::string& word : problem) {
      // Skips option names, the command, comma lists (points, coordinate pairs, --show lists) and
      // --show words. Every other word must appear as a "given" value.
      if (word.rfind("--", 0) == 0 || word == problem.front() || word.find(',') != std::string::npos ||
          word.find("report") != std::string::npos || word == "coordinates" || word == "stations")
        continue;
      EXPECT_NE(run.out.find("\"given\": " + nlohmann::json(word).dump()), std::string::npos) << word;
    }
    std::vector<std::string> faults;
    Walk(json, "", faults);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    // Numbers in their shortest form: no fraction ending in 0, no -0.
    static const std::regex noise(R"([:\[,]\s*-?[0-9]+\.[0-9]*0[,\s\]}]|[:\[,]\s*-0[,\s\]}])");
    // Flags a number after ':', '[' or ',' whose fraction ends in 0, such as 1.50, and a bare -0.
    std::smatch found;
    EXPECT_FALSE(std::regex_search(run.out, found, noise)) << found.str();
  }
}

// The same commands in metres: the same one shape, the unit at the top and
// every station in metric notation; no station keyed by its unit.
const std::vector<Args> metricProblems = {
    {"horizontal", "--radius", "300", "--delta", "30", "--pc", "1+000"},
    {"horizontal", "--radius", "300", "--delta", "30d15m", "--pi", "1+267.95", "--offset", "4", "--offset", "2",
     "--station", "1+250", "--increment", "10", "--show", "report,deflections,chords,tangent-offsets"},
    {"horizontal", "--radius", "250", "--delta", "48d15m", "--pc", "3+117.25", "--offset", "3", "--north", "5000",
     "--east", "2000", "--bearing", "N 45d E", "--turn", "left", "--from", "5100,2100", "--show", "report,coordinates"},
    {"compound", "--radius", "300", "--delta", "20", "--radius", "150", "--delta", "30", "--pc", "1+000"},
    {"compound", "--radius", "300", "--delta", "10", "--radius", "200", "--delta", "15", "--radius", "150",
     "--delta", "20", "--pi", "2+500", "--increment", "10", "--offset", "2", "--station", "2+460", "--show",
     "report,key-stations,stations"},
    {"compound", "--radius", "300", "--delta", "20", "--radius", "150", "--delta", "30", "--pt", "2+000",
     "--north", "0", "--east", "0", "--azimuth", "90", "--turn", "right", "--show", "stations,coordinates"},
    {"vertical", "--pvc", "1+000", "--elevation", "100", "--g1", "2", "--g2", "-2", "--length", "120"},
    {"vertical", "--pvi", "2+000", "--elevation", "50", "--g1", "-3%", "--g2", "1", "--length", "200", "--constant",
     "0.5", "--station", "1+910", "--increment", "10"},
    {"vertical", "--pvc", "1+000", "--elevation", "100", "--g1", "2", "--g2", "-1", "--point", "1+060,101.1"},
    {"spiral", "--pi", "5+000", "--delta", "30", "--radius", "300", "--spiral-length", "60"},
    {"spiral", "--pi", "5+000", "--delta", "40:30:00", "--radius", "400", "--spiral-length", "60", "--increment", "10",
     "--north", "1000", "--east", "1000", "--azimuth", "10", "--turn", "L", "--show",
     "report,entering,leaving,coordinates"},
    {"spiral", "--pi", "5+000", "--delta", "40:30:00", "--radius", "400", "--spiral-in", "60", "--spiral-out", "35",
     "--increment", "10", "--show", "report,entering,leaving"},
    {"transition", "--begin", "1+000", "--begin-offset", "3", "--end", "1+060", "--end-offset", "6"},
    {"transition", "--begin", "-0+015", "--begin-offset", "-1", "--end", "0+045", "--end-offset", "1", "--increment",
     "5", "--station", "0+003"},
    {"alignment", "--pis", CURVECALC_EXAMPLES "/alignment/road-pis.csv", "--profile",
     CURVECALC_EXAMPLES "/alignment/road-profile.csv", "--convert-from", "feet", "--offset", "4", "--at", "0+500,4R",
     "--inverse", "1650,700", "--show", "report,stations,profile,at,locate"},
};

TEST(CliJsonShape, AMetricRunWritesTheSameShape) {
  for (const Args& problem : metricProblems) {
    SCOPED_TRACE(Line(problem));
    Args args = problem;
    // The same problems are run with --units metres, so stations must be in the three-decimal
    // notation.
    args.insert(args.end(), {"--units", "metres", "--format", "json"});
    const CommandLineRun run = RunCurvecalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["version"], 2);
    EXPECT_EQ(json["command"], problem.front());
    EXPECT_EQ(json["units"], "metres");
    ASSERT_TRUE(json["stations"].is_object());
    std::vector<std::string> faults;
    Walk(json, "", faults, metricStationText);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    // Stations there are, and each in metric notation (the walk checks it).
    EXPECT_NE(run.out.find("\"station_text\": \""), std::string::npos);
    // No member may be keyed by the unit or hold the station text under a separate "text" key.
    EXPECT_EQ(run.out.find("\"metres\":"), std::string::npos);
    EXPECT_EQ(run.out.find("\"text\":"), std::string::npos);
  }
}

TEST(CliJsonShape, AMetricStationIsTheSamePair) {
  const CommandLineRun run = RunCurvecalc({"horizontal", "--radius", "300", "--delta", "30", "--pc", "1+200",
                                           "--station", "1+210.5", "--units", "metres", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // 1+200 is 1200 m, written back as "1+200.000". The input keeps the typed text in "given" next
  // to the same pair.
  EXPECT_EQ(json["stations"]["pc"], nlohmann::json::parse(R"({"station": 1200, "station_text": "1+200.000"})"));
  EXPECT_EQ(json["inputs"]["pc"],
            nlohmann::json::parse(R"({"given": "1+200", "station": 1200, "station_text": "1+200.000"})"));
  EXPECT_EQ(json["inputs"]["stations"][0]["station_text"], "1+210.500");
  EXPECT_EQ(json["tables"]["deflections"][0]["station_text"], "1+200.000");
  EXPECT_EQ(json["tables"]["deflections"][0]["station"], 1200);
}

TEST(CliJsonShape, AStationIsOnePairWhereverItIs) {
  const CommandLineRun run = RunCurvecalc({"horizontal", "--radius", "1000", "--delta", "30", "--pc", "12+00",
                                           "--station", "13+10.5", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["stations"]["pc"], nlohmann::json::parse(R"({"station": 1200, "station_text": "12+00.00"})"));
  EXPECT_EQ(json["inputs"]["pc"],
            nlohmann::json::parse(R"({"given": "12+00", "station": 1200, "station_text": "12+00.00"})"));
  EXPECT_EQ(json["inputs"]["stations"][0]["station_text"], "13+10.50");
  // The increment was not typed, so its given is null and the value 100 was chosen by the program.
  EXPECT_EQ(json["inputs"]["increment"], nlohmann::json::parse(R"({"given": null, "value": 100})"));
  EXPECT_EQ(json["tables"]["deflections"][0]["station_text"], "12+00.00");
}

TEST(CliJsonShape, CompoundRowsAreOneTableWithTheirArc) {
  for (const bool three : {false, true}) {
    Args args = {"compound", "--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30"};
    if (three) args.insert(args.end(), {"--radius", "400", "--delta", "10"});
    args.insert(args.end(), {"--pc", "10+00", "--offset", "6", "--format", "json"});
    SCOPED_TRACE(Line(args));
    const CommandLineRun run = RunCurvecalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    const nlohmann::json& arcs = json["elements"]["arcs"];
    // Each arc is described in elements, while all the rows sit in one tables.stations list tagged
    // with their arc.
    ASSERT_EQ(arcs.size(), three ? 3u : 2u);
    const nlohmann::json& rows = json["tables"]["stations"];
    int count = 0;
    for (std::size_t a = 0; a < arcs.size(); ++a) {
      // Arcs are numbered from 1, the same numbers the rows' arc column uses.
      EXPECT_EQ(arcs[a]["arc"], a + 1);
      EXPECT_FALSE(arcs[a].contains("rows"));
      const nlohmann::json* first = nullptr;
      for (const nlohmann::json& row : rows) {
        if (row["arc"] != a + 1) continue;
        if (first == nullptr) first = &row;
        ++count;
      }
      // An arc's rows begin at its first station; an arc without the
      // offset has the offset's columns, empty.
      ASSERT_NE(first, nullptr);
      EXPECT_EQ((*first)["station"], arcs[a]["begin"]["station"]);
      EXPECT_EQ((*first)["offset1"], 6);
    }
    // The rows of all arcs add up to the whole table, so no row has an arc number outside the
    // list.
    EXPECT_EQ(count, (int)rows.size());
    int listed = 0;
    for (const nlohmann::json& arc : arcs) listed += arc["station_count"].get<int>();
    // Each arc's station_count is the number of its rows.
    EXPECT_EQ(listed, (int)rows.size());
    // The key stations by the names the coordinates list gives them.
    const nlohmann::json& stations = json["stations"];
    const std::vector<std::string> names =
        three ? std::vector<std::string>{"pc", "pcc1", "pcc2", "pi", "pt"} : std::vector<std::string>{"pc", "pcc", "pi", "pt"};
    EXPECT_EQ(stations.size(), names.size());
    for (const std::string& name : names) EXPECT_TRUE(stations.contains(name)) << name;
    // Each PCC is where its arc begins.
    EXPECT_EQ(stations[three ? "pcc1" : "pcc"], nlohmann::json({{"station", arcs[1]["begin"]["station"]},
                                                                  {"station_text", arcs[1]["begin"]["station_text"]}}));
    // The PCC is the PC plus the first arc's length: 1000 + 1000 · 20π/180 ≈ 1349.066.
    EXPECT_NEAR(arcs[0]["length_of_curve"].get<double>() + 1000.0,
                stations[three ? "pcc1" : "pcc"]["station"].get<double>(), 1e-9);
  }
}

TEST(CliJsonShape, RoundOffInATableIsWrittenAsZeroAndAnEmptyCellAsNull) {
  DataTable table;
  table.columns = {"a", "b", "c"};
  // Row 2 holds tiny and negative zeros, row 3 a small value in a column of larger ones.
  // DataCell() is an empty cell.
  table.rows = {{1.0, 5.0, DataCell()}, {-7e-16, -0.0, "x"}, {0.5, 2.5e-7, 1e-300}};
  JsonValue json = JsonValue::Object();
  json["rows"] = JsonValue::Rows(table);
  json["five"] = 5.0;
  json["tiny"] = 1e-300;
  // Round-off is measured against its column: 2.5e-7 among values of 5 is
  // a value, -7e-16 among values of 1 is not, while 1e-300 alone in its column is its own scale.
  EXPECT_EQ(json.Text(-1),
            R"({"rows":[{"a":1,"b":5,"c":null},{"a":0,"b":0,"c":"x"},{"a":0.5,"b":2.5e-07,"c":1e-300}],)"
            R"("five":5,"tiny":1e-300})");
}

}  // namespace
