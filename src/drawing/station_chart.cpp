#include "drawing/station_chart.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_basics.h"
#include "drawing/drawing_page.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "numbers/number_text.h"
#include "numbers/real_format.h"

namespace {

constexpr DrawingBox chartBox{110, 50, 1060, 560};
// Room inside the chart for the labels of the points at its edges.
constexpr long double labelRoomAcross = 90.0L, labelRoomUp = 45.0L, markLabelRoom = 75.0L;
// Grid lines at least this far apart on the page.
constexpr long double stationGridSpacing = 50.0L, valueGridSpacing = 35.0L;
// Vertical text of marks closer than this is left out.
constexpr long double markLabelSpacing = 13.0L;
// At most this exaggeration, so that a level line is not stretched without end.
constexpr long double mostExaggeration = 100.0L;

// Stations across, values up.
PagePoint OnPage(const PageTransform& t, const ChartPoint& p) { return t.At(p.station, p.value); }

std::string N(long double value) { return PageNumber(value); }

void Line(SvgWriter& svg, const PageTransform& t, const std::vector<ChartPoint>& line, const SvgAttributes& style) {
  std::vector<PagePoint> points;
  for (const ChartPoint& p : line) points.push_back(OnPage(t, p));
  Polyline(svg, points, style);
}

// The grid lines of one axis: each multiple of step from low to high, counted
// rather than summed, none where the step vanishes beside the values.
std::vector<long double> GridValues(long double low, long double high, long double step) {
  if (!(high > low) || !std::isfinite(step) || step <= 0.0L) return {};
  std::vector<long double> values = MultiplesBetween(low, high, step, 201.0L);
  if (values.size() > 201) values.clear();
  if (values.size() > 1 && values[1] == values[0]) values.clear();
  return values;
}

int DecimalsOf(long double step) {
  return step >= 1.0L ? 0 : std::min(8, (int)std::ceil(-std::log10(step) - 1e-9L));
}

void Grid(SvgWriter& svg, const PageTransform& t, long double stationStep, long double valueStep,
          const std::string& valueHeading) {
  svg.Open("g", {{"id", "grid"}, {"font-family", "sans-serif"}, {"font-size", "9"}});
  const int valueDecimals = DecimalsOf(valueStep);
  long double labelledTo = -INFINITY;  // the right end of the last station label
  for (long double s : GridValues(t.XAt(chartBox.left), t.XAt(chartBox.right), stationStep)) {
    const long double x = t.X((double)s);
    svg.Empty("line", {{"x1", N(x)}, {"y1", N(chartBox.top)}, {"x2", N(x)}, {"y2", N(chartBox.bottom)},
                       {"stroke", "#c8c8c8"}, {"stroke-width", "0.6"}});
    // A label at the box's very edge would run over the frame; there are no
    // stations below zero.
    if (x < chartBox.left + 20 || x > chartBox.right - 20 || s < 0.0L) continue;
    // Long stations would run into each other: every other one, or fewer.
    const std::string label = TickLabel((double)s);
    const long double halfWidth = 2.6L * (long double)label.size();
    if (x - halfWidth < labelledTo + 6) continue;
    labelledTo = x + halfWidth;
    svg.Text("text", {{"x", N(x)}, {"y", N(chartBox.bottom + 14)}, {"text-anchor", "middle"}}, label);
  }
  for (long double v : GridValues(t.YAt(chartBox.bottom), t.YAt(chartBox.top), valueStep)) {
    const long double y = t.Y(v);
    svg.Empty("line", {{"x1", N(chartBox.left)}, {"y1", N(y)}, {"x2", N(chartBox.right)}, {"y2", N(y)},
                       {"stroke", "#c8c8c8"}, {"stroke-width", "0.6"}});
    svg.Text("text", {{"x", N(chartBox.left - 6)}, {"y", N(y + 3)}, {"text-anchor", "end"}},
             FormatReal((double)v, 1, valueDecimals));
  }
  svg.Empty("rect", {{"x", N(chartBox.left)}, {"y", N(chartBox.top)}, {"width", N(chartBox.right - chartBox.left)},
                     {"height", N(chartBox.bottom - chartBox.top)}, {"fill", "none"}, {"stroke", "black"},
                     {"stroke-width", "0.8"}});
  svg.Text("text", {{"x", N((chartBox.left + chartBox.right) / 2)}, {"y", N(chartBox.bottom + 30)},
                    {"text-anchor", "middle"}, {"font-size", "10"}},
           "Station");
  svg.Text("text", {{"x", N(chartBox.left - 6)}, {"y", N(chartBox.top - 8)}, {"text-anchor", "end"},
                    {"font-size", "10"}},
           valueHeading);
  svg.Close();
}

void SlopeLabels(SvgWriter& svg, const PageTransform& t, const std::vector<StationChart::SlopeLabel>& labels) {
  svg.Open("g", {{"id", "grades"}, {"font-family", "sans-serif"}, {"font-size", "11"}, {"font-weight", "bold"}});
  for (const StationChart::SlopeLabel& label : labels) {
    const PagePoint from = OnPage(t, label.from), to = OnPage(t, label.to);
    const long double angle = std::atan2(to.y - from.y, to.x - from.x) / DegToRad;
    svg.Text("text",
             {{"transform", TextPlacement((from.x + to.x) / 2, (from.y + to.y) / 2, angle)},
              {"y", label.above ? "-6" : "14"},
              {"text-anchor", "middle"}},
             label.text);
  }
  svg.Close();
}

void Marks(SvgWriter& svg, const PageTransform& t, const std::vector<StationChart::Mark>& marks) {
  svg.Open("g", {{"id", "stations"}, {"font-family", "sans-serif"}, {"font-size", "9"}});
  LabelSpacing labels{markLabelSpacing};
  for (const StationChart::Mark& mark : marks) {
    const long double x = t.X(mark.station), y1 = t.Y(mark.from), y2 = t.Y(mark.to);
    svg.Empty("line", {{"x1", N(x)}, {"y1", N(y1)}, {"x2", N(x)}, {"y2", N(y2)}, {"stroke", "#3060a0"},
                       {"stroke-width", "0.7"}});
    svg.Empty("circle", {{"cx", N(x)}, {"cy", N(y2)}, {"r", "1.8"}, {"fill", "#3060a0"}});
    // Only the spacing across counts: the labels stand upright.
    if (mark.label.empty() || !labels.Keep({x, 0.0L})) continue;
    // Reading upward, beyond the dot on the side away from the line's foot.
    const bool up = y2 <= y1;
    svg.Text("text",
             {{"transform", TextPlacement(x + 3, up ? y2 - 6 : y2 + 6, -90.0L)},
              {"text-anchor", up ? "start" : "end"}},
             mark.label);
  }
  svg.Close();
}

// Where a key point's two label lines go for a side, and the room they take.
struct LabelPlace {
  long double x = 0.0L, y = 0.0L;  // the first line's anchor and baseline
  const char* anchor = "middle";
  DrawingBox room{};
};

LabelPlace PlaceLabel(long double x, long double y, StationChart::Side side, long double width) {
  using Side = StationChart::Side;
  LabelPlace place{x, y};
  switch (side) {
    case Side::Above: place.y = y - 32; break;
    case Side::Below: place.y = y + 18; break;
    case Side::Left: place.x = x - 8, place.y = y - 6, place.anchor = "end"; break;
    case Side::Right: place.x = x + 8, place.y = y - 6, place.anchor = "start"; break;
    case Side::AboveLeft: place.x = x - 6, place.y = y - 22, place.anchor = "end"; break;
    case Side::AboveRight: place.x = x + 6, place.y = y - 22, place.anchor = "start"; break;
    case Side::BelowLeft: place.x = x - 6, place.y = y + 16, place.anchor = "end"; break;
    case Side::BelowRight: place.x = x + 6, place.y = y + 16, place.anchor = "start"; break;
  }
  place.room = TextBox(place.x, place.anchor, width, place.y - 10, place.y + 16);
  return place;
}

void KeyPoints(SvgWriter& svg, const PageTransform& t, const StationChart& chart) {
  svg.Open("g", {{"id", "key-points"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  std::vector<LabelPlace> placed;
  for (const StationChart::KeyPoint& key : chart.keyPoints) {
    const PagePoint at = OnPage(t, key.at);
    const long double x = at.x, y = at.y;
    KeyPointRing(svg, key.name,
                 {{"data-station", NumberText(key.at.station)},
                  {"data-" + chart.valueName, NumberText((double)key.at.value)}},
                 at, "3.5");
    const std::string lines[2] = {key.name + " " + FormatStation(key.at.station),
                                  chart.valuePrefix + " " + FormatReal((double)key.at.value, 1, 2)};
    // Roughly the width of the text at this size, the first line bold.
    const long double width = std::max(6.4L * (long double)lines[0].size(), 5.8L * (long double)lines[1].size());
    const std::vector<StationChart::Side> sides =
        key.sides.empty() ? std::vector<StationChart::Side>{StationChart::Side::Above} : key.sides;
    LabelPlace place = PlaceLabel(x, y, sides.front(), width);
    for (StationChart::Side side : sides) {
      const LabelPlace candidate = PlaceLabel(x, y, side, width);
      if (std::none_of(placed.begin(), placed.end(), [&](const LabelPlace& p) { return Overlaps(p.room, candidate.room); })) {
        place = candidate;
        break;
      }
    }
    placed.push_back(place);
    svg.Text("text", {{"x", N(place.x)}, {"y", N(place.y)}, {"text-anchor", place.anchor}, {"font-weight", "bold"}},
             lines[0]);
    svg.Text("text", {{"x", N(place.x)}, {"y", N(place.y + 13)}, {"text-anchor", place.anchor}}, lines[1]);
  }
  svg.Close();
}

void Scales(SvgWriter& svg, long double horizontal, long double vertical) {
  const long double x = titleBox.right - 250, y = titleBox.top + 22;
  svg.Open("g", {{"id", "scales"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  svg.Text("text", {{"x", N(x)}, {"y", N(y)}}, "Horizontal scale 1 in = " + NumberText((double)horizontal) + " ft");
  svg.Text("text", {{"x", N(x)}, {"y", N(y + 14)}}, "Vertical scale 1 in = " + NumberText((double)vertical) + " ft");
  svg.Text("text", {{"x", N(x)}, {"y", N(y + 28)}},
           "Vertical exaggeration " + SvgNumber(horizontal / vertical, 2) + " : 1");
  svg.Close();
}

}  // namespace

std::string StationChartSvg(const StationChart& chart) {
  DrawingExtent extent;
  for (const auto* lines : {&chart.mainLines, &chart.tangentLines, &chart.projectedLines})
    for (const std::vector<ChartPoint>& line : *lines)
      for (const ChartPoint& p : line) extent.Add(p.station, p.value);
  for (const StationChart::LabelledLine& line : chart.thinLines)
    for (const ChartPoint& p : line.points) extent.Add(p.station, p.value);
  for (const StationChart::Mark& mark : chart.marks) {
    extent.Add(mark.station, mark.from);
    extent.Add(mark.station, mark.to);
  }
  for (const StationChart::KeyPoint& key : chart.keyPoints) extent.Add(key.at.station, key.at.value);
  if (extent.Empty()) extent.Add(0.0L, 0.0L);

  // The stations fix the horizontal scale; the values take the largest
  // exaggeration that still fits, up to a hundred.
  const long double roomUp = labelRoomUp + (chart.marks.empty() ? 0.0L : markLabelRoom);
  const long double usableWidth = chartBox.right - chartBox.left - 2 * labelRoomAcross;
  const long double usableHeight = chartBox.bottom - chartBox.top - 2 * roomUp;
  const long double neededAcross = (extent.maxX - extent.minX) / usableWidth * pixelsPerInch;
  const long double neededUp = (extent.maxY - extent.minY) / usableHeight * pixelsPerInch;
  long double horizontal = EngineerScale(neededAcross);
  long double vertical = horizontal;
  if (neededUp > horizontal) horizontal = vertical = EngineerScale(neededUp);
  else vertical = EngineerScale(std::max(neededUp, horizontal / mostExaggeration));

  PageTransform t;
  t.pixelsPerUnitX = pixelsPerInch / horizontal;
  t.pixelsPerUnitY = pixelsPerInch / vertical;
  // The middle station as the data attribute writes it.
  t.centreX = (double)((extent.minX + extent.maxX) / 2);
  t.centreY = (extent.minY + extent.maxY) / 2;
  t.pageX = (chartBox.left + chartBox.right) / 2;
  t.pageY = (chartBox.top + chartBox.bottom) / 2;

  SvgWriter svg = StartDrawingPage(chart.title);
  ClipPath(svg, "chart-area", chartBox);
  // Stations are written to hundredths: no finer grid than that.
  Grid(svg, t, std::max(0.01L, GridStep(stationGridSpacing / t.pixelsPerUnitX)),
       GridStep(valueGridSpacing / t.pixelsPerUnitY), chart.valueHeading);
  svg.Open("g", {{"id", "chart"},
                 {"clip-path", "url(#chart-area)"},
                 {"data-px-per-foot", NumberText((double)t.pixelsPerUnitX)},
                 {"data-px-per-foot-vertical", NumberText((double)t.pixelsPerUnitY)},
                 {"data-station", NumberText((double)t.centreX)},
                 {"data-" + chart.valueName, NumberText((double)t.centreY)},
                 {"data-x", NumberText((double)t.pageX)},
                 {"data-y", NumberText((double)t.pageY)}});
  for (const StationChart::LabelledLine& line : chart.thinLines) {
    Line(svg, t, line.points, {{"fill", "none"}, {"stroke", "#3060a0"}, {"stroke-width", "0.7"}});
    if (line.points.empty() || line.label.empty()) continue;
    const ChartPoint& end = line.points.back();
    svg.Text("text", {{"x", N(t.X(end.station) + 4)}, {"y", N(t.Y(end.value) + 3)}, {"font-family", "sans-serif"},
                      {"font-size", "9"}, {"fill", "#3060a0"}},
             line.label);
  }
  for (const std::vector<ChartPoint>& line : chart.projectedLines)
    Line(svg, t, line, {{"fill", "none"}, {"stroke", "#777777"}, {"stroke-width", "0.8"}, {"stroke-dasharray", "6 4"}});
  for (const std::vector<ChartPoint>& line : chart.tangentLines)
    Line(svg, t, line, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1"}});
  Marks(svg, t, chart.marks);
  for (const std::vector<ChartPoint>& line : chart.mainLines)
    Line(svg, t, line, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.6"}});
  SlopeLabels(svg, t, chart.slopeLabels);
  KeyPoints(svg, t, chart);
  svg.Close();
  TitleBlock(svg, chart.title, chart.elementColumns);
  Scales(svg, horizontal, vertical);
  return svg.Finish();
}
