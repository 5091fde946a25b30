#include "output/station_table_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include "entry/help_lines.h"
#include "output/pager.h"
#include "output/printer_output.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/shared_state.h"
#include "stations/station_table.h"

namespace {

// The shared list's stations, entries 1 to stationCount.
std::vector<double> ListedStations() {
  const int count = std::clamp<int>(curveState.stationCount, 0, StationList::capacity);
  std::vector<double> stations;
  for (int i = 1; i <= count; ++i) stations.push_back(stationList[i]);
  return stations;
}

}  // namespace

void (*stationTableStarted)(TableMode mode) = nullptr;

void PrintStationTable(const TableMode& mode, const double& referenceStation) {
  // The callers pass fields of curveState by reference; the table takes values.
  const StationTable table = BuildStationTable(mode, curveState, ListedStations(), referenceStation);
  if (!table.layout.known) {
    CancelFlag = false;
    return;
  }
  if (stationTableStarted != nullptr) stationTableStarted(table.info.mode);
  const bool toPrinter = table.info.printer;
  const double offset1 = curveState.offset1, offset2 = curveState.offset2;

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
