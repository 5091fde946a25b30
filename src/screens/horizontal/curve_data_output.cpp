#include "screens/horizontal/curve_data_output.h"

#include <string>
#include <vector>

#include "entry/wait_key_or_button.h"
#include "horizontal/curve_data_report.h"
#include "lines/report_text.h"
#include "output/document_output.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "shell/unit_settings.h"

namespace {

void ReportOnScreen() {
  HidePointer();
  Window(1, 3, 79, 20);
  GotoXY(1, 3);
  ClearWorkArea();
  ClrScr();
  const std::string rule = ReportRule();
  Write(rule);
  Write(CurveDataTitle());
  WriteLn();
  for (const std::string& line : CurveDataHeader(SimpleCurveOf(curveState))) {
    Write(line);
    WriteLn();
  }
  Write(rule);
  CancelFlag = false;
  const int* increments = StandardIncrementsOf(unitsInForce);
  for (int k = 0; k < 4; ++k) {
    const int increment = increments[k];
    // Each block overwrites the one before it.
    GotoXY(1, 12);
    for (const std::string& line : ScreenChordBlock(SimpleCurveOf(curveState), increment)) {
      Write(line);
      WriteLn();
    }
    Write(rule);
    WaitKeyOrButton(CancelFlag);
    if (CancelFlag) break;
  }
  CancelFlag = false;
  ClearWorkArea();
  ClearLowerArea();
  ShowPointer();
}

void ClearForTheEject() {
  ClearWorkArea();
  ClearLowerArea();
}

void ReportOnPrinter() {
  HidePointer();
  PrinterReport printer;
  PrintDocument(PrintedCurveData(SimpleCurveOf(curveState)), printer, {nullptr, ClearForTheEject});
  ShowPointer();
}

}  // namespace

void CurveDataReport() {
  if (printerTarget)
    ReportOnPrinter();
  else
    ReportOnScreen();
}
