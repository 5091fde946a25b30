#include "drawing/station_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
          const std::string& valueHeading, Units units) {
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
    const std::string label = TickLabel((double)s, units);
    const long double halfWidth = TextWidth(label, 9.0L) / 2;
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
           IsMetric(units) ? "Station (km+m)" : "Station");
  svg.Text("text", {{"x", N(chartBox.left - 6)}, {"y", N(chartBox.top - 8)}, {"text-anchor", "end"},
                    {"font-size", "10"}},
           valueHeading);
  svg.Close();
}

// A label's text where it is set: its baseline's anchor point and its turn.
struct SetText {
  std::string text;
  long double x = 0.0L, y = 0.0L, angle = 0.0L;
  const char* anchor = "middle";
};

void WriteText(SvgWriter& svg, const SetText& label, const SvgAttributes& more = {}) {
  SvgAttributes attributes;
  if (label.angle == 0.0L) attributes = {{"x", N(label.x)}, {"y", N(label.y)}};
  else attributes = {{"transform", TextPlacement(label.x, label.y, label.angle)}};
  attributes.push_back({"text-anchor", label.anchor});
  attributes.insert(attributes.end(), more.begin(), more.end());
  svg.Text("text", attributes, label.text);
}

// The first of the places whose room is free, taken; for a label that must
// be drawn the first place when none is.
std::optional<SetText> Place(LabelRooms& rooms, const std::vector<SetText>& places, long double fontSize, bool bold,
                             bool required) {
  std::vector<TextRoom> candidates;
  for (const SetText& p : places)
    candidates.push_back(TextRoomAt(p.x, p.y, p.anchor, p.angle, fontSize, TextWidth(p.text, fontSize, bold)));
  const int chosen = rooms.TakeFirstFree(candidates);
  if (chosen >= 0) return places[(std::size_t)chosen];
  if (!required || places.empty()) return std::nullopt;
  rooms.Take(candidates.front());
  return places.front();
}

// Text along the line from..to at a fraction of it, its baseline lifted by
// rise (page units, up the page when the line runs right).
SetText AlongLine(const PagePoint& from, const PagePoint& to, long double fraction, long double rise,
                  const std::string& text, const char* anchor = "middle") {
  const long double angle = std::atan2(to.y - from.y, to.x - from.x);
  const long double x = from.x + fraction * (to.x - from.x), y = from.y + fraction * (to.y - from.y);
  return {text, x + rise * std::sin(angle), y - rise * std::cos(angle), angle / DegToRad, anchor};
}

void SlopeLabels(SvgWriter& svg, LabelRooms& rooms, const PageTransform& t,
                 const std::vector<StationChart::SlopeLabel>& labels) {
  svg.Open("g", {{"id", "grades"}, {"font-family", "sans-serif"}, {"font-size", "11"}, {"font-weight", "bold"}});
  for (const StationChart::SlopeLabel& label : labels) {
    const PagePoint from = OnPage(t, label.from), to = OnPage(t, label.to);
    // Its own side of the grade line at the middle first, then along it, then
    // the other side, then further off.
    std::vector<SetText> places;
    for (long double rise : {6.0L, 20.0L, 34.0L})
      for (bool above : {label.above, !label.above})
        for (long double fraction : {0.5L, 0.35L, 0.65L, 0.2L, 0.8L})
          places.push_back(AlongLine(from, to, fraction, above ? rise : -rise - 8.0L, label.text));
    if (const std::optional<SetText> set = Place(rooms, places, 11.0L, true, true)) WriteText(svg, *set);
  }
  svg.Close();
}

