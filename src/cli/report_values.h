#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "numbers/units.h"

// How a value is written. In the CSV report every kind with a number is the
// number at full precision; JSON writes an angle as decimal degrees and
// degrees, minutes and seconds, a station as an object of its feet and its
// notation ({"station": 1200, "station_text": "12+00.00"}), every number in
// its shortest exact form.
enum class ValueKind {
  Number,  // a length, a grade, a ratio: the number itself
  Angle,
  Station,
  Count,
  Text,   // a word: in JSON, and in the CSV report when it has a name
  Rows,   // a table's rows, only in JSON
  List,   // an empty array that later places ending in /- append to
  Group,  // an empty object, for a place that may stay empty
  Json,   // a value made whole, only in JSON (an option as typed and as read)
};

// One value a command reports. name is its row in the CSV report (empty:
// JSON only); place is a JSON pointer into the command's object (empty: CSV
// only). A number left empty is absent: no CSV row, null in JSON.
struct ReportValue {
  std::string name;
  std::string place;
  ValueKind kind = ValueKind::Number;
  std::optional<double> number;
  std::string text;
  DataTable rows;
  JsonValue json;
};

ReportValue NumberValue(std::string name, std::string place, std::optional<double> number);
ReportValue AngleValueOf(std::string name, std::string place, double decimalDegrees);
// A station is written in JSON in the unit in force and its notation.
ReportValue StationValue(std::string name, std::string place, double station, Units units = Units::Feet);
ReportValue CountValue(std::string name, std::string place, int count);
ReportValue TextValue(std::string place, std::string text);
ReportValue TextValue(std::string name, std::string place, std::string text);
ReportValue RowsValue(std::string place, DataTable rows);
ReportValue ListValue(std::string place);
ReportValue GroupValue(std::string place);
ReportValue JsonAt(std::string place, JsonValue json);

// An option echoed in the inputs: {"given": its text (null when it was not
// given and a default stands), then what it was read as}.
JsonValue GivenNumber(const std::string* given, double value);
JsonValue GivenStation(const std::string& given, double station, Units units = Units::Feet);
JsonValue GivenAngle(const std::string& given, double decimalDegrees);
JsonValue GivenText(const std::string& given, const std::string& value);

// The CSV report: name,value rows in the order of the list.
DataTable ReportTable(const std::vector<ReportValue>& values);

// The JSON object: each value at its place, in the order of the list.
JsonValue ValuesJson(const std::vector<ReportValue>& values);
// The same, taking the values' rows and objects rather than copying them.
JsonValue ValuesJson(std::vector<ReportValue>&& values);
