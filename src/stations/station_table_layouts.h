#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lines/codes.h"
#include "numbers/units.h"
#include "stations/station_rows.h"

// The headings and row layouts of the station table, as data: one table of
// layouts, chosen by mode and by which offset lines are set, read by one
// routine.

// The table modes, a screen layout and its printer twin each.
namespace TableModeName {
inline constexpr TableMode ChordsOnScreen = 'a';           // deflection and chord between stations
inline constexpr TableMode ChordsFromPcOnScreen = 'b';     // deflection and chord from the reference
inline constexpr TableMode TangentOffsetsOnScreen = 'c';
inline constexpr TableMode ChordsOnPrinter = 'd';
inline constexpr TableMode ChordsFromPcOnPrinter = 'e';
inline constexpr TableMode TangentOffsetsOnPrinter = 'f';
inline constexpr TableMode ArcChordsOnScreen = 'A';        // a compound curve's arc: both chords
inline constexpr TableMode ArcChordsOnPrinter = 'D';
inline constexpr TableMode TransitionOnScreen = 'g';
inline constexpr TableMode TransitionOnPrinter = 'h';
inline constexpr TableMode ElevationsOnScreen = 'y';
inline constexpr TableMode ElevationsOnPrinter = 'z';
}  // namespace TableModeName

enum class RowFamily : unsigned char { Deflection, Transition, Elevation, Unknown };

struct TableModeInfo {
  TableMode mode;
  TableMode screenMode;  // the screen twin whose layout a printer mode shares
  bool printer;
  RowFamily family;
};

// Unknown letters come back with family Unknown.
TableModeInfo ModeInfo(TableMode mode);

// One number field of a row: the text before it, then the value as w:d.
struct ColumnField {
  std::string_view before;
  RowValue value;
  int width;
  int decimals;
};

struct TableLayout {
  bool known = false;  // false: no heading and no row at all
  std::string heading;  // the column line, without its padding
  int headingLength = 0;  // the stored line's length, padded with blanks
  bool offsetsLine = false;  // printed tables: the offsets line comes first
  std::vector<ColumnField> fields;
  std::string_view trailer;
  Units units = Units::Feet;  // of the lengths: the offsets line's places
};

// The layout of mode for the given offset lines and grade constants. In
// metres every length column has three places (a millimetre), in widths that
// keep a blank before the largest value the feet column held, and the
// headings stay over their columns; in feet the layouts are as they always
// were.
TableLayout SelectLayout(TableMode mode, double offset1, double offset2, const std::array<double, 4>& gradeConstants,
                         Units units = Units::Feet);

// "    Offset #1 = 10.0000     Offset #2 = 0.0000       ", in metres to three
// places (the layout's unit, in HeadingLines).
std::string OffsetsLine(double offset1, double offset2, Units units = Units::Feet);

// The heading lines in the order they are written: on the printer the
// offsets line (when the layout has one) and then the column line.
std::vector<std::string> HeadingLines(const TableLayout& layout, bool printer, double offset1, double offset2);

// The station right-aligned in 12, then the fields and the trailer; each
// field with fewerDecimals fewer decimals (none below 0) when asked.
std::string FormatRow(const TableLayout& layout, double station, const RowValues& values, int fewerDecimals = 0,
                      Units units = Units::Feet);

// The row as the screen shows it: a row that would reach the 80th column
// loses blanks, then decimals, never a digit of what it shows.
std::string FormatScreenRow(const TableLayout& layout, double station, const RowValues& values,
                            Units units = Units::Feet);

// The heading's "     Station" in the unit: the feet heading as it always
// was, " Station (m)" and "Station ftUS" in the same twelve places.
std::string StationHeadingInUnits(const std::string& heading, Units units);
