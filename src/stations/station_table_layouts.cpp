#include "stations/station_table_layouts.h"

#include <algorithm>

#include "lines/screen_row_fit.h"
#include "numbers/station_notation.h"
#include "numbers/real_format.h"

namespace {

namespace T = TableModeName;

constexpr TableModeInfo modeTable[] = {
    {T::ChordsOnScreen, T::ChordsOnScreen, false, RowFamily::Deflection},
    {T::ChordsFromPcOnScreen, T::ChordsFromPcOnScreen, false, RowFamily::Deflection},
    {T::TangentOffsetsOnScreen, T::TangentOffsetsOnScreen, false, RowFamily::Deflection},
    {T::ChordsOnPrinter, T::ChordsOnScreen, true, RowFamily::Deflection},
    {T::ChordsFromPcOnPrinter, T::ChordsFromPcOnScreen, true, RowFamily::Deflection},
    {T::TangentOffsetsOnPrinter, T::TangentOffsetsOnScreen, true, RowFamily::Deflection},
    {T::ArcChordsOnScreen, T::ArcChordsOnScreen, false, RowFamily::Deflection},
    {T::ArcChordsOnPrinter, T::ArcChordsOnScreen, true, RowFamily::Deflection},
    {T::TransitionOnScreen, T::TransitionOnScreen, false, RowFamily::Transition},
    {T::TransitionOnPrinter, T::TransitionOnScreen, true, RowFamily::Transition},
    {T::ElevationsOnScreen, T::ElevationsOnScreen, false, RowFamily::Elevation},
    {T::ElevationsOnPrinter, T::ElevationsOnScreen, true, RowFamily::Elevation},
};

// Which offset lines a layout is for. Any: the layout has no offset lines.
enum class OffsetLines : unsigned char { Both, First, None, Any };

struct LayoutEntry {
  TableMode screenMode;
  OffsetLines lines;
  std::string_view heading;
  int screenLength;
  int printerLength;
  bool offsetsLine;  // printed: the offsets line before the column line
  bool dmsPrefix;    // "  Deg  Min  Sec" after the station
  std::array<ColumnField, 6> fields;
  int fieldCount;
  std::string_view trailer;
};

using V = RowValue;
constexpr std::string_view headingBoth = "     Station  Deg  Min  Sec    -OS2     -OS1      CL      +OS1     +OS2";
constexpr std::string_view headingFirst = "     Station  Deg  Min  Sec    -OS1      CL      +OS1";
constexpr std::string_view headingNone = "     Station  Deg  Min  Sec     CL";
constexpr std::string_view headingBothChords =
    "     Station  Deg  Min  Sec    -OS1   [-OS1 T]   CL    [CL T]  +OS1   [+OS1 T]";
constexpr std::string_view headingTangent = "     Station    Offset along Tangent (x)     Offset to Curve (y)";
constexpr std::string_view headingTransition = "     Station        Offset      Distance         Total";
constexpr std::string_view headingElevation = "     Station    Centerline";
constexpr std::string_view fourteen = "              ";

constexpr LayoutEntry layoutTable[] = {
    {T::ChordsOnScreen, OffsetLines::Both, headingBoth, 79, 72, true, true,
     {{{"", V::ChordMinusOs2, 9, 3}, {"", V::ChordMinusOs1, 9, 3}, {"", V::Chord, 9, 3}, {"", V::ChordPlusOs1, 9, 3},
       {"", V::ChordPlusOs2, 9, 3}}}, 5, "  "},
    {T::ChordsOnScreen, OffsetLines::First, headingFirst, 79, 55, true, true,
     {{{"", V::ChordMinusOs1, 9, 3}, {"", V::Chord, 9, 3}, {"", V::ChordPlusOs1, 9, 3}}}, 3, "  "},
    {T::ChordsOnScreen, OffsetLines::None, headingNone, 51, 45, false, true,
     {{{"", V::Chord, 9, 3}, {" [", V::Total, 9, 3}}}, 2, "]  "},
    {T::ChordsFromPcOnScreen, OffsetLines::Both, headingBoth, 79, 72, true, true,
     {{{"", V::TotalMinusOs2, 9, 3}, {"", V::TotalMinusOs1, 9, 3}, {"", V::Total, 9, 3}, {"", V::TotalPlusOs1, 9, 3},
       {"", V::TotalPlusOs2, 9, 3}}}, 5, "  "},
    {T::ChordsFromPcOnScreen, OffsetLines::First, headingFirst, 79, 55, true, true,
     {{{"", V::TotalMinusOs1, 9, 3}, {"", V::Total, 9, 3}, {"", V::TotalPlusOs1, 9, 3}}}, 3, "  "},
    {T::ChordsFromPcOnScreen, OffsetLines::None, headingNone, 51, 45, false, true, {{{"", V::Total, 9, 3}}}, 1, "  "},
    {T::ArcChordsOnScreen, OffsetLines::First, headingBothChords, 79, 79, false, true,
     {{{"", V::ChordMinusOs1, 8, 2}, {"", V::TotalMinusOs1, 8, 2}, {"", V::Chord, 8, 2}, {"", V::Total, 8, 2},
       {"", V::ChordPlusOs1, 8, 2}, {"", V::TotalPlusOs1, 8, 2}}}, 6, "  "},
    {T::ArcChordsOnScreen, OffsetLines::None, headingNone, 51, 45, false, true,
     {{{"", V::Chord, 9, 3}, {" [", V::Total, 9, 3}}}, 2, "]  "},
    {T::TangentOffsetsOnScreen, OffsetLines::Any, headingTangent, 79, 65, false, false,
     {{{fourteen, V::TangentX, 9, 4}, {fourteen, V::TangentY, 9, 4}}}, 2, "  "},
    {T::TransitionOnScreen, OffsetLines::Any, headingTransition, 79, 79, false, false,
     {{{"    ", V::Offset, 10, 4}, {"    ", V::Distance, 10, 4}, {"    ", V::TotalDistance, 10, 4}}}, 3, "    "},
    {T::ElevationsOnScreen, OffsetLines::Any, headingElevation, 79, 79, false, false, {{{"  ", V::Centerline, 10, 4}}}, 1, "  "},
};

// In metres the combined chords take three places: on the printer each
// column one wider, on the screen in the same eighty columns (a blank before
// values below a kilometre, each total headed [T] after its line's chord),
// each headed over its own values.
constexpr std::string_view headingBothChordsMetricScreen =
    "     Station  Deg  Min  Sec     -OS1     [T]      CL     [T]    +OS1     [T]";
constexpr std::string_view headingBothChordsMetricPrinter =
    "     Station  Deg  Min  Sec      -OS1 [-OS1 T]       CL   [CL T]     +OS1 [+OS1 T]";

struct MetricLayoutEntry {
  bool printer;
  LayoutEntry entry;
};
constexpr MetricLayoutEntry metricLayoutTable[] = {
    {false,
     {T::ArcChordsOnScreen, OffsetLines::First, headingBothChordsMetricScreen, 79, 79, false, true,
      {{{"", V::ChordMinusOs1, 8, 3}, {"", V::TotalMinusOs1, 8, 3}, {"", V::Chord, 8, 3}, {"", V::Total, 8, 3},
        {"", V::ChordPlusOs1, 8, 3}, {"", V::TotalPlusOs1, 8, 3}}}, 6, "  "}},
    {true,
     {T::ArcChordsOnScreen, OffsetLines::First, headingBothChordsMetricPrinter, 84, 84, false, true,
      {{{"", V::ChordMinusOs1, 9, 3}, {"", V::TotalMinusOs1, 9, 3}, {"", V::Chord, 9, 3}, {"", V::Total, 9, 3},
        {"", V::ChordPlusOs1, 9, 3}, {"", V::TotalPlusOs1, 9, 3}}}, 6, "  "}},
};

// The values that are angles; every other one is a length.
bool IsAngle(RowValue value) {
  return value == V::Deflection || value == V::Degrees || value == V::Minutes || value == V::Seconds;
}

constexpr ColumnField dmsPrefix[] = {{"  ", V::Degrees, 3, 0}, {"  ", V::Minutes, 2, 0}, {"  ", V::Seconds, 5, 2}};

// A vertical table gets a column for each non-zero grade constant, in order,
// headed with its own number; a printed one with no or one such column is
// stored 81 long.
constexpr std::string_view constantHeadings[] = {"  Constant#1", "  Constant#2", "  Constant#3", "  Constant#4"};
constexpr RowValue constantValues[] = {V::Constant1, V::Constant2, V::Constant3, V::Constant4};
constexpr int elevationPrinterLength[] = {81, 81, 79, 79, 79};

OffsetLines LinesFor(TableMode screenMode, double offset1, double offset2) {
  // The combined-chord layouts look at the first offset only.
  if (screenMode == T::ArcChordsOnScreen) return offset1 != 0.0 ? OffsetLines::First : OffsetLines::None;
  // A lone second offset never comes from the entries; show both lines
  // rather than hide it.
  if (offset2 != 0.0) return OffsetLines::Both;
  return offset1 != 0.0 ? OffsetLines::First : OffsetLines::None;
}

std::string Padded(std::string text, int length) {
  if ((int)text.size() < length) text.append(length - text.size(), ' ');
  return text;
}

}  // namespace

