#include "output/pager.h"

#include "shell/shared_state.h"
#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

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

bool PausePage() {
  HidePointer();
  for (const char* line : {"╔═══════════════════════════╗", "║  Hit any key to continue! ║", "╚═══════════════════════════╝"}) {
    Write(line);
    WriteLn();
  }
  ShowPointer();
  WaitKeyOrButton(CancelFlag);
  const bool escaped = CancelFlag;
  HidePointer();
  ClearWindowBlack();
  ShowPointer();
  return escaped;
}

std::size_t PageRowsOnScreen(const std::vector<std::string>& rows) {
  int pageRows = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    HidePointer();
    Write(rows[i]);
    WriteLn();
    ShowPointer();
    if (++pageRows == ScreenPageRows) {
      pageRows = 0;
      if (PausePage()) return i + 1;
    } else if (i + 1 == rows.size()) {
      PausePage();
    }
  }
  return rows.size();
}
