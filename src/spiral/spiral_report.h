#pragma once

#include <array>
#include <string>
#include <vector>

#include "numbers/dms_angle.h"
#include "lines/printed_document.h"
#include "spiral/spiral_geometry.h"
#include "stations/station_overflow.h"

// The parts of the spiral output, by the letter a coverage count knows them.
namespace SpiralPart {
inline constexpr char Report = 'r';
inline constexpr char EnteringTable = 'e';
inline constexpr char LeavingTable = 'l';
}  // namespace SpiralPart

// The sixteen lines of the spiral curve report. The printer gets seconds with
// two decimals, the screen with three.
std::array<std::string, 16> SpiralReportLines(const SpiralCurve& curve, double piStation, const DmsAngle& typedDelta,
                                              const DmsAngle& typedDegree, bool toPrinter);

// The report of spirals worked out by the clothoid, of any two lengths: the
// curve's lines as above (but θs), Lc and Es, the evaluation used, then each
// spiral's own values in a column of its own.
std::vector<std::string> SpiralSidesReportLines(const SpiralCurve& curve, double piStation,
                                                const DmsAngle& typedDelta, const DmsAngle& typedDegree,
                                                bool toPrinter);

// The heading of both layout tables.
std::string SpiralTableHeading();

// One row of a layout table at station s.
std::string SpiralRowText(double station, const SpiralRow& row, Units units = Units::Feet);

// The same row as the screen shows it, within 79 columns: blanks go first,
// then decimals of the lengths, never a digit of what is left.
std::string SpiralScreenRowText(double station, const SpiralRow& row, Units units = Units::Feet);

// The printed report: the sixteen lines with the printer's seconds (the
// spirals' own columns, for a curve worked out by the clothoid), then the
// form feed that ends a report.
PrintedDocument PrintedSpiralReport(const SpiralCurve& curve, double piStation, const DmsAngle& typedDelta,
                                    const DmsAngle& typedDegree);

// One row of a layout table with its station and text.
struct SpiralTableRow {
  double station = 0.0;
  double distance = 0.0;  // along the spiral from its origin
  SpiralRow row;
  std::string text;
};

// The rows of the entering spiral (TS to SC) or of the leaving one (ST back
// to CS), at the increment over the spiral's stations (more than limit
// increments: the two ends alone).
std::vector<SpiralTableRow> SpiralTableRows(const SpiralCurve& curve, double increment, bool leaving,
                                            long double limit = StationIncrementLimit);

// The printed table: the heading, then the rows in printer pages with a bare
// form feed after each full page and one at the end.
PrintedDocument PrintedSpiralTable(const SpiralCurve& curve, double increment, bool leaving,
                                   long double limit = StationIncrementLimit);

// The same table as the screen shows it: the heading, then the rows within
// 79 columns, unpaged.
PrintedDocument SpiralTableOnScreen(const SpiralCurve& curve, double increment, bool leaving);
