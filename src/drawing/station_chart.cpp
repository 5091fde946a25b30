#include "drawing/station_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/cli_output.h"
#include "drawing/drawing_page.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "stations/step_multiples.h"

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

struct Extent {
  double minStation = INFINITY, maxStation = -INFINITY;
  long double minValue = INFINITY, maxValue = -INFINITY;
  void Add(double station, long double value) {
    minStation = std::min(minStation, station);
    maxStation = std::max(maxStation, station);
    minValue = std::min(minValue, value);
    maxValue = std::max(maxValue, value);
  }
  bool Empty() const { return !(minStation <= maxStation); }
};

struct ChartTransform {
  long double pixelsPerFoot = 1.0L, pixelsPerFootVertical = 1.0L;
  double station = 0.0;
  long double value = 0.0L;
  long double x = 0.0L, y = 0.0L;
  long double X(double s) const { return x + ((long double)s - station) * pixelsPerFoot; }
  long double Y(long double v) const { return y - (v - value) * pixelsPerFootVertical; }
  // The station and value at the page's x and y.
  long double StationAt(long double pageX) const { return station + (pageX - x) / pixelsPerFoot; }
  long double ValueAt(long double pageY) const { return value - (pageY - y) / pixelsPerFootVertical; }
};

std::string N(long double value) { return PageNumber(value); }

void Polyline(SvgWriter& svg, const ChartTransform& t, const std::vector<ChartPoint>& line, const SvgAttributes& style) {
  if (line.size() < 2) return;
  std::string points;
  for (const ChartPoint& p : line) points += (points.empty() ? "" : " ") + N(t.X(p.station)) + "," + N(t.Y(p.value));
  SvgAttributes attributes = {{"points", points}};
  attributes.insert(attributes.end(), style.begin(), style.end());
  svg.Empty("polyline", attributes);
}

// The grid lines of one axis: each multiple of step from low to high, counted
// rather than summed, none where the step vanishes beside the values.
std::vector<long double> GridValues(long double low, long double high, long double step) {
  std::vector<long double> values;
  if (!(high > low) || !std::isfinite(step) || step <= 0.0L) return values;
  const StepMultiples multiples = MultiplesOfStep(low, high, step);
  if (!(multiples.last - multiples.first <= 200.0L)) return values;
  for (long double k = multiples.first; k <= multiples.last; k += 1.0L) values.push_back(k * step);
  if (values.size() > 1 && values[1] == values[0]) values.clear();
  return values;
}

int DecimalsOf(long double step) {
  return step >= 1.0L ? 0 : std::min(8, (int)std::ceil(-std::log10(step) - 1e-9L));
}

