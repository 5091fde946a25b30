#include "alignment/pi_csv.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "numbers/angle_text.h"
#include "numbers/angles.h"
#include "numbers/feet_limit.h"

namespace {

using R = Built<std::vector<PiRow>>;

enum Column { Name, North, East, Radius, Degree, SpiralIn, SpiralOut, ColumnCount };
constexpr std::array<const char*, ColumnCount> ColumnNames = {"name",   "north",     "east",      "radius",
                                                              "degree", "spiral_in", "spiral_out"};

struct Line {
  int number = 0;  // of the line the record starts on
  std::vector<std::string> fields;
};

// Splits the text into records of fields. Returns false with a message for
// a quote left open or text after a closing quote.
bool SplitRecords(std::string_view text, std::vector<Line>& records, std::string& refusal) {
  std::size_t i = 0;
  int lineNumber = 1;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // a byte order mark
  while (i < text.size()) {
    Line record;
    record.number = lineNumber;
    std::string field;
    bool blank = true;
    for (;;) {
      if (i < text.size() && text[i] == '"') {
        blank = false;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            refusal = "line " + std::to_string(record.number) + ": a quote is not closed";
            return false;
          }
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++lineNumber;
          field += text[i++];
        }
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          refusal = "line " + std::to_string(lineNumber) + ", column " + std::to_string(record.fields.size() + 1) +
                    ": text after a closing quote";
          return false;
        }
      }
      while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
        if (text[i] == '"') {
          refusal = "line " + std::to_string(lineNumber) + ", column " + std::to_string(record.fields.size() + 1) +
                    ": a quote inside an unquoted field";
          return false;
        }
        if (text[i] != ' ' && text[i] != '\t') blank = false;
        field += text[i++];
      }
      record.fields.push_back(std::move(field));
      field.clear();
      if (i < text.size() && text[i] == ',') {
        blank = false;
        ++i;
        continue;
      }
      break;
    }
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    ++lineNumber;
    if (!blank) records.push_back(std::move(record));
  }
  return true;
}

std::string Trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace((unsigned char)s[a])) ++a;
  while (b > a && std::isspace((unsigned char)s[b - 1])) --b;
  return s.substr(a, b - a);
}

std::string Lower(std::string s) {
  for (char& c : s) c = (char)std::tolower((unsigned char)c);
  return s;
}

