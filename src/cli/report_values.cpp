#include "cli/report_values.h"

#include <utility>

#include "numbers/station_notation.h"

ReportValue NumberValue(std::string name, std::string place, std::optional<double> number) {
  return {std::move(name), std::move(place), ValueKind::Number, number, {}, {}, {}};
}

ReportValue AngleValueOf(std::string name, std::string place, double decimalDegrees) {
  return {std::move(name), std::move(place), ValueKind::Angle, decimalDegrees, {}, {}, {}};
}

ReportValue StationValue(std::string name, std::string place, double station, Units units) {
  // The unit rides in the text, which a station has no other use for.
  return {std::move(name), std::move(place), ValueKind::Station, station,
          units == Units::Feet ? std::string() : std::string(UnitsName(units)), {}, {}};
}

ReportValue CountValue(std::string name, std::string place, int count) {
  return {std::move(name), std::move(place), ValueKind::Count, (double)count, {}, {}, {}};
}

ReportValue TextValue(std::string place, std::string text) { return TextValue({}, std::move(place), std::move(text)); }

ReportValue TextValue(std::string name, std::string place, std::string text) {
  return {std::move(name), std::move(place), ValueKind::Text, std::nullopt, std::move(text), {}, {}};
}

ReportValue RowsValue(std::string place, DataTable rows) {
  return {{}, std::move(place), ValueKind::Rows, std::nullopt, {}, std::move(rows), {}};
}

ReportValue ListValue(std::string place) { return {{}, std::move(place), ValueKind::List, std::nullopt, {}, {}, {}}; }

ReportValue GroupValue(std::string place) { return {{}, std::move(place), ValueKind::Group, std::nullopt, {}, {}, {}}; }

ReportValue JsonAt(std::string place, JsonValue json) {
  return {{}, std::move(place), ValueKind::Json, std::nullopt, {}, {}, std::move(json)};
}

namespace {

JsonValue Given(const std::string* given) {
  JsonValue echo = JsonValue::Object();
  echo["given"] = given != nullptr ? JsonValue(*given) : JsonValue();
  return echo;
}

}  // namespace

JsonValue GivenNumber(const std::string* given, double value) {
  JsonValue echo = Given(given);
  echo["value"] = value;
  return echo;
}

JsonValue GivenStation(const std::string& given, double station, Units units) {
  JsonValue echo = Given(&given);
  const JsonValue at = JsonStation(station, units);
  for (const auto& [key, value] : at.members()) echo[key] = value;
  return echo;
}

JsonValue GivenAngle(const std::string& given, double decimalDegrees) {
  JsonValue echo = Given(&given);
  const JsonValue angle = JsonAngle(decimalDegrees);
  for (const auto& [key, value] : angle.members()) echo[key] = value;
  return echo;
}

JsonValue GivenText(const std::string& given, const std::string& value) {
  JsonValue echo = Given(&given);
  echo["value"] = value;
  return echo;
}

namespace {

JsonValue JsonOf(ReportValue&& value) {
  switch (value.kind) {
    case ValueKind::Text:
      return std::move(value.text);
    case ValueKind::Rows:
      return JsonValue::Rows(std::move(value.rows));
    case ValueKind::List:
      return JsonValue::Array();
    case ValueKind::Group:
      return JsonValue::Object();
    case ValueKind::Json:
      return std::move(value.json);
    default:
      break;
  }
  if (!value.number) return {};
  switch (value.kind) {
    case ValueKind::Angle:
      return JsonAngle(*value.number);
    case ValueKind::Station:
      return JsonStation(*value.number, ReadUnits(value.text).value_or(Units::Feet));
    default:
      return *value.number;
  }
}

}  // namespace

DataTable ReportTable(const std::vector<ReportValue>& values) {
  std::vector<NamedValue> rows;
  for (const ReportValue& value : values) {
    if (value.name.empty()) continue;
    if (value.kind == ValueKind::Text)
      rows.push_back({value.name, value.text});
    else if (value.number)
      rows.push_back({value.name, *value.number});
  }
  return ReportData(rows);
}

JsonValue ValuesJson(const std::vector<ReportValue>& values) {
  return ValuesJson(std::vector<ReportValue>(values));
}

JsonValue ValuesJson(std::vector<ReportValue>&& values) {
  JsonValue json = JsonValue::Object();
  for (ReportValue& value : values)
    if (!value.place.empty()) json.At(value.place) = JsonOf(std::move(value));
  return json;
}