void Grid(SvgWriter& svg, const ChartTransform& t, long double stationStep, long double valueStep,
          const std::string& valueHeading) {
  svg.Open("g", {{"id", "grid"}, {"font-family", "sans-serif"}, {"font-size", "9"}});
  const int valueDecimals = DecimalsOf(valueStep);
  long double labelledTo = -INFINITY;  // the right end of the last station label
  for (long double s : GridValues(t.StationAt(chartBox.left), t.StationAt(chartBox.right), stationStep)) {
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
  for (long double v : GridValues(t.ValueAt(chartBox.bottom), t.ValueAt(chartBox.top), valueStep)) {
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

void SlopeLabels(SvgWriter& svg, const ChartTransform& t, const std::vector<StationChart::SlopeLabel>& labels) {
  svg.Open("g", {{"id", "grades"}, {"font-family", "sans-serif"}, {"font-size", "11"}, {"font-weight", "bold"}});
  for (const StationChart::SlopeLabel& label : labels) {
    const long double x1 = t.X(label.from.station), y1 = t.Y(label.from.value);
    const long double x2 = t.X(label.to.station), y2 = t.Y(label.to.value);
    const long double angle = std::atan2(y2 - y1, x2 - x1) / DegToRad;
    svg.Text("text",
             {{"transform", "translate(" + N((x1 + x2) / 2) + " " + N((y1 + y2) / 2) + ") rotate(" + N(angle) + ")"},
              {"y", label.above ? "-6" : "14"},
              {"text-anchor", "middle"}},
             label.text);
  }
  svg.Close();
}

void Marks(SvgWriter& svg, const ChartTransform& t, const std::vector<StationChart::Mark>& marks) {
  svg.Open("g", {{"id", "stations"}, {"font-family", "sans-serif"}, {"font-size", "9"}});
  bool labelled = false;
  long double lastX = 0.0L;
  for (const StationChart::Mark& mark : marks) {
    const long double x = t.X(mark.station), y1 = t.Y(mark.from), y2 = t.Y(mark.to);
    svg.Empty("line", {{"x1", N(x)}, {"y1", N(y1)}, {"x2", N(x)}, {"y2", N(y2)}, {"stroke", "#3060a0"},
                       {"stroke-width", "0.7"}});
    svg.Empty("circle", {{"cx", N(x)}, {"cy", N(y2)}, {"r", "1.8"}, {"fill", "#3060a0"}});
    if (mark.label.empty() || (labelled && std::fabs(x - lastX) < markLabelSpacing)) continue;
    labelled = true;
    lastX = x;
    // Reading upward, beyond the dot on the side away from the line's foot.
    const bool up = y2 <= y1;
    svg.Text("text",
             {{"transform", "translate(" + N(x + 3) + " " + N(up ? y2 - 6 : y2 + 6) + ") rotate(-90)"},
              {"text-anchor", up ? "start" : "end"}},
             mark.label);
  }
  svg.Close();
}

// Where a key point's two label lines go for a side, and the room they take.
struct LabelPlace {
  long double x = 0.0L, y = 0.0L;  // the first line's anchor and baseline
  const char* anchor = "middle";
  long double left = 0.0L, top = 0.0L, right = 0.0L, bottom = 0.0L;
  bool Overlaps(const LabelPlace& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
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
  const std::string anchor = place.anchor;
  place.left = anchor == "start" ? place.x : anchor == "end" ? place.x - width : place.x - width / 2;
  place.right = place.left + width;
  place.top = place.y - 10;
  place.bottom = place.y + 16;
  return place;
}

void KeyPoints(SvgWriter& svg, const ChartTransform& t, const StationChart& chart) {
  svg.Open("g", {{"id", "key-points"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  std::vector<LabelPlace> placed;
  for (const StationChart::KeyPoint& key : chart.keyPoints) {
    const long double x = t.X(key.at.station), y = t.Y(key.at.value);
    svg.Empty("circle", {{"class", "key-point"},
                         {"data-point", key.name},
                         {"data-station", NumberText(key.at.station)},
                         {"data-" + chart.valueName, NumberText((double)key.at.value)},
                         {"cx", N(x)},
                         {"cy", N(y)},
                         {"r", "3.5"},
                         {"fill", "white"},
                         {"stroke", "black"},
                         {"stroke-width", "1.2"}});
    const std::string lines[2] = {key.name + " " + FormatStation(key.at.station),
                                  chart.valuePrefix + " " + FormatReal((double)key.at.value, 1, 2)};
    // Roughly the width of the text at this size, the first line bold.
    const long double width = std::max(6.4L * (long double)lines[0].size(), 5.8L * (long double)lines[1].size());
    const std::vector<StationChart::Side> sides =
        key.sides.empty() ? std::vector<StationChart::Side>{StationChart::Side::Above} : key.sides;
    LabelPlace place = PlaceLabel(x, y, sides.front(), width);
    for (StationChart::Side side : sides) {
      const LabelPlace candidate = PlaceLabel(x, y, side, width);
      if (std::none_of(placed.begin(), placed.end(), [&](const LabelPlace& p) { return p.Overlaps(candidate); })) {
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

long double GridStep(long double least) {
  if (!std::isfinite(least) || least <= 0.0L) return 1.0L;
  const long double power = std::pow(10.0L, std::floor(std::log10(least)));
  for (long double step : {1.0L, 2.0L, 5.0L})
    if (least <= step * power * (1.0L + 1e-12L)) return step * power;
  return 10.0L * power;
}

std::string StationChartSvg(const StationChart& chart) {
  Extent extent;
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
  if (extent.Empty()) extent.Add(0.0, 0.0L);

  // The stations fix the horizontal scale; the values take the largest
  // exaggeration that still fits, up to a hundred.
  const long double roomUp = labelRoomUp + (chart.marks.empty() ? 0.0L : markLabelRoom);
  const long double usableWidth = chartBox.right - chartBox.left - 2 * labelRoomAcross;
  const long double usableHeight = chartBox.bottom - chartBox.top - 2 * roomUp;
  const long double neededAcross = ((long double)extent.maxStation - extent.minStation) / usableWidth * pixelsPerInch;
  const long double neededUp = (extent.maxValue - extent.minValue) / usableHeight * pixelsPerInch;
  long double horizontal = EngineerScale(neededAcross);
  long double vertical = horizontal;
  if (neededUp > horizontal) horizontal = vertical = EngineerScale(neededUp);
  else vertical = EngineerScale(std::max(neededUp, horizontal / mostExaggeration));

  ChartTransform t;
  t.pixelsPerFoot = pixelsPerInch / horizontal;
  t.pixelsPerFootVertical = pixelsPerInch / vertical;
  t.station = (double)(((long double)extent.minStation + extent.maxStation) / 2);
  t.value = (extent.minValue + extent.maxValue) / 2;
  t.x = (chartBox.left + chartBox.right) / 2;
  t.y = (chartBox.top + chartBox.bottom) / 2;

  SvgWriter svg = StartDrawingPage(chart.title);
  ClipPath(svg, "chart-area", chartBox);
  // Stations are written to hundredths: no finer grid than that.
  Grid(svg, t, std::max(0.01L, GridStep(stationGridSpacing / t.pixelsPerFoot)),
       GridStep(valueGridSpacing / t.pixelsPerFootVertical), chart.valueHeading);
  svg.Open("g", {{"id", "chart"},
                 {"clip-path", "url(#chart-area)"},
                 {"data-px-per-foot", NumberText((double)t.pixelsPerFoot)},
                 {"data-px-per-foot-vertical", NumberText((double)t.pixelsPerFootVertical)},
                 {"data-station", NumberText(t.station)},
                 {"data-" + chart.valueName, NumberText((double)t.value)},
                 {"data-x", NumberText((double)t.x)},
                 {"data-y", NumberText((double)t.y)}});
  for (const StationChart::LabelledLine& line : chart.thinLines) {
    Polyline(svg, t, line.points, {{"fill", "none"}, {"stroke", "#3060a0"}, {"stroke-width", "0.7"}});
    if (line.points.empty() || line.label.empty()) continue;
    const ChartPoint& end = line.points.back();
    svg.Text("text", {{"x", N(t.X(end.station) + 4)}, {"y", N(t.Y(end.value) + 3)}, {"font-family", "sans-serif"},
                      {"font-size", "9"}, {"fill", "#3060a0"}},
             line.label);
  }
  for (const std::vector<ChartPoint>& line : chart.projectedLines)
    Polyline(svg, t, line, {{"fill", "none"}, {"stroke", "#777777"}, {"stroke-width", "0.8"}, {"stroke-dasharray", "6 4"}});
  for (const std::vector<ChartPoint>& line : chart.tangentLines)
    Polyline(svg, t, line, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1"}});
  Marks(svg, t, chart.marks);
  for (const std::vector<ChartPoint>& line : chart.mainLines)
    Polyline(svg, t, line, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.6"}});
  SlopeLabels(svg, t, chart.slopeLabels);
  KeyPoints(svg, t, chart);
  svg.Close();
  TitleBlock(svg, chart.title, chart.elementColumns);
  Scales(svg, horizontal, vertical);
  return svg.Finish();
}