// A plain decimal number, a sign allowed, a power of ten allowed; no inf,
// nan or hexadecimal. False when the text is not one.
bool ReadDecimal(const std::string& text, long double& value) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit((unsigned char)text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit((unsigned char)text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t exponent = 0;
    while (i < text.size() && std::isdigit((unsigned char)text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  if (i != text.size()) return false;
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  double parsed = 0.0;
  const auto result = std::from_chars(first, text.data() + text.size(), parsed);
  // Out of range is too large (or so small it is 0).
  if (result.ec == std::errc::result_out_of_range) parsed = std::fabs(std::strtod(first, nullptr)) > 1.0 ? INFINITY : 0.0;
  value = parsed;
  return true;
}

}  // namespace

Built<std::vector<PiRow>> ReadPiCsv(std::string_view text, Units units) {
  std::vector<Line> records;
  std::string refusal;
  if (!SplitRecords(text, records, refusal)) return R::Refused(refusal);
  if (records.empty()) return R::Refused("line 1: no header (name, north, east, radius, spiral_in, spiral_out)");

  // The header: which field holds which column.
  std::array<int, ColumnCount> at;
  at.fill(-1);
  const Line& header = records.front();
  for (std::size_t f = 0; f < header.fields.size(); ++f) {
    const std::string name = Lower(Trimmed(header.fields[f]));
    const std::string where = "line " + std::to_string(header.number) + ", column " + std::to_string(f + 1);
    int column = -1;
    for (int c = 0; c < ColumnCount; ++c)
      if (name == ColumnNames[c]) column = c;
    if (column < 0)
      return R::Refused(where + ": '" + Trimmed(header.fields[f]) +
                        "' is not a column (name, north, east, radius or degree, spiral_in, spiral_out)");
    if (at[column] >= 0) return R::Refused(where + ": the column " + std::string(ColumnNames[column]) + " is named twice");
    at[column] = (int)f;
  }
  for (int c : {Name, North, East})
    if (at[c] < 0)
      return R::Refused("line " + std::to_string(header.number) + ": the header has no column " + ColumnNames[c] +
                        " (it needs name, north and east)");
  if (at[Radius] >= 0 && at[Degree] >= 0)
    return R::Refused("line " + std::to_string(header.number) + ": give the curves by radius or by degree, not both");
  // The degree of curve is a feet measure (the angle of a 100-ft arc).
  if (at[Degree] >= 0 && IsMetric(units))
    return R::Refused("line " + std::to_string(header.number) + ", column " + std::to_string(at[Degree] + 1) +
                      ": no degree of curve in metres; give the curves by radius");

  std::vector<PiRow> rows;
  std::vector<int> lineOf;
  for (std::size_t k = 1; k < records.size(); ++k) {
    const Line& line = records[k];
    const std::string lineText = "line " + std::to_string(line.number);
    if (line.fields.size() != header.fields.size())
      return R::Refused(lineText + ": " + std::to_string(line.fields.size()) + " fields where the header has " +
                        std::to_string(header.fields.size()));
    auto where = [&](int c) {
      return lineText + ", column " + std::to_string(at[c] + 1) + " (" + ColumnNames[c] + ")";
    };
    auto cell = [&](int c) { return at[c] < 0 ? std::string() : Trimmed(line.fields[at[c]]); };
    // A number within the limit of lengths; empty is 0 where allowed.
    std::string fault;
    auto number = [&](int c, bool required, bool signedValue, long double& value) {
      const std::string t = cell(c);
      value = 0.0L;
      if (t.empty()) {
        if (required) fault = where(c) + ": a number is missing";
        return;
      }
      if (!ReadDecimal(t, value)) fault = where(c) + ": '" + t + "' is not a number";
      else if (!WithinFeetLimit((double)value)) fault = where(c) + ": '" + t + "' is too large: " + FeetLimitRule;
      else if (!signedValue && value < 0.0L) fault = where(c) + ": '" + t + "' cannot be negative";
    };
    PiRow row;
    row.name = cell(Name);
    number(North, true, true, row.north);
    if (fault.empty()) number(East, true, true, row.east);
    if (fault.empty()) number(Radius, false, false, row.radius);
    if (fault.empty() && !cell(Degree).empty()) {
      const AngleText degree = ReadAngleText(cell(Degree));
      if (!degree.read) fault = where(Degree) + ": '" + cell(Degree) + "' " + degree.refusal;
      // A degree of 0 is no curve; one so small its radius passes the limit
      // is refused like such a radius.
      else if (degree.decimal > 0.0) {
        row.radius = ArcDefinitionConstant / (long double)degree.decimal;
        if (!WithinFeetLimit((double)row.radius))
          fault = where(Degree) + ": '" + cell(Degree) + "' gives a radius too large: " + FeetLimitRule;
      }
    }
    if (fault.empty()) number(SpiralIn, false, false, row.spiralIn);
    if (fault.empty()) number(SpiralOut, false, false, row.spiralOut);
    if (!fault.empty()) return R::Refused(fault);
    if (row.name.empty()) row.name = std::to_string(rows.size() + 1);
    if (!rows.empty() && rows.back().north == row.north && rows.back().east == row.east)
      return R::Refused(lineText + ": PI " + row.name + " is at the same point as PI " + rows.back().name + " (line " +
                        std::to_string(lineOf.back()) + ")");
    rows.push_back(row);
    lineOf.push_back(line.number);
  }
  if (rows.size() < 2)
    return R::Refused("line " + std::to_string(records.back().number) + ": " + std::to_string(rows.size()) +
                      (rows.size() == 1 ? " point" : " points") + "; an alignment needs at least two, its POB and POE");
  return R::Of(std::move(rows));
}
