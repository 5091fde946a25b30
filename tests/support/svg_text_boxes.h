#pragma once

#include <string>
#include <vector>

#include "support/svg_reader.h"

// The room each text of a drawing takes on the page, as a reader estimates
// it: 0.6 of the font size a character across, from 0.8 of it above the
// baseline to 0.2 below, placed by x, y, the anchor and any translate and
// rotate of the element.
struct SvgTextBox {
  std::string text;
  double x[4], y[4];  // the corners, in order round the box
};
std::vector<SvgTextBox> SvgTextBoxes(const std::vector<SvgElement>& elements);

// Whether two boxes share any area (by more than a hair).
bool TextBoxesOverlap(const SvgTextBox& a, const SvgTextBox& b);

// Fails the calling test for each pair of texts that overprint, naming them.
void ExpectNoTextOverlaps(const std::string& svg);
