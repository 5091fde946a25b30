#include "profile/profile_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "numbers/feet_limit.h"
#include "numbers/station_notation.h"

namespace {

struct Field {
  std::string text;
  std::size_t column = 1;  // of its first character, counted from 1
};

struct Fault {
  std::string message;
};

std::string Where(std::size_t line, std::size_t column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

// Splits one line into fields; a quoted field keeps its commas and doubled
// quotes stand for one. A stray quote is a fault at its column.
std::optional<std::vector<Field>> SplitLine(std::string_view line, std::size_t lineNumber, std::string& error) {
  std::vector<Field> fields;
  std::size_t at = 0;
  while (true) {
    Field field;
    std::size_t start = at;
    while (start < line.size() && IsBlank(line[start])) ++start;
    field.column = start + 1;
    if (start < line.size() && line[start] == '"') {
      std::size_t i = start + 1;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field.text += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        field.text += line[i++];
      }
      if (!closed) {
        error = Where(lineNumber, start + 1) + "a quoted field is not closed on its line";
        return std::nullopt;
      }
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i < line.size() && line[i] != ',') {
        error = Where(lineNumber, i + 1) + "a comma or the end of the line must follow a quoted field";
        return std::nullopt;
      }
      at = i;
    } else {
      std::size_t end = line.find(',', start);
      if (end == std::string_view::npos) end = line.size();
      std::string_view raw = line.substr(start, end - start);
      std::size_t quote = raw.find('"');
      if (quote != std::string_view::npos) {
        error = Where(lineNumber, start + quote + 1) + "a quote inside an unquoted field";
        return std::nullopt;
      }
      field.text = Trimmed(raw);
      at = end;
    }
    fields.push_back(std::move(field));
    if (at >= line.size()) break;
    ++at;  // the comma
  }
  return fields;
}

enum Column { Station, Elevation, Length, LengthIn, LengthOut, Radius, ColumnCount };
constexpr std::array<const char*, ColumnCount> ColumnNames = {"station", "elevation", "length",
                                                              "length_in", "length_out", "radius"};

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return s;
}

// A plain decimal number (a sign, digits, a point, a power of ten), finite
// and below the feet limit.
std::optional<double> ReadNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  if (*first == '+') ++first;
  if (first == text.data() + text.size()) return std::nullopt;
  if (!((*first >= '0' && *first <= '9') || *first == '.' || *first == '-')) return std::nullopt;
  double value = 0.0;
  auto [end, ec] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || !WithinFeetLimit(value))
    return std::nullopt;
  return value;
}

}  // namespace

ProfileBuild ReadProfileCsv(std::string_view text, Units units) {
  ProfileBuild refused;
  // A byte-order mark is what some spreadsheets put first.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::array<std::optional<std::size_t>, ColumnCount> columns;
  bool haveHeader = false;
  std::size_t headerWidth = 0;
  std::vector<ProfilePvi> pvis;
  std::vector<std::size_t> lines;

  std::size_t lineNumber = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    at = end + 1;
    if (Trimmed(line).empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto fields = SplitLine(line, lineNumber, refused.error);
    if (!fields) return refused;

    if (!haveHeader) {
      for (const Field& f : *fields) {
        std::string name = Lower(f.text);
        auto known = std::find(ColumnNames.begin(), ColumnNames.end(), name);
        if (known == ColumnNames.end()) {
          refused.error = Where(lineNumber, f.column) + "unknown column \"" + f.text +
                          "\": the header names station, elevation and, for curves, length, length_in and "
                          "length_out, or radius";
          return refused;
        }
        auto& slot = columns[(std::size_t)(known - ColumnNames.begin())];
        if (slot) {
          refused.error = Where(lineNumber, f.column) + "the column " + name + " is named twice";
          return refused;
        }
        slot = (std::size_t)(&f - fields->data());
      }
      for (Column needed : {Station, Elevation})
        if (!columns[needed]) {
          refused.error = Where(lineNumber, 1) + "the header has no " + ColumnNames[needed] + " column";
          return refused;
        }
      if (columns[LengthIn].has_value() != columns[LengthOut].has_value()) {
        refused.error = Where(lineNumber, 1) + "length_in and length_out come together";
        return refused;
      }
      haveHeader = true;
      headerWidth = fields->size();
      if (end == text.size()) break;
      continue;
    }

    if (fields->size() != headerWidth) {
      std::size_t column = fields->size() > headerWidth ? (*fields)[headerWidth].column : line.size() + 1;
      refused.error = Where(lineNumber, column) + std::to_string(fields->size()) + " fields where the header has " +
                      std::to_string(headerWidth);
      return refused;
    }
    auto field = [&](Column c) -> const Field* { return columns[c] ? &(*fields)[*columns[c]] : nullptr; };

    ProfilePvi pvi;
    const Field* station = field(Station);
    std::string stationText = station->text;
    // A spreadsheet's mark that the field is text.
    if (!stationText.empty() && stationText[0] == '\'') stationText.erase(0, 1);
    StationText read = ReadStation(stationText, units);
    if (read.reading != StationReading::Feet) {
      refused.error = Where(lineNumber, station->column) + "\"" + station->text + "\" is not a station (" +
                      (read.reading == StationReading::TooLarge ? std::string(FeetLimitRule)
                                                                : IsMetric(units) ? "1+234.567, 1 for whole kilometres, or metres with a point"
                                                                : "12+34.56, 12 for whole stations, or feet with a point") +
                      ")";
      return refused;
    }
    pvi.station = read.feet;

    auto number = [&](Column c, double& out) -> bool {
      const Field* f = field(c);
      std::optional<double> value = ReadNumber(f->text);
      if (!value) {
        refused.error = Where(lineNumber, f->column) + "the " + ColumnNames[c] + " \"" + f->text +
                        "\" is not a number below 10000000000";
        return false;
      }
      out = *value;
      return true;
    };
    if (!number(Elevation, pvi.elevation)) return refused;

    auto given = [&](Column c) { return field(c) != nullptr && !field(c)->text.empty(); };
    const bool symmetric = given(Length), unsymmetric = given(LengthIn) || given(LengthOut), circular = given(Radius);
    if ((int)symmetric + (int)unsymmetric + (int)circular > 1) {
      refused.error = Where(lineNumber, 1) + "a PVI's curve has a length, lengths in and out, or a radius: one of them";
      return refused;
    }
    if (symmetric) {
      pvi.shape = VerticalCurveShape::Parabola;
      if (!number(Length, pvi.length)) return refused;
    } else if (unsymmetric) {
      pvi.shape = VerticalCurveShape::UnsymmetricParabola;
      for (Column c : {LengthIn, LengthOut})
        if (!given(c)) {
          refused.error = Where(lineNumber, field(c)->column) + "an unsymmetrical curve needs both length_in and length_out";
          return refused;
        }
      if (!number(LengthIn, pvi.lengthIn) || !number(LengthOut, pvi.lengthOut)) return refused;
    } else if (circular) {
      pvi.shape = VerticalCurveShape::Circular;
      if (!number(Radius, pvi.radius)) return refused;
    }
    pvis.push_back(pvi);
    lines.push_back(lineNumber);
    if (end == text.size()) break;
  }
  if (!haveHeader) {
    refused.error = Where(lineNumber == 0 ? 1 : lineNumber, 1) + "no header line (station,elevation,length)";
    return refused;
  }
  ProfileBuild build = BuildProfile(std::move(pvis));
  if (!build.profile && build.faultPvi < lines.size()) build.error = Where(lines[build.faultPvi], 1) + build.error;
  else if (!build.profile) build.error = Where(lineNumber, 1) + build.error;
  return build;
}
