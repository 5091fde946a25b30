#include "screens/vertical/vertical_curve_data_output.h"

#include <string>
#include <vector>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "output/document_output.h"
#include "lines/report_text.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "vertical/vertical_curve_data.h"
#include "vertical/vertical_solver.h"

void PrintVerticalCurveData(bool toPrinter) {
  VerticalCurve curve = VerticalCurveOf(curveState);
  RecordTurningPointStation(curve);
  StoreVerticalCurve(curveState, curve);
  std::vector<std::string> lines = VerticalCurveDataLines(curve);
  HidePointer();
  if (toPrinter) {
    // A failure shows the box; the case goes on to its table.
    PrinterReport printer;
    PrintDocument(PrintedVerticalCurveData(curve), printer);
    return;
  }
  ClearWorkArea();
  HidePointer();
  ClearWindowBlack();
  const std::string rule = ReportRule();
  // The rule fills the window's width: the cursor wraps, and the line break
  // leaves an empty row before the title.
  Write(rule);
  WriteLn();
  for (const std::string& line : lines) {
    Write(line);
    WriteLn();
  }
}
