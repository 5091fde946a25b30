#include "output/pager.h"

#include "shell/shared_state.h"
#include "entry/wait_key_or_button.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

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
