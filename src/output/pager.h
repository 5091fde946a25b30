#pragma once

#include <string>
#include <vector>

#include "lines/printed_document.h"

// Rows of a table on one screen page and on one printer page.
inline constexpr int ScreenPageRows = 14;
inline constexpr int PrinterPageRows = 55;

// How a printed table marks a full page and its own end.
struct PrinterPaging {
  PrintedDocument::Piece pageEnd;
  // Also after a last row that fills its page.
  PrintedDocument::Piece tableEnd;
};

// The rows in pages of PrinterPageRows.
void AppendPrinterPages(PrintedDocument& document, const std::vector<std::string>& rows, const PrinterPaging& paging);

// The pause after a page: the box under the rows, a key or button, then the
// window cleared. True when it ended with Escape (CancelFlag is left set).
bool PausePage();

// The rows one a line in the current window, pausing after every full page
// and after the last row. Escape at a full page's pause ends the table.
// Returns how many rows were shown.
std::size_t PageRowsOnScreen(const std::vector<std::string>& rows);
