#pragma once

#include <string>
#include <vector>

#include "lines/printed_document.h"

// Rows of a table on one printer page.
inline constexpr int PrinterPageRows = 55;

// How a printed table marks a full page and its own end.
struct PrinterPaging {
  PrintedDocument::Piece pageEnd;
  // Also after a last row that fills its page.
  PrintedDocument::Piece tableEnd;
};

// The rows in pages of PrinterPageRows.
void AppendPrinterPages(PrintedDocument& document, const std::vector<std::string>& rows, const PrinterPaging& paging);
