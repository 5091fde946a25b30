#pragma once

#include <string>
#include <string_view>

#include "lines/printed_document.h"

// The printer error box in the band; waits for a key or button pressed after
// it shows.
void ShowPrinterError();

// One printed report. Every line ends in CR LF and the report ends with a
// form feed. The first line tests the printer; a failure there, or on any
// later line, shows the printer error box once, clears the band and sends
// nothing more: the caller sees false and returns to its menu.
class PrinterReport {
 public:
  bool Line(std::string_view text = {});
  // The form feed that ejects the page; ends the report.
  bool FormFeed();
  // A form feed alone, with no line end: a page break inside a table.
  bool PageBreak();
  // Every entry of the document in order, one write each, up to a failure.
  bool Print(const PrintedDocument& document);
  bool Failed() const { return failed_; }
  // How many writes reached the printer.
  int Sent() const { return sent_; }

 private:
  bool Send(const std::string& bytes);
  bool failed_ = false;
  int sent_ = 0;
};
