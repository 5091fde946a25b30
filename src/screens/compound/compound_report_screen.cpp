#include "screens/compound/compound_report_screen.h"

#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

void ShowCompoundReport(const std::vector<std::string>& lines, int bottomRow) {
  HidePointer();
  ClearWorkArea();
  HidePointer();
  Window(1, 2, 79, bottomRow);
  ClrScr();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Write(lines[i]);
    if (i + 1 < lines.size()) WriteLn();
  }
  ShowPointer();
}
