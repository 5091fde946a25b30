#include "lines/printer_pages.h"

void AppendPrinterPages(PrintedDocument& document, const std::vector<std::string>& rows, const PrinterPaging& paging) {
  int pageRows = 0;
  for (const std::string& row : rows) {
    document.Line(row);
    if (++pageRows == PrinterPageRows) {
      pageRows = 0;
      document.entries.push_back({paging.pageEnd, {}});
    }
  }
  document.entries.push_back({paging.tableEnd, {}});
}
