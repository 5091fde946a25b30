#include "cli/cli_output.h"

#include <algorithm>
#include <cmath>

#include "cli/cli_errors.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"

namespace {

// A spreadsheet takes a text that begins with + - = @ (or a tab or CR) for a
// number or a formula: station +25.00 would become 25, line -OS1 an error.
// A leading ' is the mark it reads as "this is text", and hides.
std::string SpreadsheetText(const std::string& text) {
  if (text.empty() || std::string("+-=@\t\r").find(text.front()) == std::string::npos) return text;
  return "'" + text;
}

std::string CellText(const DataCell& cell) {
  if (cell.isNull) return {};
  return cell.isText ? SpreadsheetText(cell.text) : NumberText(cell.number);
}


std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvField(fields[i]);
  return line + "\r\n";
}

// Every name between the commas, empty ones too (getline drops a last one).
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> names;
  std::size_t from = 0;
  for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
    names.push_back(list.substr(from, comma - from));
  names.push_back(list.substr(from));
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

std::string CsvText(const DataTable& table) {
  std::string text = CsvLine(table.columns);
  for (const std::vector<DataCell>& row : table.rows) {
    std::vector<std::string> fields;
    for (const DataCell& cell : row) fields.push_back(CellText(cell));
    text += CsvLine(fields);
  }
  return text;
}

namespace {

double SecondsOfAngle(double seconds, double decimalDegrees) {
  // The seconds are the last part of the whole angle: round-off is measured
  // against the angle in seconds (30.000000000000004 degrees leaves 1e-11 s).
  // A deflection summed along a curve's stations carries each step's
  // round-off (10.000000000000066 degrees at a metric compound arc's PT), so
  // sixteen times the writer's own allowance.
  return WithoutRoundOff(seconds, 16.0 * std::fmax(60.0, std::fabs(decimalDegrees) * 3600.0));
}

}  // namespace

JsonValue JsonAngle(double decimalDegrees) {
  double degrees = 0.0, minutes = 0.0, seconds = 0.0;
  DecimalToDms(decimalDegrees, degrees, minutes, seconds);
  JsonValue angle = JsonValue::Object();
  angle["decimal_degrees"] = decimalDegrees;
  angle["degrees"] = degrees;
  angle["minutes"] = minutes;
  angle["seconds"] = SecondsOfAngle(seconds, decimalDegrees);
  return angle;
}

JsonValue JsonStation(double station, Units units) {
  JsonValue at = JsonValue::Object();
  at["station"] = station;
  at["station_text"] = FormatStation(station, units);
  return at;
}

namespace {

bool Shows(const TableLayout& layout, std::initializer_list<RowValue> values) {
  for (const ColumnField& field : layout.fields)
    for (RowValue value : values)
      if (field.value == value) return true;
  return false;
}

}  // namespace

std::string StationColumnName(Units units) {
  return units == Units::Feet ? std::string("station") : std::string("station_") + UnitsShortName(units);
}

DataTable StationTableData(const StationTable& table) {
  DataTable data;
  // In feet the columns as ever; another unit is named in the station's.
  data.columns = {StationColumnName(table.units), "station_text"};
  std::vector<RowValue> values;
  const bool deflections = table.info.family == RowFamily::Deflection;
  if (deflections) values.push_back(RowValue::Deflection);
  for (const ColumnField& field : table.layout.fields) values.push_back(field.value);
  // The grade line and the offset from it, which the printed table leaves to
  // the reader.
  if (table.info.family == RowFamily::Elevation)
    values.insert(values.end(), {RowValue::TangentElevation, RowValue::OffsetFromTangent});
  for (RowValue value : values) data.columns.push_back(RowValueName(value));
  // A column of an offset line names its line by number; every row says how
  // far that line is, so that a reader needs no heading to know it.
  std::vector<double> distances;
  if (deflections && Shows(table.layout, {RowValue::ChordMinusOs1, RowValue::ChordPlusOs1, RowValue::TotalMinusOs1,
                                          RowValue::TotalPlusOs1}))
    distances.push_back(table.offset1);
  if (deflections && Shows(table.layout, {RowValue::ChordMinusOs2, RowValue::ChordPlusOs2, RowValue::TotalMinusOs2,
                                          RowValue::TotalPlusOs2}))
    distances.push_back(table.offset2);
  for (std::size_t k = 0; k < distances.size(); ++k) data.columns.push_back(k == 0 ? "offset1" : "offset2");
  for (const StationTableRow& row : table.rows) {
    std::vector<DataCell> cells = {row.station, FormatStation(row.station, table.units)};
    for (RowValue value : values)
      cells.push_back(value == RowValue::Seconds ? SecondsOfAngle(row.values[value], row.values[RowValue::Deflection])
                                                 : row.values[value]);
    for (double distance : distances) cells.push_back(distance);
    data.rows.push_back(std::move(cells));
  }
  return data;
}

