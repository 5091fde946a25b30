#include "screens/spiral/spiral_layout.h"

#include <string>
#include <vector>

#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "entry/help_lines.h"
#include "entry/messages.h"
#include "output/pager.h"
#include "output/printer_output.h"
#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "spiral/spiral_geometry.h"
#include "spiral/spiral_report.h"
#include "stations/station_list_builder.h"
#include "shell/keys.h"

namespace {

constexpr HelpCode EnteringHelp = 107;
constexpr HelpCode LeavingHelp = 108;

// The report and the tables go either to the screen or, with nothing shown,
// to the printer; one printed report covers all three, so a printer failure
// anywhere ends the whole output.
struct Output {
  bool toPrinter;
  PrinterReport printer;
};

void WriteLine(const std::string& text) {
  HidePointer();
  Write(text);
  WriteLn();
  ShowPointer();
}

// The same curve about station 0 works out: only a PI so large that the
// spirals vanish beside it is refused, and no other value can mend that.
bool PiBeyondNumbers(const CurveState& cs) {
  return ComputeSpiralCurve({0.0, cs.delta, cs.degreeOfCurve, cs.spiralLength}).fault == SpiralFault::None;
}

// Asks the five values; false when the user escaped at the PI prompt. A
// refused curve asks the spiral length again (the PI when that is what no
// numbers can hold), too many stations the increment.
bool EnterSpiral(SpiralCurve& curve) {
  enum class Stage { Pi, Delta, Degree, Length, Increment, Compute };
  CurveState& cs = curveState;
  Stage stage = Stage::Pi;
  for (;;) {
    switch (stage) {
      case Stage::Pi:
        EnterValue(cs.piStation, CancelFlag, false, 'h', false, false);
        if (CancelFlag) return false;
        stage = Stage::Delta;
        break;
      case Stage::Delta:
        EnterDmsAngle(cs.deltaDms.degrees, cs.deltaDms.minutes, cs.deltaDms.seconds, cs.delta, 'a', CancelFlag, false);
        stage = CancelFlag ? Stage::Pi : Stage::Degree;
        break;
      case Stage::Degree:
        EnterDmsAngle(cs.degreeDms.degrees, cs.degreeDms.minutes, cs.degreeDms.seconds, cs.degreeOfCurve, 'b',
                      CancelFlag, false);
        stage = CancelFlag ? Stage::Delta : Stage::Length;
        break;
      case Stage::Length:
        EnterValue(cs.spiralLength, CancelFlag, false, 'P', true, false);
        stage = CancelFlag ? Stage::Degree : Stage::Increment;
        break;
      case Stage::Increment:
        EnterValue(cs.increment, CancelFlag, true, 'j', true, false);
        stage = CancelFlag ? Stage::Length : Stage::Compute;
        break;
      case Stage::Compute:
        curve = ComputeSpiralCurve({cs.piStation, cs.delta, cs.degreeOfCurve, cs.spiralLength});
        if (curve.fault != SpiralFault::None) {
          // Spirals turning more than the deflection leave no circular arc;
          // the user shortens them (or the curve was beyond numbers).
          ShowMessage(MessageName::ErrorInData);
          ClearHelpArea();
          stage = PiBeyondNumbers(cs) ? Stage::Pi : Stage::Length;
          break;
        }
        if (StationsOverflow(curve.tsStation, curve.scStation, cs.increment)) {
          ShowMessage(MessageName::StationOverflow);
          stage = Stage::Increment;
          break;
        }
        // Delta goes to radians only now: a step back to the increment
        // computes again from the degrees typed.
        cs.radius = curve.radius;
        cs.delta = curve.deltaRadians;
        return true;
    }
  }
}

// False when the printer failed.
bool ShowReport(const SpiralCurve& curve, Output& out) {
  if (spiralOutputStarted != nullptr) spiralOutputStarted('r', out.toPrinter);
  ClearLowerArea();
  ClearHelpArea();
  ClearWorkArea();
  Window(1, 1, 80, 20);
  GotoXY(1, 2);
  const CurveState& cs = curveState;
  if (out.toPrinter) return out.printer.Print(PrintedSpiralReport(curve, cs.piStation, cs.deltaDms, cs.degreeDms));
  for (const std::string& line : SpiralReportLines(curve, cs.piStation, cs.deltaDms, cs.degreeDms, false))
    WriteLine(line);
  bool ignored = false;
  WaitKeyOrButton(ignored);
  return true;
}

// The printed table, its heading sent before the rows' window is cleared as
// on the screen. False when the printer failed.
bool PrintLayoutTable(const SpiralCurve& curve, bool leaving, PrinterReport& printer) {
  const PrintedDocument printed = PrintedSpiralTable(curve, curveState.increment, leaving);
  const auto rows = printed.entries.begin() + 1;
  Window(1, 1, 80, 20);
  GotoXY(1, 2);
  if (!printer.Print({{printed.entries.begin(), rows}})) return false;
  Window(1, 3, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;
  return printer.Print({{rows, printed.entries.end()}});
}

// One layout table: the entering spiral from the TS to the SC, or the leaving
// spiral from the ST back to the CS. False when the printer failed.
bool ShowLayoutTable(const SpiralCurve& curve, bool leaving, Output& out) {
  if (spiralOutputStarted != nullptr) spiralOutputStarted(leaving ? 'l' : 'e', out.toPrinter);
  CurveState& cs = curveState;
  const double first = leaving ? curve.csStation : curve.tsStation;
  const double last = leaving ? curve.stStation : curve.scStation;
  cs.stationCount = BuildStationList(cs.increment, first, last, true, cs.firstSubchord, cs.lastSubchord);
  ClearLowerArea();
  ClearHelpArea();
  ShowHelp(leaving ? LeavingHelp : EnteringHelp);
  if (out.toPrinter) return PrintLayoutTable(curve, leaving, out.printer);

  Window(1, 1, 80, 20);
  GotoXY(1, 2);
  WriteLine(SpiralTableHeading());
  Window(1, 3, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;
  std::vector<std::string> rows;
  for (const SpiralTableRow& row : SpiralTableRows(curve, cs.increment, leaving))
    rows.push_back(SpiralScreenRowText(row.station, row.row));
  // Escape at a full page ends this table only.
  PageRowsOnScreen(rows);
  return true;
}

}  // namespace

void (*spiralOutputStarted)(char part, bool toPrinter) = nullptr;

void SpiralCurveLayout(bool toPrinter) {
  SpiralCurve curve;
  if (!EnterSpiral(curve)) {
    ClearWorkArea();
    ClearLowerArea();
    ClearHelpArea();
    menuKey = Key::StayOpen;
    return;
  }
  Output out{toPrinter, {}};
  if (!ShowReport(curve, out)) return;
  if (!ShowLayoutTable(curve, false, out)) return;
  ShowLayoutTable(curve, true, out);
}
