#pragma once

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
  // Thin, with a label at the right end.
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
  // `to` and the label beyond it; labels closer than they can be read are
  // left out.
  struct Mark {
    double station = 0.0;
    long double from = 0.0L, to = 0.0L;
    std::string label;
  };
  std::vector<Mark> marks;
  enum class Side { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };
  // Marked and labelled "name station" over "prefix value", on the first of
  // its sides where the label overlaps none placed before it (else the first).
  struct KeyPoint {
    std::string name;
    ChartPoint at;
    std::vector<Side> sides = {Side::Above};
  };
  std::vector<KeyPoint> keyPoints;
};

// The chart on a landscape letter page: a grid of stations and values with
// their labels, the lines and points, the title block and the two scales with
// the vertical exaggeration. Self-contained SVG.
//
// The chart group carries its scales and origin as data attributes, and each
// key point its name, station and value, so a reader can check where a point
// is drawn: x = data-x + (station - data-station) * data-px-per-foot,
// y = data-y - (value - data-<value>) * data-px-per-foot-vertical.
std::string StationChartSvg(const StationChart& chart);
