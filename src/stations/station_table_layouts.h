#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lines/codes.h"
#include "stations/station_rows.h"

// The headings and row layouts of the station table, as data: one table of
// layouts, chosen by mode and by which offset lines are set, read by one
// routine.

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
};

// The layout of mode for the given offset lines and grade constants.
TableLayout SelectLayout(TableMode mode, double offset1, double offset2, const std::array<double, 4>& gradeConstants);

// "    Offset #1 = 10.0000     Offset #2 = 0.0000       "
std::string OffsetsLine(double offset1, double offset2);

// The heading lines in the order they are written: on the printer the
// offsets line (when the layout has one) and then the column line.
std::vector<std::string> HeadingLines(const TableLayout& layout, bool printer, double offset1, double offset2);

// The station right-aligned in 12, then the fields and the trailer.
std::string FormatRow(const TableLayout& layout, double station, const RowValues& values);
