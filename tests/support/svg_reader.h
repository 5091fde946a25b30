#pragma once

#include <map>
#include <string>
#include <vector>

// A drawing read back for the tests: libxml2 as a strict XML parser (no
// network, no outside entities), every element in document order.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  // Font size, weight and text anchor as set on the element or the nearest
  // group around it that sets them.
  std::map<std::string, std::string> inherited;
  std::string text;
};

// Fails the calling test when the text is not well-formed XML.
std::vector<SvgElement> ParseSvg(const std::string& svg);

// The element whose id is id, or none.
const SvgElement* FindSvgId(const std::vector<SvgElement>& elements, const std::string& id);

// A numeric attribute; fails the test when it is missing.
double SvgAttribute(const SvgElement& element, const std::string& name);

// Every text element's text, a line each, with a line feed before the first.
std::string SvgTexts(const std::vector<SvgElement>& elements);

// Fails the test where the drawing could run or fetch anything (scripts,
// images, foreign objects, links, event handlers, outside url() references)
// or holds a nan or an inf.
void ExpectSelfContainedAndFinite(const std::string& svg);

// The drawing rendered by rsvg-convert to a PNG; its bytes, or none when
// the render failed (the test has failed then).
std::string RenderedPng(const std::string& svg);
