#include "cli/report_values.h"

#include <utility>

ReportValue NumberValue(std::string name, std::string place, std::optional<double> number) {
  return {std::move(name), std::move(place), ValueKind::Number, number, {}, {}, {}};
}

ReportValue AngleValueOf(std::string name, std::string place, double decimalDegrees) {
  return {std::move(name), std::move(place), ValueKind::Angle, decimalDegrees, {}, {}, {}};
}

ReportValue StationValue(std::string name, std::string place, double station) {
  return {std::move(name), std::move(place), ValueKind::Station, station, {}, {}, {}};
}

ReportValue CountValue(std::string name, std::string place, int count) {
  return {std::move(name), std::move(place), ValueKind::Count, (double)count, {}, {}, {}};
}

ReportValue TextValue(std::string place, std::string text) {
  return {{}, std::move(place), ValueKind::Text, std::nullopt, std::move(text), {}, {}};
}

ReportValue RowsValue(std::string place, DataTable rows) {
  return {{}, std::move(place), ValueKind::Rows, std::nullopt, {}, std::move(rows), {}};
}

ReportValue ListValue(std::string place) { return {{}, std::move(place), ValueKind::List, std::nullopt, {}, {}, {}}; }

ReportValue GroupValue(std::string place) { return {{}, std::move(place), ValueKind::Group, std::nullopt, {}, {}, {}}; }

namespace {

JsonValue JsonOf(const ReportValue& value) {
  switch (value.kind) {
    case ValueKind::Text:
      return value.text;
    case ValueKind::Rows:
      return JsonValue::Rows(value.rows);
    case ValueKind::List:
      return JsonValue::Array();
    case ValueKind::Group:
      return JsonValue::Object();
    case ValueKind::Json:
      return value.json;
    default:
      break;
  }
  if (!value.number) return {};
  switch (value.kind) {
    case ValueKind::Angle:
      return JsonAngle(*value.number);
    case ValueKind::Station:
      return JsonStation(*value.number);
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

JsonValue ValuesJson(const std::vector<ReportValue>& values) {
  JsonValue json = JsonValue::Object();
  for (const ReportValue& value : values)
    if (!value.place.empty()) json.At(value.place) = JsonOf(value);
  return json;
}
