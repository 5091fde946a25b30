#pragma once

#include <array>
#include <string>
#include <vector>

#include "horizontal/degree_of_curve.h"
#include "lines/codes.h"
#include "tools/transition_stretch.h"
#include "vertical/vertical_curve.h"
#include "horizontal/simple_curve.h"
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
  double offset1 = 0.0, offset2 = 0.0;  // the offsets its layout and heading show
  Units units = Units::Feet;
};

// What the tables are worked from; each family of modes reads its own part.
struct StationTableCurve {
  // Deflections: the circular curve and its offset lines, offset1 the smaller
  // (or 0) and offset2 the larger (or 0).
  double degreeOfCurve = 0.0;
  double radius = 0.0;
  double offset1 = 0.0, offset2 = 0.0;
  TransitionStretch transition;
  // Elevations: the solved vertical curve, grade1 a decimal fraction.
  double pvcStation = 0.0;
  double grade1 = 0.0;
  double rateOfGradeChange = 0.0;
  double baseElevation = 0.0;
  std::array<double, 4> gradeConstants{};
  // How the station column is written and headed.
  Units units = Units::Feet;
};

// One family's part alone, the rest left empty.
StationTableCurve DeflectionTableCurve(double degreeOfCurve, double radius, double offset1, double offset2);
// A simple curve's deflections, by its degree's definition.
StationTableCurve DeflectionTableCurve(const SimpleCurve& curve);
StationTableCurve TransitionTableCurve(const TransitionStretch& stretch);
StationTableCurve ElevationTableCurve(const VerticalCurve& curve);

// The table of mode ('a'-'f', 'A', 'D', 'g', 'h', 'y', 'z') for the curve,
// over the stations in order; deflections count from referenceStation.
// Without text the rows have their values alone, for a reader of values
// that prints nothing.
StationTable BuildStationTable(TableMode mode, const StationTableCurve& curve, const std::vector<double>& stations,
                               double referenceStation, bool withText = true);

// The printed table: heading, rows in printer pages, a form feed after each
// full page and at the end.
PrintedDocument PrintedStationTable(const StationTable& table);
