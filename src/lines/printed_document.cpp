#include "lines/printed_document.h"

void PrintedDocument::Line(std::string text) { entries.push_back({Piece::Line, std::move(text)}); }

void PrintedDocument::EndOfReport() { entries.push_back({Piece::EndOfReport, {}}); }

void PrintedDocument::PageBreak() { entries.push_back({Piece::PageBreak, {}}); }

void PrintedDocument::Append(const PrintedDocument& other) {
  entries.insert(entries.end(), other.entries.begin(), other.entries.end());
}

std::string PrinterBytes(const PrintedDocument::Entry& entry) {
  switch (entry.piece) {
    case PrintedDocument::Piece::Line:
      return entry.text + "\r\n";
    case PrintedDocument::Piece::EndOfReport:
      return "\f\r\n";
    case PrintedDocument::Piece::PageBreak:
      return "\f";
  }
  return {};
}

std::string PlainText(const PrintedDocument& document) {
  std::string text;
  for (const PrintedDocument::Entry& entry : document.entries)
    for (char ch : PrinterBytes(entry))
      if (ch != '\r' && ch != '\f') text += ch;
  return text;
}
