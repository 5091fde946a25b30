#include "entry/printer_output.h"

#include "core/shared_state.h"
#include "entry/value_entry.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

void ShowPrinterError() {
  Window(1, 1, 79, 25);
  UseMenuColors();
  HidePointer();
  std::string rule;
  for (int i = 0; i < 72; ++i) rule += "─";
  GotoXY(3, 22);
  Write("┌" + rule + "┐");
  GotoXY(3, 23);
  Write("│                       Check Your Printer                               │");
  GotoXY(3, 24);
  Write("│                         Printer Error!                                 │");
  GotoXY(3, 25);
  Write("└" + rule + "┘");
  ShowPointer();
  WaitKeyOrButton(CancelFlag);
}

bool PrinterReport::Send(const std::string& bytes) {
  if (failed_) return false;
  // The printer speaks code page 437, as the screen does.
  if (Backend().PrinterWrite(Utf8ToCp437(bytes))) return true;
  // A failure at any line ends the report the same way: the box, then back
  // to the menu with nothing more sent.
  failed_ = true;
  ShowPrinterError();
  ClearHelpArea();
  return false;
}

bool PrinterReport::Line(std::string_view text) { return Send(std::string(text) + "\r\n"); }

bool PrinterReport::FormFeed() {
  bool sent = Send("\f\r\n");
  Backend().PrinterFlush();
  return sent;
}