TableModeInfo ModeInfo(TableMode mode) {
  for (const TableModeInfo& info : modeTable)
    if (info.mode == mode) return info;
  return {mode, mode, false, RowFamily::Unknown};
}

TableLayout SelectLayout(TableMode mode, double offset1, double offset2, const std::array<double, 4>& gradeConstants,
                         Units units) {
  TableLayout layout;
  layout.units = units;
  TableModeInfo info = ModeInfo(mode);
  if (info.family == RowFamily::Unknown) return layout;
  OffsetLines lines = LinesFor(info.screenMode, offset1, offset2);
  auto fits = [&](const LayoutEntry& entry) {
    return entry.screenMode == info.screenMode && (entry.lines == OffsetLines::Any || entry.lines == lines);
  };
  // Metres take their own layout where one differs from feet's.
  const LayoutEntry* chosen = nullptr;
  if (IsMetric(units))
    for (const MetricLayoutEntry& entry : metricLayoutTable)
      if (entry.printer == info.printer && fits(entry.entry)) chosen = &entry.entry;
  for (const LayoutEntry& entry : layoutTable)
    if (chosen == nullptr && fits(entry)) chosen = &entry;
  if (chosen != nullptr) {
    const LayoutEntry& entry = *chosen;
    layout.known = true;
    layout.heading = entry.heading;
    layout.headingLength = info.printer ? entry.printerLength : entry.screenLength;
    layout.offsetsLine = info.printer && entry.offsetsLine;
    if (entry.dmsPrefix) layout.fields.assign(std::begin(dmsPrefix), std::end(dmsPrefix));
    layout.fields.insert(layout.fields.end(), entry.fields.begin(), entry.fields.begin() + entry.fieldCount);
    layout.trailer = entry.trailer;
  }
  if (info.family == RowFamily::Elevation) {
    int columns = 0;
    for (int k = 0; k < 4; ++k) {
      if (gradeConstants[k] == 0.0) continue;
      layout.heading += constantHeadings[k];
      layout.fields.push_back({"  ", constantValues[k], 10, 4});
      ++columns;
    }
    if (info.printer) layout.headingLength = elevationPrinterLength[columns];
  }
  if (IsMetric(units))
    for (ColumnField& field : layout.fields)
      if (!IsAngle(field.value)) {
        // A column of two places gains the third's width.
        field.width += std::max(0, 3 - field.decimals);
        field.decimals = 3;
      }
  return layout;
}

