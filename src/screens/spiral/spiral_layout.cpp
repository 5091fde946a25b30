#include "screens/spiral/spiral_layout.h"

#include <string>
#include <vector>

#include "shell/unit_settings.h"
#include "horizontal/degree_of_curve.h"
#include "numbers/angles.h"
#include "entry/help_band.h"
#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "entry/help_band.h"
#include "entry/message_band.h"
#include "output/document_output.h"
#include "output/printer_output.h"
#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "spiral/spiral_geometry.h"
#include "spiral/spiral_report.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "shell/keys.h"
#include "stations/station_overflow.h"
#include "lines/help_catalogue.h"
#include "lines/prompt_catalogue.h"

namespace {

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
        EnterValue(cs.piStation, CancelFlag, PromptName::PiStation, {.plainNumber = false});
        if (CancelFlag) return false;
        stage = Stage::Delta;
        break;
      case Stage::Delta:
        EnterDmsAngle(cs.deltaDms.degrees, cs.deltaDms.minutes, cs.deltaDms.seconds, cs.delta, AngleName::Delta, CancelFlag, false);
        stage = CancelFlag ? Stage::Pi : Stage::Degree;
        break;
      case Stage::Degree:
        if (IsMetric(unitsInForce)) {
          // No degree of curve in metres: the radius, and the spiral works
          // from the arc degree of it.
          ShowHelp(HelpName::RadiusInMetres);
          EnterValue(cs.radius, CancelFlag, PromptName::Radius, {});
          ClearHelpArea();
          if (!CancelFlag) {
            cs.degreeOfCurve = (double)DegreeOfRadiusBy(DegreeDefinition::Arc, cs.radius);
            DecimalToDms(cs.degreeOfCurve, cs.degreeDms.degrees, cs.degreeDms.minutes, cs.degreeDms.seconds);
          }
        } else {
          EnterDmsAngle(cs.degreeDms.degrees, cs.degreeDms.minutes, cs.degreeDms.seconds, cs.degreeOfCurve,
                        AngleName::DegreeOfCurve, CancelFlag, false);
        }
        stage = CancelFlag ? Stage::Delta : Stage::Length;
        break;
      case Stage::Length:
        EnterValue(cs.spiralLength, CancelFlag, PromptName::SpiralLength, {});
        stage = CancelFlag ? Stage::Degree : Stage::Increment;
        break;
      case Stage::Increment:
        EnterValue(cs.increment, CancelFlag, PromptName::Increment, {.zeroAllowed = true});
        stage = CancelFlag ? Stage::Length : Stage::Compute;
        break;
      case Stage::Compute:
        curve = ComputeSpiralCurve({cs.piStation, cs.delta, cs.degreeOfCurve, cs.spiralLength, unitsInForce});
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
  if (spiralOutputStarted != nullptr) spiralOutputStarted(SpiralPart::Report, out.toPrinter);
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

// One layout table: the entering spiral from the TS to the SC, or the leaving
// spiral from the ST back to the CS. False when the printer failed.
bool ShowLayoutTable(const SpiralCurve& curve, bool leaving, Output& out) {
  if (spiralOutputStarted != nullptr) spiralOutputStarted(leaving ? SpiralPart::LeavingTable : SpiralPart::EnteringTable, out.toPrinter);
  CurveState& cs = curveState;
  const double first = leaving ? curve.csStation : curve.tsStation;
  const double last = leaving ? curve.stStation : curve.scStation;
  cs.stationCount = BuildStationList(cs.increment, first, last, true, cs.firstSubchord, cs.lastSubchord);
  ClearLowerArea();
  ClearHelpArea();
  ShowHelp(leaving ? HelpName::LeavingSpiralStations : HelpName::EnteringSpiralStations);
  const PrintedDocument table = out.toPrinter ? PrintedSpiralTable(curve, cs.increment, leaving)
                                              : SpiralTableOnScreen(curve, cs.increment, leaving);
  // Escape at a full page ends this table only.
  return OutputTable(table, out.toPrinter, out.printer).printed == PrintOutcome::Printed;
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
