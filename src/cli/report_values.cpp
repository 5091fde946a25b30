#include "cli/report_values.h"

#include <utility>

#include "numbers/station_notation.h"

ReportValue NumberValue(std::string name, std::string place, std::optional<double> number) {
  return {std::move(name), std::move(place), ValueKind::Number, number, {}, {}};
}

ReportValue AngleValueOf(std::string name, std::string place, double decimalDegrees) {
  return {std::move(name), std::move(place), ValueKind::Angle, decimalDegrees, {}, {}};
}

ReportValue StationValue(std::string name, std::string place, double station, Units units) {
  // The unit rides in the text, which a station has no other use for.
  return {std::move(name), std::move(place), ValueKind::Station, station,
          units == Units::Feet ? std::string() : std::string(UnitsName(units)), {}};
}

ReportValue CountValue(std::string name, std::string place, int count) {
  return {std::move(name), std::move(place), ValueKind::Count, (double)count, {}, {}};
}

ReportValue TextValue(std::string place, std::string text) {
  return {{}, std::move(place), ValueKind::Text, std::nullopt, std::move(text), {}};
}

ReportValue RowsValue(std::string place, DataTable rows) {
  return {{}, std::move(place), ValueKind::Rows, std::nullopt, {}, std::move(rows)};
}

ReportValue ListValue(std::string place) { return {{}, std::move(place), ValueKind::List, std::nullopt, {}, {}}; }

ReportValue GroupValue(std::string place) { return {{}, std::move(place), ValueKind::Group, std::nullopt, {}, {}}; }

namespace {

nlohmann::json JsonOf(const ReportValue& value) {
  switch (value.kind) {
    case ValueKind::Text:
      return value.text;
    case ValueKind::Rows:
      return JsonRows(value.rows);
    case ValueKind::List:
      return nlohmann::json::array();
    case ValueKind::Group:
      return nlohmann::json::object();
    default:
      break;
  }
  if (!value.number) return nullptr;
  switch (value.kind) {
    case ValueKind::Angle:
      return JsonAngle(*value.number);
    case ValueKind::Station:
      if (const std::optional<Units> units = ReadUnits(value.text); units && !value.text.empty())
        return {{value.text, *value.number}, {"text", FormatStation(*value.number, *units)}};
      return JsonStation(*value.number);
    case ValueKind::Count:
      return (int)*value.number;
    default:
      return *value.number;
  }
}

}  // namespace

DataTable ReportTable(const std::vector<ReportValue>& values) {
  std::vector<NamedValue> rows;
  for (const ReportValue& value : values)
    if (!value.name.empty() && value.number) rows.push_back({value.name, *value.number});
  return ReportData(rows);
}

nlohmann::json ValuesJson(const std::vector<ReportValue>& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const ReportValue& value : values)
    if (!value.place.empty()) json[nlohmann::json::json_pointer(value.place)] = JsonOf(value);
  return json;
}
