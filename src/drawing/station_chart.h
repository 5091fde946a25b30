#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/drawing_basics.h"

// A drawing of a value along the stations: the profile of a vertical curve
// (elevations) or a transition's offset line (offsets). Stations run to the
// right, the value up, the value's scale exaggerated where that helps.
struct ChartPoint {
  double station = 0.0;
  long double value = 0.0L;
};

struct StationChart {
  std::string title;
  std::string valueName;     // the key points' data attribute: elevation, offset
  std::string valueHeading;  // over the value axis
  std::string valuePrefix;   // before a key point's value: EL
  std::vector<std::vector<std::string>> elementColumns;  // the title block's text

  std::vector<std::vector<ChartPoint>> mainLines;       // heavy
  std::vector<std::vector<ChartPoint>> tangentLines;    // medium
  std::vector<std::vector<ChartPoint>> projectedLines;  // dashed
  // Thin, with a label at the right end (or along it where that is taken).
  struct LabelledLine {
    std::vector<ChartPoint> points;
    std::string label;
  };
  std::vector<LabelledLine> thinLines;
  // Text along the line from..to at its middle, on one side of it.
  struct SlopeLabel {
    ChartPoint from, to;
    std::string text;
    bool above = true;
  };
  std::vector<SlopeLabel> slopeLabels;
  // A staked station: a thin line from..to square to the stations, a dot at
  // `to` and the label beyond it, left out where it finds no room.
  struct Mark {
    double station = 0.0;
    long double from = 0.0L, to = 0.0L;
    std::string label;
  };
  std::vector<Mark> marks;
  enum class Side { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };
  // Marked and labelled "name station" over "prefix value", on the first of
  // its sides where the label has room, else on another side or further off.
  struct KeyPoint {
    std::string name;
    ChartPoint at;
    std::vector<Side> sides = {Side::Above};
  };
  std::vector<KeyPoint> keyPoints;
  // The value axis starts here when no value is below it (a transition's
  // offsets start at 0, not below).
  std::optional<long double> valueFloor;
  // The unit of the stations and values: their notation, labels and the
  // scales' series.
  Units units = Units::Feet;
};

// The chart on a landscape letter page: a grid of stations and values with
// their labels, the lines and points, the title block and the two scales
// (engineer's, 1" = 10', 20' ... 60' times a power of ten; in metres 1:100,
// 1:200, 1:250, 1:500 times a power of ten) with the vertical exaggeration, a
// whole ratio. No two labels overprint: key points' and
// lines' labels take the first free place of their candidates, a staked
// station's is left out where none is free. Self-contained SVG.
//
// The chart group carries its scales and origin as data attributes, and each
// key point its name, station and value, so a reader can check where a point
// is drawn: x = data-x + (station - data-station) * data-px-per-foot,
// y = data-y - (value - data-<value>) * data-px-per-foot-vertical (per unit of
// the drawing, named by data-units outside feet).
std::string StationChartSvg(const StationChart& chart);

// "Vertical exaggeration 25:1", as every profile states it.
std::string ExaggerationText(long double horizontal, long double vertical);
