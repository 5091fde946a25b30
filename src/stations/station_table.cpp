#include "stations/station_table.h"

#include <algorithm>

#include "lines/printer_pages.h"


namespace {

RowValues ComputeRow(RowFamily family, const StationTableCurve& c, const std::vector<double>& stations, std::size_t i,
                     double referenceStation, double previousOffset) {
  const double station = stations[i];
  const double previous = i > 0 ? stations[i - 1] : station;
  switch (family) {
    case RowFamily::Deflection:
      // By either definition a stretch of c ft deflects c D / 200 with the
      // curve's own D: a chord-defined curve's full chords D/2 each, its
      // sub-chords in proportion, and every chord 2 R sin of its deflection.
      return DeflectionRow(i == 0, station, previous, referenceStation, c.degreeOfCurve, c.radius, c.offset1,
                           c.offset2);
    case RowFamily::Transition:
      return TransitionRow(i == 0, station, previous, previousOffset, c.transition.beginStation,
                           c.transition.endStation, c.transition.beginOffset, c.transition.endOffset);
    case RowFamily::Elevation:
      return ElevationRow(station, c.pvcStation, c.grade1, c.rateOfGradeChange, c.baseElevation, c.gradeConstants);
    case RowFamily::Unknown:
      break;
  }
  return {};
}

}  // namespace

StationTableCurve DeflectionTableCurve(double degreeOfCurve, double radius, double offset1, double offset2) {
  StationTableCurve c;
  c.degreeOfCurve = degreeOfCurve;
  c.radius = radius;
  c.offset1 = offset1;
  c.offset2 = offset2;
  return c;
}

StationTableCurve DeflectionTableCurve(const SimpleCurve& curve) {
  StationTableCurve c = DeflectionTableCurve(curve.degreeOfCurve, curve.radius, curve.offset1, curve.offset2);
  c.units = curve.units;
  return c;
}

StationTableCurve TransitionTableCurve(const TransitionStretch& stretch) {
  StationTableCurve c;
  c.transition = stretch;
  c.units = stretch.units;
  return c;
}

StationTableCurve ElevationTableCurve(const VerticalCurve& curve) {
  StationTableCurve c;
  c.pvcStation = curve.pvcStation;
  c.grade1 = curve.grade1;
  c.rateOfGradeChange = curve.rateOfGradeChange;
  c.baseElevation = curve.baseElevation;
  c.gradeConstants = {curve.gradeConstant1, curve.gradeConstant2, curve.gradeConstant3, curve.gradeConstant4};
  c.units = curve.units;
  return c;
}

StationTable BuildStationTable(TableMode mode, const StationTableCurve& curve, const std::vector<double>& stations,
                               double referenceStation, bool withText) {
  StationTable table;
  table.info = ModeInfo(mode);
  // A transition's two offsets take the places of the offset lines.
  const bool transition = table.info.family == RowFamily::Transition;
  table.offset1 = transition ? curve.transition.beginOffset : curve.offset1;
  table.offset2 = transition ? curve.transition.endOffset : curve.offset2;
  table.layout = SelectLayout(table.info.mode, table.offset1, table.offset2, curve.gradeConstants, curve.units);
  if (!table.layout.known) return table;
  table.heading = HeadingLines(table.layout, table.info.printer, table.offset1, table.offset2);
  table.units = curve.units;
  table.heading.back() = StationHeadingInUnits(table.heading.back(), curve.units);
  double previousOffset = 0.0;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    StationTableRow row;
    row.station = stations[i];
    row.values = ComputeRow(table.info.family, curve, stations, i, referenceStation, previousOffset);
    if (table.info.family == RowFamily::Transition) previousOffset = row.values[RowValue::Offset];
    // The printer's rows keep their columns whatever their width; the
    // screen's must keep to one line.
    if (withText)
      row.text = table.info.printer ? FormatRow(table.layout, row.station, row.values, 0, curve.units)
                                    : FormatScreenRow(table.layout, row.station, row.values, curve.units);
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
