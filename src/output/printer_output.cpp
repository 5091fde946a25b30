#include "output/printer_output.h"

#include "entry/band_box.h"
#include "lines/error_boxes.h"
#include "shell/shared_state.h"
#include "entry/wait_key_or_button.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"


void ShowPrinterError() {
  // Keys and clicks that came while the printer held the program up were
  // meant for the screen that stood then, not for a box not yet seen.
  ShowBandBox(PrinterErrorBox, EarlierInput::Forgotten);
}

bool PrinterReport::Send(const std::string& bytes) {
  if (failed_) return false;
  // The printer speaks code page 437, as the screen does.
  if (Backend().PrinterWrite(Utf8ToCp437(bytes))) {
    ++sent_;
    return true;
  }
  // A failure at any line ends the report the same way: the box, then back
  // to the menu with nothing more sent.
  failed_ = true;
  ShowPrinterError();
  ClearHelpArea();
  return false;
}

bool PrinterReport::Line(std::string_view text) { return Print({{{PrintedDocument::Piece::Line, std::string(text)}}}); }

bool PrinterReport::FormFeed() { return Print({{{PrintedDocument::Piece::EndOfReport, {}}}}); }

bool PrinterReport::PageBreak() { return Print({{{PrintedDocument::Piece::PageBreak, {}}}}); }

bool PrinterReport::Print(const PrintedDocument& document) {
  for (const PrintedDocument::Entry& entry : document.entries) {
    const bool sent = Send(PrinterBytes(entry));
    if (entry.piece == PrintedDocument::Piece::EndOfReport) Backend().PrinterFlush();
    if (!sent) return false;
  }
  return true;
}
