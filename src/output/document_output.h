#pragma once

#include <cstddef>

#include "lines/printed_document.h"
#include "output/printer_output.h"

// The one way a document leaves the program: to the printer, or to the
// screen with its pages.

// What the screen does while a document goes to the printer, at the two
// points where the screen changes.
struct PrintSteps {
  void (*afterHeading)() = nullptr;
  void (*beforeEnd)() = nullptr;  // before the entry that ends the document
};

enum class PrintOutcome {
  Printed,
  NotStarted,   // the printer refused the first line: the screen is left as it was
  Interrupted,  // it failed later: the steps still ran, nothing more was sent
};

// Sends the document, heading first, through printer (which shows the
// printer error box at a failure).
PrintOutcome PrintDocument(const PrintedDocument& document, PrinterReport& printer, const PrintSteps& steps = {});

// A table: its heading from row 2 of the window 1,1,80,20 in the menu
// colours, then its rows in the window 1,3,80,20, cleared first with the
// heading left above it. On the screen the rows come a page at a time and
// rowsShown tells how many were (Escape at a pause ends the table); the
// printer takes them all in its pages.
struct TableOutput {
  PrintOutcome printed = PrintOutcome::Printed;
  std::size_t rowsShown = 0;
};
TableOutput OutputTable(const PrintedDocument& table, bool toPrinter, PrinterReport& printer);
