#include "output/document_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include "output/pager.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/shared_state.h"

namespace {

// Entries from..to of the document, unless the printer already failed.
bool Send(const PrintedDocument& document, std::size_t from, std::size_t to, PrinterReport& printer) {
  if (printer.Failed()) return false;
  const auto begin = document.entries.begin();
  return printer.Print({{begin + (std::ptrdiff_t)from, begin + (std::ptrdiff_t)to}});
}

void RoomForRows() {
  Window(1, 3, 80, 20);
  ClearWindowBlack();
  CancelFlag = false;
}

}  // namespace

PrintOutcome PrintDocument(const PrintedDocument& document, PrinterReport& printer, const PrintSteps& steps) {
  const int sentBefore = printer.Sent();
  const std::size_t size = document.entries.size();
  const std::size_t heading = std::min(document.headingEntries, size);
  if (!Send(document, 0, heading, printer) && printer.Sent() == sentBefore) return PrintOutcome::NotStarted;
  if (steps.afterHeading != nullptr) steps.afterHeading();
  if (steps.beforeEnd != nullptr && size > heading) {
    Send(document, heading, size - 1, printer);
    steps.beforeEnd();
    Send(document, size - 1, size, printer);
  } else {
    Send(document, heading, size, printer);
  }
  if (!printer.Failed()) return PrintOutcome::Printed;
  return printer.Sent() == sentBefore ? PrintOutcome::NotStarted : PrintOutcome::Interrupted;
}

TableOutput OutputTable(const PrintedDocument& table, bool toPrinter, PrinterReport& printer) {
  Window(1, 1, 80, 20);
  GotoXY(1, 2);
  UseMenuColors();
  TableOutput output;
  if (toPrinter) {
    output.printed = PrintDocument(table, printer, {RoomForRows});
    return output;
  }
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const PrintedDocument::Entry& entry = table.entries[i];
    if (entry.piece != PrintedDocument::Piece::Line) continue;
    if (i >= table.headingEntries) {
      rows.push_back(entry.text);
      continue;
    }
    HidePointer();
    Write(entry.text);
    WriteLn();
    ShowPointer();
  }
  RoomForRows();
  output.rowsShown = PageRowsOnScreen(rows);
  return output;
}
