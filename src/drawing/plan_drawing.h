#pragma once

#include <string>
#include <vector>

#include "plan/coordinates.h"
#include "drawing/drawing_basics.h"
#include "drawing/drawing_page.h"

// A plan of an alignment as a command hands it to the drawing: the lines in
// plane coordinates, the stations to tick, the key points to mark, and the
// title block's text. Any alignment (one arc, several, spirals) fits.
struct PlanDrawing {
  std::string title;
  // The title block's text, a column of lines each.
  std::vector<std::vector<std::string>> elementColumns;
  std::vector<std::vector<PlanPoint>> tangents;     // thin, dashed: the tangents through the PI
  std::vector<std::vector<PlanPoint>> centreLine;   // the alignment itself
  std::vector<std::vector<PlanPoint>> offsetLines;  // thin
  // A station's tick on the inside of the turn, square to the alignment
  // (azimuth: the way stations increase there), with its label.
  struct Tick {
    PlanPoint at;
    long double azimuth = 0.0L;
    std::string label;
  };
  std::vector<Tick> ticks;
  // A key point, marked and labelled "name station" toward labelAzimuth.
  // One that may be left out (the radius point of a flat curve) is drawn only
  // when it widens the drawn extent by a quarter at most.
  struct KeyPoint {
    std::string name;
    std::string station;
    PlanPoint at;
    long double labelAzimuth = 0.0L;
    bool mayLeaveOut = false;
  };
  std::vector<KeyPoint> keyPoints;
  Turn turn = Turn::Right;
};

// The plan on a landscape letter page (11 x 8.5 in) at an engineer's scale
// (1 in = 1, 2, 3, 4, 5, 6 or 8 times a power of ten feet), north up, with a
// north arrow, a scale bar and the title block. Self-contained SVG.
//
// The plan group carries its scale and origin as data attributes, and each
// key point its name and coordinates, so a reader can check where a point is
// drawn: x = data-x + (east - data-east) * data-px-per-foot, y = data-y -
// (north - data-north) * data-px-per-foot.
std::string PlanSvg(const PlanDrawing& drawing);
