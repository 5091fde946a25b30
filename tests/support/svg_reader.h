#pragma once

#include <map>
#include <string>
#include <utility>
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

// A plan's scale and origin as its plan group carries them (data-px-per-foot,
// data-north, data-east, data-x, data-y): where a point of the ground lands
// on the page, in the drawing's own unit. Fails the test when there is none.
struct PlanScale {
  double pixelsPerFoot = 1, north = 0, east = 0, x = 0, y = 0;
  double X(double e) const { return x + (e - east) * pixelsPerFoot; }
  double Y(double n) const { return y - (n - north) * pixelsPerFoot; }
};
PlanScale PlanScaleOf(const std::vector<SvgElement>& elements);

// A polyline's points, x and y on the page.
std::vector<std::pair<double, double>> SvgPolylinePoints(const SvgElement& polyline);

// Every text element's text, a line each, with a line feed before the first.
std::string SvgTexts(const std::vector<SvgElement>& elements);

// Fails the test where the drawing could run or fetch anything (scripts,
// images, foreign objects, links, event handlers, outside url() references)
// or holds a nan or an inf.
void ExpectSelfContainedAndFinite(const std::string& svg);

// The drawing rendered by rsvg-convert to a PNG; its bytes, or none when
// the render failed (the test has failed then).
std::string RenderedPng(const std::string& svg);
