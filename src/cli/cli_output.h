#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "lines/printed_document.h"
#include "numbers/number_text.h"
#include "stations/station_table.h"

enum class OutputFormat { Text, Csv, Json, Svg };

// One cell of a data table: a number at full precision, a text, or nothing
// (an empty CSV field, a JSON null) where a row has no such value.
struct DataCell {
  DataCell() : isNull(true) {}
  DataCell(double value) : number(value) {}
  DataCell(std::string value) : isText(true), text(std::move(value)) {}
  DataCell(const char* value) : isText(true), text(value) {}
  bool isNull = false;
  bool isText = false;
  double number = 0.0;
  std::string text;
};

struct DataTable {
  std::vector<std::string> columns;
  std::vector<std::vector<DataCell>> rows;
};

// RFC 4180: a header line of the column names, then a line per row, CR LF
// line ends, fields quoted only where they must be. A text beginning with
// + - = @, a tab or a CR is written after a ' so that a spreadsheet keeps it
// as text (station +25.00, line -OS1); numbers are written as they are.
std::string CsvText(const DataTable& table);

// An angle as decimal degrees and as degrees, minutes and seconds.
JsonValue JsonAngle(double decimalDegrees);
// A station in the unit in force and in that unit's notation:
// {"station": 1200, "station_text": "12+00.00"}, in metres "1+200.000".
JsonValue JsonStation(double station, Units units = Units::Feet);

// A station table's rows: the station in feet and as text, then each value
// the layout shows (the deflection also as decimal degrees). A table with
// offset lines says their distances in every row (offset1, offset2: the
// smaller and the larger); an elevation table adds the grade line's
// elevation and the curve's offset from it.
DataTable StationTableData(const StationTable& table);

// A CSV field as RFC 4180 writes it: quoted, quotes doubled, when it holds a
// comma, a quote or a line end.
std::string CsvField(const std::string& text);

// A CSV's station column: "station" in feet as ever, "station_m" and
// "station_ftUS" in the other units.
std::string StationColumnName(Units units);

// name,value rows.
struct NamedValue {
  std::string name;
  DataCell value;
};
DataTable ReportData(const std::vector<NamedValue>& values);

// What a command hands back: each output it can show, by name, with its
// printed lines (for text) or its data (for CSV and JSON), and the whole
// solved problem as one object.
struct CommandPart {
  std::string name;
  PrintedDocument printed;
  DataTable data;
};

// A station table as a command's part: its printed lines or its data.
CommandPart StationTablePart(const StationTable& table, bool printed);
struct CommandOutput {
  std::vector<CommandPart> parts;  // the ones asked for, in order
  JsonValue json;
  std::string svg;  // the drawing, for the commands that draw
};

// The parts named in a --show list (comma separated), checked against the
// names a command has; without --show, the defaults. A CSV holds exactly one
// part: several named, or several by default, are refused naming the parts.
// A drawing shows no part: with svg --show must not be given (drawing names
// what is drawn).
std::vector<std::string> ShownParts(const std::optional<std::string>& showList, const std::vector<std::string>& known,
                                    const std::vector<std::string>& defaults, OutputFormat format,
                                    const std::string& drawing = "plan");

// svg only for the commands that draw (drawing true).
OutputFormat ParseFormat(const std::string& text, bool drawing = false);

// JSON is written indented by 2 for a person to read; a batch writes each
// problem's object on one line (-1) while it is in scope.
class OneLineJson {
 public:
  OneLineJson();
  ~OneLineJson();
  OneLineJson(const OneLineJson&) = delete;
  OneLineJson& operator=(const OneLineJson&) = delete;

 private:
  int previous_;
};

// Writes the output in the format: the printed lines as plain text, the one
// part's CSV, the JSON object or the drawing.
std::string FormatOutput(const CommandOutput& output, OutputFormat format);