CommandPart StationTablePart(const StationTable& table, bool printed) {
  if (printed) return {"", PrintedStationTable(table), {}};
  return {"", {}, StationTableData(table)};
}

DataTable ReportData(const std::vector<NamedValue>& values) {
  DataTable data;
  data.columns = {"name", "value"};
  for (const NamedValue& value : values) data.rows.push_back({value.name, value.value});
  return data;
}

std::vector<std::string> ShownParts(const std::optional<std::string>& showList, const std::vector<std::string>& known,
                                    const std::vector<std::string>& defaults, OutputFormat format,
                                    const std::string& drawing) {
  if (format == OutputFormat::Svg) {
    if (showList)
      throw UsageError("--show '" + *showList + "': --format svg draws the " + drawing + ", it shows no tables");
    return {};
  }
  // A CSV holds one table: a script reading it gets the table it named,
  // never one picked for it while the others are left out.
  if (!showList) {
    if (format == OutputFormat::Csv && defaults.size() != 1)
      throw UsageError("--format csv writes one table: name it with --show, one of " + Joined(known));
    return defaults;
  }
  const std::vector<std::string> names = SplitList(*showList);
  for (const std::string& name : names) {
    if (name.empty())
      throw UsageError("--show '" + *showList + "': a name is empty; name one or more of " + Joined(known) +
                       ", parted by commas");
    if (std::find(known.begin(), known.end(), name) == known.end())
      throw UsageError("--show '" + *showList + "': '" + name + "' is not one of " + Joined(known));
    if (std::count(names.begin(), names.end(), name) > 1)
      throw UsageError("--show '" + *showList + "': '" + name + "' is named twice");
  }
  if (format == OutputFormat::Csv && names.size() != 1)
    throw UsageError("--show '" + *showList + "': --format csv writes one table: name exactly one of " + Joined(known));
  return names;
}

OutputFormat ParseFormat(const std::string& text, bool drawing) {
  if (text == "text") return OutputFormat::Text;
  if (text == "csv") return OutputFormat::Csv;
  if (text == "json") return OutputFormat::Json;
  if (text == "svg" && drawing) return OutputFormat::Svg;
  throw UsageError("--format '" + text + "': is not one of text, csv, json" + (drawing ? ", svg" : ""));
}

namespace {
thread_local int jsonIndent = 2;
}  // namespace

OneLineJson::OneLineJson() : previous_(jsonIndent) { jsonIndent = -1; }
OneLineJson::~OneLineJson() { jsonIndent = previous_; }

std::string FormatOutput(const CommandOutput& output, OutputFormat format) {
  switch (format) {
    case OutputFormat::Text: {
      std::string text;
      for (const CommandPart& part : output.parts) text += PlainText(part.printed);
      return text;
    }
    case OutputFormat::Csv:
      return output.parts.empty() ? std::string() : CsvText(output.parts.front().data);
    case OutputFormat::Json:
      return output.json.Text(jsonIndent) + "\n";
    case OutputFormat::Svg:
      return output.svg;
  }
  return {};
}
