#include "drawing/plan_drawing.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_basics.h"
#include "drawing/svg_writer.h"
#include "numbers/angles.h"
#include "numbers/number_text.h"

namespace {

constexpr DrawingBox planBox{40, 40, 1060, 600};
// Room around the drawn extent for the labels, which run sideways.
constexpr long double labelRoomAcross = 110.0L, labelRoomUp = 60.0L;
// Labels of ticks closer than this on the page are left out.
constexpr long double labelSpacing = 28.0L;

// Plane coordinates on the page: east to the right, north up.
PagePoint OnPage(const PageTransform& t, const PlanPoint& p) { return t.At(p.east, p.north); }

std::string N(long double value) { return PageNumber(value); }

// A direction on the page from an azimuth: north is up.
long double PageDx(long double azimuth) { return std::sin(azimuth * DegToRad); }
long double PageDy(long double azimuth) { return -std::cos(azimuth * DegToRad); }

void Polylines(SvgWriter& svg, const PageTransform& t, const std::vector<std::vector<PlanPoint>>& lines,
               const SvgAttributes& style) {
  for (const std::vector<PlanPoint>& line : lines) {
    std::vector<PagePoint> points;
    for (const PlanPoint& p : line) points.push_back(OnPage(t, p));
    Polyline(svg, points, style);
  }
}

// Text along a direction on the page, reading left to right.
void RadialLabel(SvgWriter& svg, long double x, long double y, long double azimuth, const std::string& label,
                 const char* size) {
  long double angle = azimuth - 90.0L;  // page degrees, clockwise from +x
  std::string anchor = "start";
  if (std::cos(angle * DegToRad) < -1e-9L) {
    angle += 180.0L;
    anchor = "end";
  }
  svg.Text("text",
           {{"transform", TextPlacement(x, y, FullCircle(angle))},
            {"y", "3"},
            {"font-size", size},
            {"text-anchor", anchor}},
           label);
}

// Ticks and their labels go inside the turn, leaving the outside to the
// tangents and the PI's label.
void Ticks(SvgWriter& svg, const PageTransform& t, const PlanDrawing& d) {
  const long double inward = d.turn == Turn::Right ? 90.0L : -90.0L;
  svg.Open("g", {{"id", "stations"}, {"stroke", "black"}, {"stroke-width", "0.8"}, {"font-family", "sans-serif"}});
  LabelSpacing labels{labelSpacing};
  for (const PlanDrawing::Tick& tick : d.ticks) {
    const long double in = tick.azimuth + inward;
    const long double dx = PageDx(in), dy = PageDy(in);
    const PagePoint at = OnPage(t, tick.at);
    svg.Empty("line", {{"x1", N(at.x - 4 * dx)}, {"y1", N(at.y - 4 * dy)}, {"x2", N(at.x + 8 * dx)},
                       {"y2", N(at.y + 8 * dy)}});
    if (!labels.Keep(at)) continue;
    svg.Open("g", {{"stroke", "none"}});
    RadialLabel(svg, at.x + 12 * dx, at.y + 12 * dy, in, tick.label, "9");
    svg.Close();
  }
  svg.Close();
}

void KeyPoints(SvgWriter& svg, const PageTransform& t, const std::vector<const PlanDrawing::KeyPoint*>& keys) {
  svg.Open("g", {{"id", "key-points"}, {"font-family", "sans-serif"}, {"font-size", "11"}, {"font-weight", "bold"}});
  for (const PlanDrawing::KeyPoint* key : keys) {
    const PagePoint at = OnPage(t, key->at);
    KeyPointRing(svg, key->name,
                 {{"data-north", NumberText((double)key->at.north)}, {"data-east", NumberText((double)key->at.east)}},
                 at, "4");
    const long double dx = PageDx(key->labelAzimuth), dy = PageDy(key->labelAzimuth);
    const std::string label = key->station.empty() ? key->name : key->name + " " + key->station;
    svg.Text("text", {{"x", N(at.x + 10 * dx)}, {"y", N(at.y + 12 * dy + 4)}, {"text-anchor", AnchorToward(dx)}},
             label);
  }
  svg.Close();
}

void NorthArrow(SvgWriter& svg) {
  const long double x = planBox.right - 40, top = planBox.top + 25;
  svg.Open("g", {{"id", "north-arrow"}});
  svg.Empty("line", {{"x1", N(x)}, {"y1", N(top + 60)}, {"x2", N(x)}, {"y2", N(top + 15)}, {"stroke", "black"},
                     {"stroke-width", "1.5"}});
  svg.Empty("polygon", {{"points", N(x) + "," + N(top + 5) + " " + N(x - 7) + "," + N(top + 24) + " " + N(x + 7) +
                                       "," + N(top + 24)},
                        {"fill", "black"}});
  svg.Text("text", {{"x", N(x)}, {"y", N(top)}, {"text-anchor", "middle"}, {"font-family", "sans-serif"},
                    {"font-size", "14"}, {"font-weight", "bold"}},
           "N");
  svg.Close();
}

void ScaleBar(SvgWriter& svg, long double feetPerInch) {
  const long double left = titleBox.right - 250, y = titleBox.top + 22;
  svg.Open("g", {{"id", "scale-bar"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  svg.Text("text", {{"x", N(left)}, {"y", N(y - 12)}}, "Scale 1 in = " + NumberText((double)feetPerInch) + " ft");
  for (int k = 0; k < 2; ++k)
    svg.Empty("rect", {{"x", N(left + k * pixelsPerInch)}, {"y", N(y)}, {"width", N(pixelsPerInch)}, {"height", "6"},
                       {"fill", k == 0 ? "black" : "white"}, {"stroke", "black"}, {"stroke-width", "0.8"}});
  for (int k = 0; k <= 2; ++k)
    svg.Text("text", {{"x", N(left + k * pixelsPerInch)}, {"y", N(y + 18)}, {"text-anchor", "middle"}},
             NumberText((double)(k * feetPerInch)) + (k == 2 ? " ft" : ""));
  svg.Close();
}

void AddPoint(DrawingExtent& extent, const PlanPoint& p) { extent.Add(p.east, p.north); }

}  // namespace

std::string PlanSvg(const PlanDrawing& d) {
  DrawingExtent extent;
  for (const auto* lines : {&d.tangents, &d.centreLine, &d.offsetLines})
    for (const std::vector<PlanPoint>& line : *lines)
      for (const PlanPoint& p : line) AddPoint(extent, p);
  for (const PlanDrawing::KeyPoint& key : d.keyPoints)
    if (!key.mayLeaveOut) AddPoint(extent, key.at);
  // Optional points are weighed against the rest alone, not each other.
  std::vector<const PlanDrawing::KeyPoint*> drawn;
  const DrawingExtent required = extent;
  for (const PlanDrawing::KeyPoint& key : d.keyPoints) {
    if (key.mayLeaveOut) {
      DrawingExtent with = required;
      AddPoint(with, key.at);
      if (with.Size() > 1.25L * required.Size()) continue;
      AddPoint(extent, key.at);
    }
    drawn.push_back(&key);
  }
  if (extent.Empty()) extent.Add(0.0L, 0.0L);

  const long double usableWidth = planBox.right - planBox.left - 2 * labelRoomAcross;
  const long double usableHeight = planBox.bottom - planBox.top - 2 * labelRoomUp;
  const long double feetPerPixel =
      std::max((extent.maxX - extent.minX) / usableWidth, (extent.maxY - extent.minY) / usableHeight);
  const long double feetPerInch = EngineerScale(feetPerPixel * pixelsPerInch);
  PageTransform t;
  t.pixelsPerUnitX = t.pixelsPerUnitY = pixelsPerInch / feetPerInch;
  t.centreX = (extent.minX + extent.maxX) / 2;
  t.centreY = (extent.minY + extent.maxY) / 2;
  t.pageX = (planBox.left + planBox.right) / 2;
  t.pageY = (planBox.top + planBox.bottom) / 2;

  SvgWriter svg = StartDrawingPage(d.title);
  ClipPath(svg, "plan-area", planBox);
  svg.Open("g", {{"id", "plan"},
                 {"clip-path", "url(#plan-area)"},
                 {"data-px-per-foot", NumberText((double)t.pixelsPerUnitX)},
                 {"data-feet-per-inch", NumberText((double)feetPerInch)},
                 {"data-north", NumberText((double)t.centreY)},
                 {"data-east", NumberText((double)t.centreX)},
                 {"data-x", NumberText((double)t.pageX)},
                 {"data-y", NumberText((double)t.pageY)}});
  Polylines(svg, t, d.tangents,
            {{"fill", "none"}, {"stroke", "#777777"}, {"stroke-width", "0.8"}, {"stroke-dasharray", "6 4"}});
  Polylines(svg, t, d.offsetLines, {{"fill", "none"}, {"stroke", "#3060a0"}, {"stroke-width", "0.7"}});
  Polylines(svg, t, d.centreLine, {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.6"}});
  Ticks(svg, t, d);
  KeyPoints(svg, t, drawn);
  svg.Close();
  NorthArrow(svg);
  TitleBlock(svg, d.title, d.elementColumns);
  ScaleBar(svg, feetPerInch);
  return svg.Finish();
}
