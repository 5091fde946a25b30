/*
 * Answers the command line's alignment questions and reads its points file. AtAlignment turns
 * '--at' text (a station, then an optional offset after a comma) into a point on the alignment.
 * ReadPointsFile parses a CSV of surveyed points, with or without a header, into the points that
 * LocatePoint places. StakeRows runs StakeList with limits taken from the command line and can add
 * the PIs that lie off the centre line. Bad input is thrown as a CheckFailure that names the
 * option, and for the points file also the line and column.
 */
#include "cli/alignment_answers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "cli/cli_errors.h"
#include "cli/cli_stationing.h"
#include "cli/cli_values.h"

namespace {

std::string Lowered(std::string text) {
  for (char& ch : text) ch = (char)std::tolower((unsigned char)ch);
  return text;
}

// Only spaces and tabs are trimmed; text that is all blank gives an empty string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An offset as typed: 12R or 12 to the right, 12L or -12 to the left.
double ReadOffset(const std::string& option, const std::string& text) {
  // A trailing R or L, in either case, sets the side and the rest must be a number: '12L' gives
  // -12, '12R' gives 12.
  if (!text.empty() && (text.back() == 'R' || text.back() == 'r' || text.back() == 'L' || text.back() == 'l')) {
    const std::string distance = text.substr(0, text.size() - 1);
    const double value = ParseNumber(option, distance);
    return (text.back() == 'L' || text.back() == 'l') ? -value : value;
  }
  return ParseNumber(option, text, true);
}

// A number of a --points line, or none for text that is not one.
std::optional<double> NumberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be the number, finite and less than 1e10 in size: '12ft' and '1e10' both
  // count as no number.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || std::fabs(value) >= 1e10) return std::nullopt;
  return value;
}

// The fields of a line, split at commas outside double quotes.
bool SplitFields(const std::string& line, std::vector<std::string>& fields) {
  fields.clear();
  std::string field;
  bool quoted = false;
  // Double quotes switch quoting on and off, and a doubled quote inside them is one quote, so the
  // line a,"b,""c""",d gives the three fields a, b,"c" and d. A quote in the middle of a field
  // also starts quoting.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') field += '"', ++i;
      else if (ch == '"') quoted = false;
      else field += ch;
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      fields.push_back(Trimmed(field));
      field.clear();
    } else {
      field += ch;
    }
  }
  // Every field is trimmed, quoted text included; a line that ends inside quotes returns false.
  fields.push_back(Trimmed(field));
  return !quoted;
}

// The order of these values indexes PointColumnNames and the column array of ReadPointsFile;
// PointColumns is their count.
enum PointColumn { P, N, E, Z, D, PointColumns };
constexpr const char* PointColumnNames[] = {"point", "north", "east", "elevation", "description"};

std::optional<PointColumn> ColumnOfName(const std::string& name) {
  const std::string n = Lowered(name);
  // Names and short forms are matched after lowering, so 'Northing' and 'N' both give the north
  // column.
  const struct {
    const char* name;
    PointColumn column;
  } names[] = {{"p", P},         {"point", P},     {"name", P},        {"n", N},           {"north", N},
               {"northing", N},  {"e", E},         {"east", E},        {"easting", E},     {"z", Z},
               {"elevation", Z}, {"elev", Z},      {"d", D},           {"description", D}, {"desc", D},
               {"code", D}};
  for (const auto& entry : names)
    if (n == entry.name) return entry.column;
  return std::nullopt;
}

}  // namespace

AtAnswer AtAlignment(const AlignmentSolved& s, const std::string& text) {
  AtAnswer answer;
  answer.given = text;
  const std::size_t comma = text.find(',');
  answer.station = ParseStationRef("--at", text.substr(0, comma), s.in.units);
  // With no comma, substr takes the whole text as the station and no offset is read.
  if (comma != std::string::npos) answer.offset = ReadOffset("--at", text.substr(comma + 1));
  const Built<AlignmentPoint> point = At(s.in.alignment, answer.station, answer.offset);
  // A refusal is thrown with the option and the text as typed.
  if (!point.ok()) throw CheckFailure("--at '" + text + "': " + point.refusal);
  answer.point = *point;
  return answer;
}

LocatedAnswer LocatePoint(const AlignmentSolved& s, const SurveyedPoint& point) {
  return {point, Locate(s.in.alignment, point.at)};
}