// A thin line's label: beside its right end, then along it on either side,
// then beside its left end.
void LineLabels(SvgWriter& svg, LabelRooms& rooms, const PageTransform& t,
                const std::vector<StationChart::LabelledLine>& lines) {
  svg.Open("g", {{"id", "line-labels"}, {"font-family", "sans-serif"}, {"font-size", "9"}, {"fill", "#3060a0"}});
  for (const StationChart::LabelledLine& line : lines) {
    if (line.points.size() < 2 || line.label.empty()) continue;
    std::vector<PagePoint> points;
    for (const ChartPoint& p : line.points) points.push_back(OnPage(t, p));
    const PagePoint end = points.back(), start = points.front();
    std::vector<SetText> places = {{line.label, end.x + 4, end.y + 3, 0.0L, "start"}};
    for (long double fraction : {0.9L, 0.75L, 0.5L, 0.25L, 0.1L})
      for (long double rise : {4.0L, -11.0L, 16.0L, -23.0L}) {
        const std::size_t k = (std::size_t)std::lround(fraction * (long double)(points.size() - 1));
        places.push_back({line.label, points[k].x, points[k].y - rise, 0.0L, "middle"});
      }
    for (long double rise : {0.0L, 12.0L, -12.0L, 24.0L, -24.0L}) {
      places.push_back({line.label, end.x + 4, end.y + 3 - rise, 0.0L, "start"});
      places.push_back({line.label, start.x - 4, start.y + 3 - rise, 0.0L, "end"});
    }
    if (const std::optional<SetText> set = Place(rooms, places, 9.0L, false, true)) WriteText(svg, *set);
  }
  svg.Close();
}

// Staked stations: a line and a dot each; their labels only where there is
// room for them.
void Marks(SvgWriter& svg, LabelRooms& rooms, const PageTransform& t, const std::vector<StationChart::Mark>& marks) {
  svg.Open("g", {{"id", "stations"}, {"font-family", "sans-serif"}, {"font-size", "9"}});
  std::vector<SetText> labels;
  for (const StationChart::Mark& mark : marks) {
    const long double x = t.X(mark.station), y1 = t.Y(mark.from), y2 = t.Y(mark.to);
    svg.Empty("line", {{"x1", N(x)}, {"y1", N(y1)}, {"x2", N(x)}, {"y2", N(y2)}, {"stroke", "#3060a0"},
                       {"stroke-width", "0.7"}});
    svg.Empty("circle", {{"cx", N(x)}, {"cy", N(y2)}, {"r", "1.8"}, {"fill", "#3060a0"}});
    if (mark.label.empty()) continue;
    // Reading upward, beyond the dot on the side away from the line's foot.
    const bool up = y2 <= y1;
    const SetText beyond{mark.label, x + 3, up ? y2 - 6 : y2 + 6, -90.0L, up ? "start" : "end"};
    if (const std::optional<SetText> set = Place(rooms, {beyond}, 9.0L, false, false)) labels.push_back(*set);
  }
  for (const SetText& label : labels) WriteText(svg, label);
  svg.Close();
}

// Where a key point's two label lines go for a side at a spread (1 beside
// the point, more further off), and the room they take.
struct LabelPlace {
  long double x = 0.0L, y = 0.0L;  // the first line's anchor and baseline
  const char* anchor = "middle";
  DrawingBox room{};
};

LabelPlace PlaceLabel(long double x, long double y, StationChart::Side side, long double width, long double spread) {
  using Side = StationChart::Side;
  LabelPlace place{x, y};
  const long double s = spread;
  switch (side) {
    case Side::Above: place.y = y - 32 * s; break;
    case Side::Below: place.y = y + 18 * s; break;
    case Side::Left: place.x = x - 8 * s, place.y = y - 6, place.anchor = "end"; break;
    case Side::Right: place.x = x + 8 * s, place.y = y - 6, place.anchor = "start"; break;
    case Side::AboveLeft: place.x = x - 6 * s, place.y = y - 22 * s, place.anchor = "end"; break;
    case Side::AboveRight: place.x = x + 6 * s, place.y = y - 22 * s, place.anchor = "start"; break;
    case Side::BelowLeft: place.x = x - 6 * s, place.y = y + 16 * s, place.anchor = "end"; break;
    case Side::BelowRight: place.x = x + 6 * s, place.y = y + 16 * s, place.anchor = "start"; break;
  }
  const std::string a = place.anchor;
  const long double left = a == "start" ? place.x : a == "end" ? place.x - width : place.x - width / 2;
  place.room = {left - 1, place.y - 10, left + width + 1, place.y + 17};
  return place;
}

