#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small writer of SVG (XML) text: elements with attributes, nested by
// Open and Close, text escaped. It writes what it is given and nothing else:
// no scripts, no references outside the document.
using SvgAttributes = std::vector<std::pair<std::string, std::string>>;

class SvgWriter {
 public:
  // The XML declaration and the svg element with its namespace and attributes.
  explicit SvgWriter(const SvgAttributes& rootAttributes);
  void Open(std::string_view name, const SvgAttributes& attributes = {});
  void Close();
  // An element without children.
  void Empty(std::string_view name, const SvgAttributes& attributes);
  // An element holding only text.
  void Text(std::string_view name, const SvgAttributes& attributes, std::string_view text);
  // Closes every open element and returns the document.
  std::string Finish();

 private:
  void StartTag(std::string_view name, const SvgAttributes& attributes);
  std::string text_;
  std::vector<std::string> open_;
};

// &, <, >, " and ' as entities; bytes below 0x20 other than tab and line
// feed, which XML does not allow, as blanks.
std::string EscapeXml(std::string_view text);

// A number for a drawing: fixed with up to decimals places, trailing zeros
// dropped, never "-0", and 0 for a value that is not finite.
std::string SvgNumber(long double value, int decimals = 2);
