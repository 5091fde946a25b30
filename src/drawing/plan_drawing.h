#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numbers/units.h"
#include "plan/coordinates.h"
#include "drawing/drawing_basics.h"
#include "drawing/drawing_page.h"

// A plan of an alignment as a command hands it to the drawing: the lines in
// plane coordinates, the stations to tick, the key points to mark, and the
// title block's text. Any alignment (one arc, several, spirals) fits.
struct PlanDrawing {
  std::string title;
  // The unit of the coordinates: the scale and its bar are written in it.
  Units units = Units::Feet;
  // The title block's text, a column of lines each.
  std::vector<std::vector<std::string>> elementColumns;
  std::vector<std::vector<PlanPoint>> tangents;     // thin, dashed: the tangents through the PI
  std::vector<std::vector<PlanPoint>> centreLine;   // the alignment itself
  // Thin, each tagged with its signed offset ("-12 OS", "+12 OS").
  struct OffsetLine {
    std::vector<PlanPoint> points;
    std::string tag;
  };
  std::vector<OffsetLine> offsetLines;
  // A station's tick square to the alignment (azimuth: the way stations
  // increase there), long at a full station, short at another staked one,
  // with its label inside the turn, or outside, where it finds room (else
  // none; an empty label is never drawn). The turn is the drawing's unless
  // the tick names its own (an alignment turns both ways).
  struct Tick {
    PlanPoint at;
    long double azimuth = 0.0L;
    std::string label;
    double station = 0.0;
    bool fullStation = true;
    std::optional<Turn> inside;
  };
  std::vector<Tick> ticks;
  // How far from the alignment a key point may lie: on it (PC, PT, PCC,
  // spiral points); the PI, drawn where it is when the page still shows the
  // curve well with it, else as an arrow at the page's edge pointing toward
  // it; a radius point, the same, but all of them drawn or all of them
  // arrows.
  enum class Reach { OnAlignment, MayBeFar, RadiusPoint };
  // A key point, marked and labelled "name station", toward labelAzimuth
  // where that label finds room, else on another side or further out; where
  // none is free it overprints, or, when the labels give way (a page crowded
  // with key points), is left out.
  struct KeyPoint {
    std::string name;
    std::string station;
    PlanPoint at;
    long double labelAzimuth = 0.0L;
    Reach reach = Reach::OnAlignment;
  };
  bool keyLabelsGiveWay = false;
  std::vector<KeyPoint> keyPoints;
  Turn turn = Turn::Right;
};

// The plan on a landscape letter page (11 x 8.5 in) at an engineer's scale
// (1" = 10', 20', 30', 40', 50' or 60' times a power of ten; in metres a
// ratio, 1:100, 1:200, 1:250 or 1:500 times a power of ten), north up, with a
// north arrow, a scale bar and the title block. The page is fitted to the
// alignment, its offset lines and its stations; the tangents run off the page
// where they must. No two labels overprint. Self-contained SVG.
//
// The plan group carries its scale and origin as data attributes, and each
// key point its name and coordinates, so a reader can check where a point is
// drawn: x = data-x + (east - data-east) * data-px-per-foot, y = data-y -
// (north - data-north) * data-px-per-foot (per unit of the drawing, named by
// data-units, whatever it is). An arrow to a far point (class
// far-point) carries the point's name and coordinates the same way, each
// tick its station.
std::string PlanSvg(const PlanDrawing& drawing);
