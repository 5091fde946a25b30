#include "output/station_table_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include "entry/help_band.h"
#include "output/document_output.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/curve_state_values.h"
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

std::size_t PrintStationTable(const TableMode& mode, const double& referenceStation) {
  // The callers pass fields of curveState by reference; the table takes values.
  const StationTable table = BuildStationTable(mode, StationTableCurveOf(curveState), ListedStations(), referenceStation);
  if (!table.layout.known) {
    CancelFlag = false;
    return 0;
  }
  if (stationTableStarted != nullptr) stationTableStarted(table.info.mode);
  const bool toPrinter = table.info.printer;
  const HelpValues offsets = TableOffsets(curveState, table.info.mode);
  const double offset1 = offsets.offset1, offset2 = offsets.offset2;

  HidePointer();
  if (!toPrinter && table.info.screenMode != TableModeName::ElevationsOnScreen && (offset1 != 0.0 || offset2 != 0.0))
    ShowTableHelp(HelpName::Offsets, table.info.mode);
  if (!toPrinter && table.info.mode == TableModeName::ArcChordsOnScreen && offset1 != 0.0) ShowTableHelp(HelpName::FirstOffset, table.info.mode);

  PrinterReport printer;
  const TableOutput output = OutputTable(PrintedStationTable(table), toPrinter, printer);
  // No printer at the first line: back to the menu as it stands.
  if (output.printed == PrintOutcome::NotStarted) {
    CancelFlag = false;
    return 0;
  }
  Window(1, 2, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;
  ShowPointer();
  return toPrinter ? table.rows.size() : output.rowsShown;
}
