#include "cli/cli_output.h"

#include <algorithm>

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

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvField(fields[i]);
  return line + "\r\n";
}

nlohmann::json JsonCell(const DataCell& cell) {
  if (cell.isNull) return nullptr;
  return cell.isText ? nlohmann::json(cell.text) : nlohmann::json(cell.number);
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

std::string CsvText(const DataTable& table) {
  std::string text = CsvLine(table.columns);
  for (const std::vector<DataCell>& row : table.rows) {
    std::vector<std::string> fields;
    for (const DataCell& cell : row) fields.push_back(CellText(cell));
    text += CsvLine(fields);
  }
  return text;
}

nlohmann::json JsonRows(const DataTable& table) {
  nlohmann::json rows = nlohmann::json::array();
  for (const std::vector<DataCell>& row : table.rows) {
    nlohmann::json object = nlohmann::json::object();
    for (std::size_t i = 0; i < row.size() && i < table.columns.size(); ++i) object[table.columns[i]] = JsonCell(row[i]);
    rows.push_back(object);
  }
  return rows;
}

nlohmann::json JsonAngle(double decimalDegrees) {
  double degrees = 0.0, minutes = 0.0, seconds = 0.0;
  DecimalToDms(decimalDegrees, degrees, minutes, seconds);
  return {{"decimal_degrees", decimalDegrees}, {"degrees", degrees}, {"minutes", minutes}, {"seconds", seconds}};
}

nlohmann::json JsonStation(double station) { return {{"feet", station}, {"text", FormatStation(station)}}; }

DataTable StationTableData(const StationTable& table) {
  DataTable data;
  // In feet the columns as ever; another unit is named in the station's.
  data.columns = {table.units == Units::Feet ? std::string("station") : std::string("station_") + UnitsShortName(table.units),
                  "station_text"};
  std::vector<RowValue> values;
  const bool deflections = table.info.family == RowFamily::Deflection;
  if (deflections) values.push_back(RowValue::Deflection);
  for (const ColumnField& field : table.layout.fields) values.push_back(field.value);
  for (RowValue value : values) data.columns.push_back(RowValueName(value));
  for (const StationTableRow& row : table.rows) {
    std::vector<DataCell> cells = {row.station, FormatStation(row.station, table.units)};
    for (RowValue value : values) cells.push_back(row.values[value]);
    data.rows.push_back(std::move(cells));
  }
  return data;
}

CommandPart StationTablePart(const StationTable& table) {
  return {"", PrintedStationTable(table), StationTableData(table)};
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
      return output.json.dump(jsonIndent) + "\n";
    case OutputFormat::Svg:
      return output.svg;
  }
  return {};
}