std::string OffsetsLine(double offset1, double offset2, Units units) {
  const int places = LengthPlaces(units, 4);
  return "    Offset #1 = " + FormatReal(offset1, 1, places) + "     Offset #2 = " + FormatReal(offset2, 1, places) +
         "       ";
}

std::vector<std::string> HeadingLines(const TableLayout& layout, bool printer, double offset1, double offset2) {
  std::vector<std::string> lines;
  if (!layout.known) return lines;
  if (printer && layout.offsetsLine) lines.push_back(OffsetsLine(offset1, offset2, layout.units));
  lines.push_back(Padded(layout.heading, layout.headingLength));
  return lines;
}

std::string FormatRow(const TableLayout& layout, double station, const RowValues& values, int fewerDecimals,
                      Units units) {
  std::string text = FormatStation(station, units);
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  for (const ColumnField& field : layout.fields) {
    text += field.before;
    text += FormatReal(values[field.value], field.width, std::max(0, field.decimals - fewerDecimals));
  }
  text += layout.trailer;
  return text;
}

std::string FormatScreenRow(const TableLayout& layout, double station, const RowValues& values, Units units) {
  // Four decimals at most in any layout.
  constexpr int MostDecimals = 4;
  return FitScreenRow([&](int fewerDecimals) { return FormatRow(layout, station, values, fewerDecimals, units); },
                      MostDecimals);
}

std::string StationHeadingInUnits(const std::string& heading, Units units) {
  constexpr std::string_view feetHeading = "     Station";
  if (units == Units::Feet || heading.compare(0, feetHeading.size(), feetHeading) != 0) return heading;
  const std::string label = units == Units::Metres ? " Station (m)" : "Station ftUS";
  return label + heading.substr(feetHeading.size());
}
