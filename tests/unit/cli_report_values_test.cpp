#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "cli/report_values.h"

namespace {

// One list of values, as a command would give it: inputs, an element, a
// station, a count, an absent value and values only one format carries.
std::vector<ReportValue> Values() {
  DataTable rows;
  rows.columns = {"station"};
  rows.rows = {{1000.0}, {1100.0}};
  return {TextValue("/command", "curve"),
          ListValue("/inputs/stations"),
          StationValue("", "/inputs/stations/-", 1150.0),
          StationValue("", "/inputs/stations/-", 1020.5),
          StationValue("pc_station", "/stations/pc", 1000.0),
          AngleValueOf("delta", "/elements/delta", 30.5),
          NumberValue("radius", "/elements/radius", 1000.0),
          CountValue("station_count", "/elements/station_count", 4),
          NumberValue("k", "/elements/k", std::nullopt),
          NumberValue("offset1", "", 12.0),
          RowsValue("/arcs/0/rows", rows),
          NumberValue("", "/arcs/0/radius", 500.0),
          NumberValue("", "/arcs/1/radius", 800.0),
          GroupValue("/tables")};
}

TEST(CliReportValues, CsvReportHasTheNamedPresentValuesInOrder) {
  const DataTable table = ReportTable(Values());
  EXPECT_EQ(CsvText(table),
            "name,value\r\n"
            "pc_station,1000\r\n"
            "delta,30.5\r\n"
            "radius,1000\r\n"
            "station_count,4\r\n"
            "offset1,12\r\n");
}

TEST(CliReportValues, JsonPutsEachValueAtItsPlaceInItsKind) {
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "command": "curve",
    "inputs": {"stations": [{"station": 1150.0, "station_text": "11+50.00"},
                            {"station": 1020.5, "station_text": "10+20.50"}]},
    "stations": {"pc": {"station": 1000.0, "station_text": "10+00.00"}},
    "elements": {"delta": {"decimal_degrees": 30.5, "degrees": 30.0, "minutes": 30.0, "seconds": 0.0},
                 "radius": 1000.0, "station_count": 4, "k": null},
    "arcs": [{"rows": [{"station": 1000.0}, {"station": 1100.0}], "radius": 500.0}, {"radius": 800.0}],
    "tables": {}
  })");
  const std::string text = ValuesJson(Values()).Text(-1);
  const nlohmann::json json = nlohmann::json::parse(text);
  EXPECT_EQ(json, expected) << text;
  // Whole numbers are written without a fraction: 4 and 1000, not 4.0.
  EXPECT_NE(text.find("\"station_count\":4,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"radius\":1000,"), std::string::npos) << text;
}

}  // namespace