std::vector<SurveyedPoint> ReadPointsFile(const std::string& path) {
  const std::string text = ReadInputFile("--points", path);
  const std::string file = "--points '" + path + "': ";
  std::vector<SurveyedPoint> points;
  // column[c] is the field index of column c, or -1 once a header leaves that column unnamed.
  int column[PointColumns] = {0, 1, 2, 3, 4};  // positional until a header says otherwise
  bool header = false, first = true;
  std::vector<std::string> fields;
  // A leading UTF-8 byte order mark is skipped.
  std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Blank lines are still counted, so the messages give a line's number in the whole file.
  for (int lineNumber = 1; at < text.size(); ++lineNumber) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    // A carriage return before the newline is dropped, so CRLF files read like LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trimmed(line).empty()) continue;
    const std::string where = file + "line " + std::to_string(lineNumber);
    if (!SplitFields(line, fields)) throw CheckFailure(where + ": a quoted field is not closed");
    if (first) {
      first = false;
      // A header is a first line whose northing is no number.
      if (fields.size() < 2 || !NumberOf(fields[1])) {
        header = true;
        std::fill(std::begin(column), std::end(column), -1);
        // Each header field must name a known column, and only once; north and east must both be
        // named.
        for (std::size_t f = 0; f < fields.size(); ++f) {
          const std::optional<PointColumn> c = ColumnOfName(fields[f]);
          const std::string place = where + ", column " + std::to_string(f + 1);
          if (!c)
            throw CheckFailure(place + ": '" + fields[f] + "' is not a column (point, north, east, elevation, "
                                                          "description)");
          if (column[*c] >= 0) throw CheckFailure(place + ": the column " + PointColumnNames[*c] + " is named twice");
          column[*c] = (int)f;
        }
        for (PointColumn c : {N, E})
          if (column[c] < 0) throw CheckFailure(where + ": the header has no column " + PointColumnNames[c]);
        continue;
      }
    }
    // Unquoted fields past the fifth are joined back onto the description with commas; the spaces
    // around them were already trimmed away.
    if (!header && fields.size() > 5) {
      // A description with commas, unquoted.
      for (std::size_t f = 5; f < fields.size(); ++f) fields[4] += "," + fields[f];
      fields.resize(5);
    }
    // With a header every field maps to one column, so needed is the header's width and each data
    // line must have exactly that many fields; without a header, P, N and E are enough.
    const std::size_t needed = header ? (std::size_t)*std::max_element(std::begin(column), std::end(column)) + 1 : 3;
    if (fields.size() < needed)
      throw CheckFailure(where + ", column " + std::to_string(fields.size() + 1) + ": " + std::to_string(fields.size()) +
                         " fields; a point needs " + (header ? "one for each column of the header" : "P,N,E at least"));
    if (header && fields.size() > needed)
      throw CheckFailure(where + ", column " + std::to_string(needed + 1) + ": more fields than the header names");
    // Without a header the elevation and description may be left off.
    auto field = [&](PointColumn c) -> std::string {
      return column[c] >= 0 && (std::size_t)column[c] < fields.size() ? fields[(std::size_t)column[c]] : "";
    };
    auto number = [&](PointColumn c) {
      const std::optional<double> value = NumberOf(field(c));
      if (!value)
        throw CheckFailure(where + ", column " + std::to_string(column[c] + 1) + " (" + PointColumnNames[c] + "): '" +
                           field(c) + "' is not a number");
      return *value;
    };
    SurveyedPoint point;
    point.name = field(P);
    point.at = {number(N), number(E)};
    // An empty elevation is left unset rather than refused, while north and east must always be
    // numbers.
    if (!field(Z).empty()) point.elevation = number(Z);
    point.description = field(D);
    points.push_back(std::move(point));
  }
  // A file with no data lines, even one with a header, is refused.
  if (points.empty()) throw CheckFailure(file + "no points");
  return points;
}

std::vector<StakeRow> StakeRows(const AlignmentSolved& s) {
  const Alignment& a = s.in.alignment;
  StakeRequest request;
  request.increment = s.increment;
  request.offsets = s.offsets;
  request.extraStations = s.stations;
  request.units = s.in.units;
  // The limit allows the command line's increment limit plus one row for each key point and extra
  // station, and one more.
  request.maxRows = (long)CommandLineIncrementLimit + (long)(a.keyPoints.size() + s.stations.size()) + 1;
  Built<std::vector<StakeRow>> built = StakeList(a, request);
  if (!built.ok()) throw CheckFailure("the stake list: " + built.refusal);
  std::vector<StakeRow> rows = std::move(*built.value);
  if (!s.withPis) return rows;
  for (const KeyPoint& pi : a.piPoints) {
    if (pi.onCentreLine) continue;
    StakeRow row;
    row.distance = pi.distance;
    // The distance is clamped for the station lookup; for a PI past the end, the part beyond the
    // end is then added back to the station.
    row.station = StationAt(a.stationing, std::clamp(pi.distance, 0.0L, a.length));
    if (pi.distance > a.length) row.station.station += (double)(pi.distance - a.length);
    row.label = "PI " + pi.piName;
    // Element -1 marks a row that lies on no element; its kind, azimuth and offsets keep their
    // defaults.
    row.element = -1;
    row.point = pi.point;
    // upper_bound places the PI after every row at its distance, which keeps the rows, returned by
    // StakeList in distance order, in that order.
    const auto after = std::upper_bound(rows.begin(), rows.end(), pi.distance,
                                        [](long double d, const StakeRow& r) { return d < r.distance; });
    rows.insert(after, std::move(row));
  }
  return rows;
}
