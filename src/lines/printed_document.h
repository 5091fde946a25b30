#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A printed output as the printer takes it: lines, page breaks inside a table
// and the form feed that ends a report. The printer and the command line's
// text read the same document, so their lines cannot drift apart.
struct PrintedDocument {
  enum class Piece : unsigned char {
    Line,         // text, then CR LF
    EndOfReport,  // form feed, CR LF
    PageBreak,    // a form feed alone
  };
  struct Entry {
    Piece piece;
    std::string text;  // Line only
  };
  std::vector<Entry> entries;
  // How many entries at the front head the document: a table's heading
  // stays on the screen while its rows are paged under it.
  std::size_t headingEntries = 0;

  void Line(std::string text = {});
  void EndOfReport();
  void PageBreak();
  void Append(const PrintedDocument& other);
};

// The bytes of one entry as the printer receives them, before the code page.
std::string PrinterBytes(const PrintedDocument::Entry& entry);

// The document as plain text: LF line ends, no form feeds and no carriage
// returns, i.e. exactly what `tr -d '\r\f'` leaves of the printer's bytes.
std::string PlainText(const PrintedDocument& document);
