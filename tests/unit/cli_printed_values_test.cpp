#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_run.h"

namespace {



nlohmann::json Json(const Args& args) {
  const CommandLineRun run = RunCurvecalc(With(args, {"--format", "json"}));
  EXPECT_EQ(run.status, 0) << run.err;
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
}


// A CSV's rows as maps from column name to field.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    lines.push_back(fields);
  }
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t r = 1; r < lines.size(); ++r) {
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < lines[0].size() && c < lines[r].size(); ++c) row[lines[0][c]] = lines[r][c];
    rows.push_back(row);
  }
  return rows;
}

const Args twoOffsets = {"horizontal", "--radius", "1000", "--delta", "30", "--pc", "10+00", "--increment", "50"};

// The distances of the offset lines are in every row, the smaller as line 1
// whichever order they were given in, and each line's chord is the centre
// chord carried to that distance: (R - d) / R toward the centre.
TEST(CliOffsetColumns, EveryRowSaysWhichDistanceItsLineIs) {
  for (const Args& order : {Args{"--offset", "12", "--offset", "5"}, Args{"--offset", "5", "--offset", "12"}}) {
    SCOPED_TRACE(order[1] + " then " + order[3]);
    const std::vector<std::map<std::string, std::string>> rows =
        CsvRows(Output(With(With(twoOffsets, order), {"--show", "deflections", "--format", "csv"})));
    ASSERT_GT(rows.size(), 3u);
    for (const auto& row : rows) {
      EXPECT_EQ(row.at("offset1"), "5");
      EXPECT_EQ(row.at("offset2"), "12");
      const double chord = std::stod(row.at("chord"));
      EXPECT_NEAR(std::stod(row.at("chord_minus_offset1")), chord * 995.0 / 1000.0, 1e-9);
      EXPECT_NEAR(std::stod(row.at("chord_plus_offset2")), chord * 1012.0 / 1000.0, 1e-9);
    }
    // The same names and values in JSON, and in the chords from the PC.
    const nlohmann::json json =
        Json(With(With(twoOffsets, order), {"--show", "deflections,chords,tangent-offsets"}));
    for (const char* table : {"deflections", "chords"})
      for (const nlohmann::json& row : json["tables"][table]) {
        EXPECT_EQ(row["offset1"], 5) << table;
        EXPECT_EQ(row["offset2"], 12) << table;
      }
    EXPECT_NEAR(json["tables"]["chords"].back()["total_chord_minus_offset2"].get<double>(),
                json["tables"]["chords"].back()["total_chord"].get<double>() * 988.0 / 1000.0, 1e-9);
    // Tangent offsets have no offset lines, so no distances.
    EXPECT_FALSE(json["tables"]["tangent_offsets"][0].contains("offset1"));
  }
}

// The report's chord blocks: each number printed is in JSON.
TEST(CliPrintedValues, HorizontalStandardChordsAreInJson) {
  const Args curve = {"horizontal", "--radius", "800", "--delta", "25", "--pc", "10+37.4", "--offset", "6"};
  const std::string text = Output(With(curve, {"--show", "report"}));
  const nlohmann::json rows = Json(With(curve, {"--show", "report"}))["tables"]["standard_chords"];
  ASSERT_EQ(rows.size(), 12u);
  std::istringstream lines(text);
  std::size_t row = 0;
  int increment = 0, stations = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first, equals;
    words >> first;
    if (line.find(" ft inc ") != std::string::npos) {
      increment = std::stoi(first);
      stations = std::stoi(line.substr(line.find("# of stations") + 13));
      continue;
    }
    if (first.empty() || first[0] != 'c' || !(words >> equals) || equals != "=") continue;
    ASSERT_LT(row, rows.size());
    const nlohmann::json& r = rows[row++];
    EXPECT_EQ(r["increment"], increment);
    EXPECT_EQ(r["station_count"], stations);
    EXPECT_EQ(r["chord_name"], first);
    EXPECT_EQ(r["offset1"], 6);
    double minus = 0.0, centre = 0.0, plus = 0.0;
    words >> minus >> centre >> plus;
    EXPECT_NEAR(r["chord_minus_offset1"].get<double>(), minus, 5e-5) << line;
    EXPECT_NEAR(r["chord"].get<double>(), centre, 5e-5) << line;
    EXPECT_NEAR(r["chord_plus_offset1"].get<double>(), plus, 5e-5) << line;
  }
  EXPECT_EQ(row, rows.size());
}

