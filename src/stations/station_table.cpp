#include "stations/station_table.h"

#include <algorithm>

#include "lines/printer_pages.h"


namespace {

RowValues ComputeRow(RowFamily family, const CurveState& c, const std::vector<double>& stations, std::size_t i,
                     double referenceStation, double previousOffset) {
  const double station = stations[i];
  const double previous = i > 0 ? stations[i - 1] : station;
  switch (family) {
    case RowFamily::Deflection:
      return DeflectionRow(i == 0, station, previous, referenceStation, c.degreeOfCurve, c.radius, c.offset1,
                           c.offset2);
    case RowFamily::Transition:
      return TransitionRow(i == 0, station, previous, previousOffset, c.pcStation, c.ptStation, c.offset1,
                           c.offset2);
    case RowFamily::Elevation:
      return ElevationRow(station, c.pvcStation, c.grade1, c.rateOfGradeChange, c.baseElevation,
                          {c.gradeConstant1, c.gradeConstant2, c.gradeConstant3, c.gradeConstant4});
    case RowFamily::Unknown:
      break;
  }
  return {};
}

}  // namespace

StationTable BuildStationTable(TableMode mode, const CurveState& curve, const std::vector<double>& stations,
                               double referenceStation) {
  StationTable table;
  table.info = ModeInfo(mode);
  table.layout = SelectLayout(table.info.mode, curve.offset1, curve.offset2,
                              {curve.gradeConstant1, curve.gradeConstant2, curve.gradeConstant3, curve.gradeConstant4});
  if (!table.layout.known) return table;
  table.heading = HeadingLines(table.layout, table.info.printer, curve.offset1, curve.offset2);
  double previousOffset = 0.0;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    StationTableRow row;
    row.station = stations[i];
    row.values = ComputeRow(table.info.family, curve, stations, i, referenceStation, previousOffset);
    if (table.info.family == RowFamily::Transition) previousOffset = row.values[RowValue::Offset];
    row.text = FormatRow(table.layout, row.station, row.values);
    table.rows.push_back(std::move(row));
  }
  return table;
}

PrintedDocument PrintedStationTable(const StationTable& table) {
  PrintedDocument document;
  if (!table.layout.known) return document;
  for (const std::string& line : table.heading) document.Line(line);
  document.headingEntries = table.heading.size();
  std::vector<std::string> rows;
  for (const StationTableRow& row : table.rows) rows.push_back(row.text);
  AppendPrinterPages(document, rows,
                     {PrintedDocument::Piece::EndOfReport, PrintedDocument::Piece::EndOfReport});
  return document;
}
