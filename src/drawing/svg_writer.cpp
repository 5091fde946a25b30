/*
 * Builds an SVG document as one string. The constructor writes the XML declaration and opens the
 * root svg element. Open and Close keep a stack of open element names, and its depth sets an
 * indent of two spaces per level. Empty and Text write leaf elements, and Finish closes whatever
 * is still open. EscapeXml is applied to every attribute value and text; SvgNumber formats numbers
 * for attributes.
 */
#include "drawing/svg_writer.h"

#include <cmath>
#include <charconv>

SvgWriter::SvgWriter(const SvgAttributes& rootAttributes) {
  text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  SvgAttributes attributes = {{"xmlns", "http://www.w3.org/2000/svg"}};
  attributes.insert(attributes.end(), rootAttributes.begin(), rootAttributes.end());
  Open("svg", attributes);
}

void SvgWriter::StartTag(std::string_view name, const SvgAttributes& attributes) {
  // The indent comes from the depth before this element is pushed, so a tag lines up with its
  // siblings.
  text_.append(2 * open_.size(), ' ');
  text_ += '<';
  text_ += name;
  for (const auto& [key, value] : attributes) text_ += " " + key + "=\"" + EscapeXml(value) + "\"";
}

void SvgWriter::Open(std::string_view name, const SvgAttributes& attributes) {
  StartTag(name, attributes);
  text_ += ">\n";
  // The name is pushed only after the tag is written, so the element's children indent one level
  // deeper.
  open_.emplace_back(name);
}

void SvgWriter::Close() {
  // A Close with nothing open does nothing.
  if (open_.empty()) return;
  const std::string name = open_.back();
  open_.pop_back();
  // The name is popped before indenting, so the closing tag lines up with its opening tag.
  text_.append(2 * open_.size(), ' ');
  text_ += "</" + name + ">\n";
}

void SvgWriter::Empty(std::string_view name, const SvgAttributes& attributes) {
  StartTag(name, attributes);
  text_ += "/>\n";
}

void SvgWriter::Text(std::string_view name, const SvgAttributes& attributes, std::string_view text) {
  StartTag(name, attributes);
  text_ += ">" + EscapeXml(text) + "</";
  text_ += name;
  text_ += ">\n";
}

std::string SvgWriter::Finish() {
  while (!open_.empty()) Close();
  return text_;
}

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (char ch : text) {
    switch (ch) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default:
        // Control bytes become spaces. Bytes from 0x80 up pass unchanged, so UTF-8 text is kept.
        if ((unsigned char)ch < 0x20 && ch != '\t' && ch != '\n') escaped += ' ';
        else escaped += ch;
    }
  }
  return escaped;
}

std::string SvgNumber(long double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // Room for the widest long double in fixed notation.
  char text[5100];
  // to_chars rounds to exactly decimals places; with decimals 2, 2.499 gives "2.50".
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "0";
  std::string number(text, result.ptr);
  // Zeros are trimmed only after a decimal point, so "2.50" becomes "2.5" and "3.00" becomes "3",
  // while "100" keeps its zeros.
  if (number.find('.') != std::string::npos) {
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  // A small negative such as -0.001 rounds to "-0.00", which is trimmed to "-0" and written as
  // "0".
  if (number == "-0") number = "0";
  return number;
}
