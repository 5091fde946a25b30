#include "stations/station_table.h"

#include <algorithm>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "entry/help_lines.h"
#include "output/pager.h"
#include "output/printer_output.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

RowValues ComputeRow(RowFamily family, const StationTableCurve& c, const std::vector<double>& stations, std::size_t i,
                     double referenceStation, double previousOffset) {
  const double station = stations[i];
  const double previous = i > 0 ? stations[i - 1] : station;
  switch (family) {
    case RowFamily::Deflection:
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

StationTableCurve TransitionTableCurve(const TransitionStretch& stretch) {
  StationTableCurve c;
  c.transition = stretch;
  return c;
}

StationTableCurve ElevationTableCurve(const VerticalCurve& curve) {
  StationTableCurve c;
  c.pvcStation = curve.pvcStation;
  c.grade1 = curve.grade1;
  c.rateOfGradeChange = curve.rateOfGradeChange;
  c.baseElevation = curve.baseElevation;
  c.gradeConstants = {curve.gradeConstant1, curve.gradeConstant2, curve.gradeConstant3, curve.gradeConstant4};
  return c;
}

StationTable BuildStationTable(TableMode mode, const StationTableCurve& curve, const std::vector<double>& stations,
                               double referenceStation) {
  StationTable table;
  table.info = ModeInfo(mode);
  // A transition's two offsets take the places of the offset lines.
  const bool transition = table.info.family == RowFamily::Transition;
  table.offset1 = transition ? curve.transition.beginOffset : curve.offset1;
  table.offset2 = transition ? curve.transition.endOffset : curve.offset2;
  table.layout = SelectLayout(table.info.mode, table.offset1, table.offset2, curve.gradeConstants);
  if (!table.layout.known) return table;
  table.heading = HeadingLines(table.layout, table.info.printer, table.offset1, table.offset2);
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
  std::vector<std::string> rows;
  for (const StationTableRow& row : table.rows) rows.push_back(row.text);
  AppendPrinterPages(document, rows,
                     {PrintedDocument::Piece::EndOfReport, PrintedDocument::Piece::EndOfReport});
  return document;
}

std::vector<double> ListedStations() {
  const int count = std::clamp<int>(curveState.stationCount, 0, StationList::capacity);
  std::vector<double> stations;
  for (int i = 1; i <= count; ++i) stations.push_back(stationList[i]);
  return stations;
}

void (*stationTableStarted)(TableMode mode) = nullptr;

void PrintStationTable(const TableMode& mode, const double& referenceStation) {
  // The callers pass fields of curveState by reference; the table takes values.
  const StationTable table = BuildStationTable(mode, StationTableCurveOf(curveState), ListedStations(), referenceStation);
  if (!table.layout.known) {
    CancelFlag = false;
    return;
  }
  if (stationTableStarted != nullptr) stationTableStarted(table.info.mode);
  const bool toPrinter = table.info.printer;
  const double offset1 = table.offset1, offset2 = table.offset2;

  HidePointer();
  if (!toPrinter && table.info.screenMode != 'y' && (offset1 != 0.0 || offset2 != 0.0)) ShowHelp('f');
  if (!toPrinter && table.info.mode == 'A' && offset1 != 0.0) ShowHelp('g');

  Window(1, 1, 80, 20);
  GotoXY(1, 2);
  UseMenuColors();
  if (toPrinter) {
    const PrintedDocument printed = PrintedStationTable(table);
    const auto headingEnd = printed.entries.begin() + (std::ptrdiff_t)table.heading.size();
    PrinterReport report;
    const bool headed = report.Print({{printed.entries.begin(), headingEnd}});
    // No printer at the first line: back to the menu as it stands.
    if (!headed && report.Sent() == 0) {
      CancelFlag = false;
      return;
    }
    Window(1, 3, 80, 20);
    ClearWindowBlack();
    if (headed) report.Print({{headingEnd, printed.entries.end()}});
  } else {
    for (const std::string& line : table.heading) Write(line);
    Window(1, 3, 80, 20);
    ClearWindowBlack();
    CancelFlag = false;
    std::vector<std::string> rows;
    for (const StationTableRow& row : table.rows) rows.push_back(row.text);
    const std::size_t shown = PageRowsOnScreen(rows);
    if (table.info.family == RowFamily::Elevation && shown > 0)
      curveState.centerlineElevation = table.rows[shown - 1].values[RowValue::Centerline];
  }
  if (toPrinter && table.info.family == RowFamily::Elevation && !table.rows.empty())
    curveState.centerlineElevation = table.rows.back().values[RowValue::Centerline];

  Window(1, 2, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;
  ShowPointer();
}