void KeyPoints(SvgWriter& svg, LabelRooms& rooms, const PageTransform& t, const StationChart& chart) {
  using Side = StationChart::Side;
  svg.Open("g", {{"id", "key-points"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  for (const StationChart::KeyPoint& key : chart.keyPoints) {
    const PagePoint at = OnPage(t, key.at);
    KeyPointRing(svg, key.name,
                 {{"data-station", NumberText(key.at.station)},
                  {"data-" + chart.valueName, NumberText((double)key.at.value)}},
                 at, "3.5");
  }
  for (const StationChart::KeyPoint& key : chart.keyPoints) {
    const PagePoint at = OnPage(t, key.at);
    const std::string lines[2] = {key.name + " " + FormatStation(key.at.station, chart.units),
                                  chart.valuePrefix + " " + FormatReal((double)key.at.value, 1,
                                                                       LengthPlaces(chart.units, 2))};
    const long double width = std::max(TextWidth(lines[0], 10.0L, true), TextWidth(lines[1], 10.0L));
    // Its own sides first, then every other side, then the same further off.
    std::vector<Side> sides = key.sides.empty() ? std::vector<Side>{Side::Above} : key.sides;
    for (Side side : {Side::Above, Side::Below, Side::Right, Side::Left, Side::AboveRight, Side::AboveLeft,
                      Side::BelowRight, Side::BelowLeft})
      if (std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
    std::vector<LabelPlace> places;
    std::vector<TextRoom> candidates;
    for (long double spread : {1.0L, 1.6L, 2.4L, 3.5L, 5.0L, 7.0L})
      for (Side side : sides) {
        places.push_back(PlaceLabel(at.x, at.y, side, width, spread));
        candidates.push_back(BoxRoom(places.back().room));
      }
    int chosen = rooms.TakeFirstFree(candidates);
    if (chosen < 0) {
      chosen = 0;
      rooms.Take(candidates.front());
    }
    const LabelPlace& place = places[(std::size_t)chosen];
    svg.Text("text", {{"x", N(place.x)}, {"y", N(place.y)}, {"text-anchor", place.anchor}, {"font-weight", "bold"}},
             lines[0]);
    svg.Text("text", {{"x", N(place.x)}, {"y", N(place.y + 13)}, {"text-anchor", place.anchor}}, lines[1]);
  }
  svg.Close();
}

void Scales(SvgWriter& svg, long double horizontal, long double vertical, Units units) {
  const long double x = titleBox.right - 250, y = titleBox.top + 22;
  svg.Open("g", {{"id", "scales"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  svg.Text("text", {{"x", N(x)}, {"y", N(y)}}, "Horizontal scale " + ScaleText(horizontal, units));
  svg.Text("text", {{"x", N(x)}, {"y", N(y + 14)}}, "Vertical scale " + ScaleText(vertical, units));
  svg.Text("text", {{"x", N(x)}, {"y", N(y + 28)}}, ExaggerationText(horizontal, vertical));
  svg.Close();
}

}  // namespace

std::string ExaggerationText(long double horizontal, long double vertical) {
  return "Vertical exaggeration " + SvgNumber(horizontal / vertical, 0) + ":1";
}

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
  // Values that never go below the floor start the axis there.
  const bool floored = chart.valueFloor && extent.minY >= *chart.valueFloor;
  if (floored) extent.minY = *chart.valueFloor;

  // The stations fix the horizontal scale; the values take the largest
  // exaggeration that still fits, a whole ratio up to a hundred.
  const long double roomUp = labelRoomUp + (chart.marks.empty() ? 0.0L : markLabelRoom);
  const long double usableWidth = chartBox.right - chartBox.left - 2 * labelRoomAcross;
  const long double usableHeight = chartBox.bottom - chartBox.top - (floored ? roomUp : 2 * roomUp);
  const long double neededAcross = (extent.maxX - extent.minX) / usableWidth * pixelsPerInch;
  const long double neededUp = (extent.maxY - extent.minY) / usableHeight * pixelsPerInch;
  const Units units = chart.units;
  long double horizontal = PlanUnitsPerInch(neededAcross, units);
  long double vertical = horizontal;
  if (neededUp > horizontal) horizontal = vertical = PlanUnitsPerInch(neededUp, units);
  else vertical = ExaggeratedScale(horizontal, neededUp, mostExaggeration, units);

  PageTransform t;
  t.pixelsPerUnitX = pixelsPerInch / horizontal;
  t.pixelsPerUnitY = pixelsPerInch / vertical;
  // The middle station as the data attribute writes it.
  t.centreX = (double)((extent.minX + extent.maxX) / 2);
  t.centreY = floored ? extent.minY : (extent.minY + extent.maxY) / 2;
  t.pageX = (chartBox.left + chartBox.right) / 2;
  t.pageY = floored ? chartBox.bottom : (chartBox.top + chartBox.bottom) / 2;

  SvgWriter svg = StartDrawingPage(chart.title);
  ClipPath(svg, "chart-area", chartBox);
  // Stations are written to hundredths (thousandths in metres): no finer
  // grid than that.
  Grid(svg, t, std::max(IsMetric(units) ? 0.001L : 0.01L, GridStep(stationGridSpacing / t.pixelsPerUnitX)),
       GridStep(valueGridSpacing / t.pixelsPerUnitY), chart.valueHeading, units);
  SvgAttributes chartData = {{"id", "chart"},
                              {"clip-path", "url(#chart-area)"},
                              {"data-px-per-foot", NumberText((double)t.pixelsPerUnitX)},
                              {"data-px-per-foot-vertical", NumberText((double)t.pixelsPerUnitY)},
                              {"data-station", NumberText((double)t.centreX)},
                              {"data-" + chart.valueName, NumberText((double)t.centreY)},
                              {"data-x", NumberText((double)t.pageX)},
                              {"data-y", NumberText((double)t.pageY)}};
  // The scales are per unit of the drawing; a unit other than feet is named.
  if (units != Units::Feet) chartData.push_back({"data-units", UnitsName(units)});
  svg.Open("g", chartData);
  for (const StationChart::LabelledLine& line : chart.thinLines)
    Line(svg, t, line.points, {{"fill", "none"}, {"stroke", "#3060a0"}, {"stroke-width", "0.7"}});
  for (const std::vector<ChartPoint>& line : chart.projectedLines)
    Line(svg, t, line, {{"fill", "none"}, {"stroke", "#777777"}, {"stroke-width", "0.8"}, {"stroke-dasharray", "6 4"}});
  for (const std::vector<ChartPoint>& line : chart.tangentLines)
    Line(svg, t, line, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1"}});
  for (const std::vector<ChartPoint>& line : chart.mainLines)
    Line(svg, t, line, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.6"}});
  // Labels take their rooms in order of need: the key points', the grades',
  // the thin lines', then the staked stations' where room is left.
  LabelRooms rooms({chartBox.left + 2, chartBox.top + 2, chartBox.right - 2, chartBox.bottom - 2});
  for (const StationChart::KeyPoint& key : chart.keyPoints) {
    const PagePoint at = OnPage(t, key.at);
    rooms.Take(BoxRoom({at.x - 4.5L, at.y - 4.5L, at.x + 4.5L, at.y + 4.5L}));
  }
  KeyPoints(svg, rooms, t, chart);
  SlopeLabels(svg, rooms, t, chart.slopeLabels);
  LineLabels(svg, rooms, t, chart.thinLines);
  Marks(svg, rooms, t, chart.marks);
  svg.Close();
  TitleBlock(svg, chart.title, chart.elementColumns);
  Scales(svg, horizontal, vertical, units);
  return svg.Finish();
}
