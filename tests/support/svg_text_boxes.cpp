#include "support/svg_text_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace {

double Number(const std::map<std::string, std::string>& attributes, const std::string& name, double otherwise) {
  return attributes.count(name) ? std::stod(attributes.at(name)) : otherwise;
}

std::size_t Characters(const std::string& text) {
  return (std::size_t)std::count_if(text.begin(), text.end(), [](char ch) { return ((unsigned char)ch & 0xC0) != 0x80; });
}

// The span of the corners along the axis.
void Span(const SvgTextBox& box, double ax, double ay, double& low, double& high) {
  low = INFINITY, high = -INFINITY;
  for (int k = 0; k < 4; ++k) {
    const double v = box.x[k] * ax + box.y[k] * ay;
    low = std::min(low, v), high = std::max(high, v);
  }
}

}  // namespace

std::vector<SvgTextBox> SvgTextBoxes(const std::vector<SvgElement>& elements) {
  std::vector<SvgTextBox> boxes;
  const std::regex placement(R"(translate\(([-0-9.e]+)[ ,]+([-0-9.e]+)\)\s*rotate\(([-0-9.e]+)\))");
  for (const SvgElement& e : elements) {
    if (e.name != "text" || e.text.empty()) continue;
    const double size = Number(e.inherited, "font-size", 16.0);
    const double width = 0.6 * size * (double)Characters(e.text);
    const std::string anchor = e.inherited.count("text-anchor") ? e.inherited.at("text-anchor") : "start";
    const double left = anchor == "middle" ? -width / 2 : anchor == "end" ? -width : 0.0;
    double tx = 0, ty = 0, angle = 0;
    std::smatch match;
    const std::string transform = e.attributes.count("transform") ? e.attributes.at("transform") : "";
    if (std::regex_search(transform, match, placement)) {
      tx = std::stod(match[1]), ty = std::stod(match[2]), angle = std::stod(match[3]) * M_PI / 180.0;
    } else {
      EXPECT_EQ(transform, "") << "a transform the reader does not know: " << e.text;
    }
    const double x = Number(e.attributes, "x", 0.0), y = Number(e.attributes, "y", 0.0);
    const double u[4] = {x + left, x + left + width, x + left + width, x + left};
    const double v[4] = {y - 0.8 * size, y - 0.8 * size, y + 0.2 * size, y + 0.2 * size};
    SvgTextBox box;
    box.text = e.text;
    for (int k = 0; k < 4; ++k) {
      box.x[k] = tx + u[k] * std::cos(angle) - v[k] * std::sin(angle);
      box.y[k] = ty + u[k] * std::sin(angle) + v[k] * std::cos(angle);
    }
    boxes.push_back(box);
  }
  return boxes;
}

bool TextBoxesOverlap(const SvgTextBox& a, const SvgTextBox& b) {
  // Apart when a side of either box separates them.
  for (const SvgTextBox* box : {&a, &b})
    for (int k = 0; k < 2; ++k) {
      const double ax = -(box->y[k + 1] - box->y[k]), ay = box->x[k + 1] - box->x[k];
      const double length = std::hypot(ax, ay);
      if (length == 0.0) continue;
      double lowA, highA, lowB, highB;
      Span(a, ax / length, ay / length, lowA, highA);
      Span(b, ax / length, ay / length, lowB, highB);
      if (highA <= lowB + 0.05 || highB <= lowA + 0.05) return false;
    }
  return true;
}

void ExpectNoTextOverlaps(const std::string& svg) {
  const std::vector<SvgTextBox> boxes = SvgTextBoxes(ParseSvg(svg));
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(TextBoxesOverlap(boxes[i], boxes[j])) << "\"" << boxes[i].text << "\" over \"" << boxes[j].text << "\"";
}
