#pragma once

#include <string>
#include <vector>

#include "lines/codes.h"
#include "shell/curve_state.h"
#include "lines/printed_document.h"
#include "stations/station_rows.h"
#include "stations/station_table_layouts.h"

// One row of a station table: its station, the values its layout picks from,
// and its text.
struct StationTableRow {
  double station = 0.0;
  RowValues values;
  std::string text;
};

// A station table as lines and values, before any destination: the heading
// lines (on the printer the offsets line first, where the layout has one) and
// a row for every station. A layout that is not known has neither.
struct StationTable {
  TableModeInfo info{};
  TableLayout layout;
  std::vector<std::string> heading;
  std::vector<StationTableRow> rows;
};

// The table of mode ('a'-'f', 'A', 'D', 'g', 'h', 'y', 'z') for the curve's
// offsets, grades and elevations, over the stations in order; deflections
// count from referenceStation.
StationTable BuildStationTable(TableMode mode, const CurveState& curve, const std::vector<double>& stations,
                               double referenceStation);

// The printed table: heading, rows in printer pages, a form feed after each
// full page and at the end.
PrintedDocument PrintedStationTable(const StationTable& table);