// PC, PCC, PI and PT in text, CSV and JSON alike.
TEST(CliPrintedValues, CompoundKeyStationsInEveryFormat) {
  struct Case {
    Args arcs;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{"--radius", "1000", "--delta", "20", "--radius", "500", "--delta", "30"}, {"PC", "PCC", "PI", "PT"}},
      {{"--radius", "1000", "--delta", "10", "--radius", "700", "--delta", "15", "--radius", "500", "--delta", "20"},
       {"PC", "PCC1", "PCC2", "PI", "PT"}},
  };
  for (const Case& c : cases) {
    const Args curve = With(With({"compound"}, c.arcs), {"--pc", "10+00"});
    const nlohmann::json json = Json(curve);
    const nlohmann::json coordinates =
        Json(With(curve, {"--north", "0", "--east", "0", "--azimuth", "0", "--turn", "right", "--show",
                          "coordinates"}))["coordinates"];
    const std::vector<std::map<std::string, std::string>> report =
        CsvRows(Output(With(curve, {"--show", "report", "--format", "csv"})));
    const std::vector<std::map<std::string, std::string>> keys =
        CsvRows(Output(With(curve, {"--show", "key-stations", "--format", "csv"})));
    const std::string text = Output(With(curve, {"--show", "key-stations"}));
    for (const std::string& name : c.names) {
      SCOPED_TRACE(name);
      std::string lower = name;
      for (char& ch : lower) ch = (char)std::tolower((unsigned char)ch);
      const nlohmann::json& station = json["stations"][lower];
      ASSERT_TRUE(station.is_object());
      // The coordinates list's key point of that name is at that station.
      bool listed = false;
      for (const nlohmann::json& row : coordinates)
        if (row["point"] == name) listed = row["station"] == station["station"];
      EXPECT_TRUE(listed);
      bool inReport = false, inKeys = false;
      for (const auto& row : report)
        if (row.at("name") == lower + "_station") inReport = std::stod(row.at("value")) == station["station"].get<double>();
      for (const auto& row : keys)
        if (row.at("name") == lower + "_station") inKeys = std::stod(row.at("value")) == station["station"].get<double>();
      EXPECT_TRUE(inReport);
      EXPECT_TRUE(inKeys);
      std::string label = name;
      label.resize(4, ' ');
      EXPECT_NE(text.find("  " + label + " Station = " + station["station_text"].get<std::string>() + "\n"),
                std::string::npos)
          << text;
    }
  }
}

// The grade line and the curve's offset from it at every station, and
// whether the curve is a crest or a sag.
TEST(CliPrintedValues, VerticalTangentElevationOffsetAndCurveType) {
  struct Case {
    const char* g1;
    const char* g2;
    const char* type;
  };
  for (const Case& c : {Case{"2", "-2", "crest"}, Case{"-3", "1", "sag"}, Case{"1.5", "1.5", "none"}}) {
    SCOPED_TRACE(c.type);
    const Args curve = {"vertical", "--pvc", "10+00", "--elevation", "100", "--g1", c.g1, "--g2", c.g2,
                        "--length", "400", "--increment", "50"};
    const nlohmann::json json = Json(curve);
    EXPECT_EQ(json["elements"]["curve_type"], c.type);
    const double g1 = std::stod(c.g1) / 100.0, g2 = std::stod(c.g2) / 100.0;
    const nlohmann::json& rows = json["tables"]["elevations"];
    ASSERT_EQ(rows.size(), 9u);
    for (const nlohmann::json& row : rows) {
      const double x = row["station"].get<double>() - 1000.0;
      EXPECT_NEAR(row["tangent_elevation"].get<double>(), 100.0 + g1 * x, 1e-9);
      EXPECT_NEAR(row["offset_from_tangent"].get<double>(), (g2 - g1) / (2.0 * 400.0) * x * x, 1e-9);
      EXPECT_NEAR(row["tangent_elevation"].get<double>() + row["offset_from_tangent"].get<double>(),
                  row["elevation"].get<double>(), 1e-9);
    }
    const std::vector<std::map<std::string, std::string>> csv =
        CsvRows(Output(With(curve, {"--show", "elevations", "--format", "csv"})));
    ASSERT_EQ(csv.size(), rows.size());
    EXPECT_NEAR(std::stod(csv.back().at("offset_from_tangent")), rows.back()["offset_from_tangent"].get<double>(), 1e-12);
  }
}

}  // namespace
