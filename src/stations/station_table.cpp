#include "stations/station_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/shared_state.h"
#include "entry/help_lines.h"
#include "entry/printer_output.h"
#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "stations/station_rows.h"
#include "stations/station_table_layouts.h"

namespace {

constexpr int screenPageRows = 14;
constexpr int printerPageRows = 55;

void ShowPauseBox() {
  Write("╔═══════════════════════════╗");
  WriteLn();
  Write("║  Hit any key to continue! ║");
  WriteLn();
  Write("╚═══════════════════════════╝");
  WriteLn();
}

// The rows window is rows 3-20; returns true when the pause ended with Escape.
bool PausePage() {
  ShowPauseBox();
  WaitKeyOrButton(CancelFlag);
  bool escaped = CancelFlag;
  HidePointer();
  ClearWindowBlack();
  return escaped;
}

RowValues ComputeRow(RowFamily family, int i, double referenceStation, double previousOffset) {
  const CurveState& c = curveState;
  double station = stationList[i];
  double previous = i > 1 ? stationList[i - 1] : station;
  switch (family) {
    case RowFamily::Deflection:
      return DeflectionRow(i == 1, station, previous, referenceStation, c.degreeOfCurve, c.radius, c.offset1,
                           c.offset2);
    case RowFamily::Transition:
      return TransitionRow(i == 1, station, previous, previousOffset, c.pcStation, c.ptStation, c.offset1,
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

void (*stationTableStarted)(TableMode mode) = nullptr;

void PrintStationTable(const TableMode& mode, const double& referenceStation) {
  const TableModeInfo info = ModeInfo(mode);
  // The callers pass fields of curveState by reference; take the values now.
  const double reference = referenceStation;
  const double offset1 = curveState.offset1;
  const double offset2 = curveState.offset2;
  const TableLayout layout =
      SelectLayout(info.mode, offset1, offset2,
                   {curveState.gradeConstant1, curveState.gradeConstant2, curveState.gradeConstant3,
                    curveState.gradeConstant4});
  if (!layout.known) {
    CancelFlag = false;
    return;
  }
  if (stationTableStarted != nullptr) stationTableStarted(info.mode);

  HidePointer();
  int pageLines = 0;
  double previousOffset = 0.0;

  if (!info.printer && info.screenMode != 'y' && (offset1 != 0.0 || offset2 != 0.0)) ShowHelp('f');
  if (!info.printer && info.mode == 'A' && offset1 != 0.0) ShowHelp('g');

  Window(1, 1, 80, 20);
  GotoXY(1, 2);
  UseMenuColors();
  PrinterReport report;
  bool printing = true;
  bool firstLine = true;
  for (const std::string& line : HeadingLines(layout, info.printer, offset1, offset2)) {
    if (!info.printer) {
      Write(line);
      continue;
    }
    if (!report.Line(line)) {
      // No printer at the first line: back to the menu as it stands.
      if (firstLine) {
        CancelFlag = false;
        return;
      }
      printing = false;
      break;
    }
    firstLine = false;
  }

  Window(1, 3, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;

  const int count = std::min<int>(curveState.stationCount, StationList::capacity);
  for (int i = 1; i <= count && printing; ++i) {
    RowValues values = ComputeRow(info.family, i, reference, previousOffset);
    if (info.family == RowFamily::Transition) previousOffset = values[RowValue::Offset];
    if (info.family == RowFamily::Elevation) curveState.centerlineElevation = values[RowValue::Centerline];
    std::string row = FormatRow(layout, stationList[i], values);
    const bool lastRow = i == count;

    if (info.printer) {
      if (!report.Line(row)) break;
      ShowPointer();
      ++pageLines;
      if (pageLines == printerPageRows) {
        pageLines = 0;
        if (!report.FormFeed()) break;
      }
      if (pageLines < printerPageRows && lastRow && !report.FormFeed()) break;
      continue;
    }

    Write(row);
    WriteLn();
    ++pageLines;
    if (pageLines == screenPageRows) {
      pageLines = 0;
      if (PausePage()) break;
    } else if (lastRow) {
      PausePage();
    }
  }

  Window(1, 2, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;
  ShowPointer();
}
