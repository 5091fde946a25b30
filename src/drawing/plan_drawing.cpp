#include "drawing/plan_drawing.h"

#include <algorithm>
#include <cmath>

#include "cli/cli_output.h"
#include "drawing/svg_writer.h"
#include "stations/step_multiples.h"
#include "numbers/angles.h"

namespace {

constexpr DrawingBox planBox{40, 40, 1060, 600};
// Room around the drawn extent for the labels, which run sideways.
constexpr long double labelRoomAcross = 110.0L, labelRoomUp = 60.0L;
// Labels of ticks closer than this on the page are left out.
constexpr long double labelSpacing = 28.0L;

struct Extent {
  long double minNorth = INFINITY, maxNorth = -INFINITY, minEast = INFINITY, maxEast = -INFINITY;
  void Add(const PlanPoint& p) {
    minNorth = std::min(minNorth, p.north);
    maxNorth = std::max(maxNorth, p.north);
    minEast = std::min(minEast, p.east);
    maxEast = std::max(maxEast, p.east);
  }
  bool Empty() const { return !(minNorth <= maxNorth); }
  long double Size() const { return Empty() ? 0.0L : std::max(maxNorth - minNorth, maxEast - minEast); }
};

// Plane coordinates to the page: north up, at the scale, the extent's
// centre on the plan box's centre.
struct PageTransform {
  long double pixelsPerFoot = 1.0L;
  PlanPoint centre;
  long double x = 0.0L, y = 0.0L;
  long double X(const PlanPoint& p) const { return x + (p.east - centre.east) * pixelsPerFoot; }
  long double Y(const PlanPoint& p) const { return y - (p.north - centre.north) * pixelsPerFoot; }
};

std::string N(long double value) { return PageNumber(value); }

// A direction on the page from an azimuth: north is up.
long double PageDx(long double azimuth) { return std::sin(azimuth * DegToRad); }
long double PageDy(long double azimuth) { return -std::cos(azimuth * DegToRad); }

void Polylines(SvgWriter& svg, const PageTransform& t, const std::vector<std::vector<PlanPoint>>& lines,
               const SvgAttributes& style) {
  for (const std::vector<PlanPoint>& line : lines) {
    if (line.size() < 2) continue;
    std::string points;
    for (const PlanPoint& p : line) points += (points.empty() ? "" : " ") + N(t.X(p)) + "," + N(t.Y(p));
    SvgAttributes attributes = {{"points", points}};
    attributes.insert(attributes.end(), style.begin(), style.end());
    svg.Empty("polyline", attributes);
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
           {{"transform", "translate(" + N(x) + " " + N(y) + ") rotate(" + N(FullCircle(angle)) + ")"},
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
  bool labelled = false;
  long double lastX = 0.0L, lastY = 0.0L;
  for (const PlanDrawing::Tick& tick : d.ticks) {
    const long double in = tick.azimuth + inward;
    const long double dx = PageDx(in), dy = PageDy(in);
    const long double x = t.X(tick.at), y = t.Y(tick.at);
    svg.Empty("line", {{"x1", N(x - 4 * dx)}, {"y1", N(y - 4 * dy)}, {"x2", N(x + 8 * dx)}, {"y2", N(y + 8 * dy)}});
    if (labelled && std::hypot(x - lastX, y - lastY) < labelSpacing) continue;
    labelled = true;
    lastX = x;
    lastY = y;
    svg.Open("g", {{"stroke", "none"}});
    RadialLabel(svg, x + 12 * dx, y + 12 * dy, in, tick.label, "9");
    svg.Close();
  }
  svg.Close();
}

void KeyPoints(SvgWriter& svg, const PageTransform& t, const std::vector<const PlanDrawing::KeyPoint*>& keys) {
  svg.Open("g", {{"id", "key-points"}, {"font-family", "sans-serif"}, {"font-size", "11"}, {"font-weight", "bold"}});
  for (const PlanDrawing::KeyPoint* key : keys) {
    const long double x = t.X(key->at), y = t.Y(key->at);
    svg.Empty("circle", {{"class", "key-point"},
                         {"data-point", key->name},
                         {"data-north", NumberText((double)key->at.north)},
                         {"data-east", NumberText((double)key->at.east)},
                         {"cx", N(x)},
                         {"cy", N(y)},
                         {"r", "4"},
                         {"fill", "white"},
                         {"stroke", "black"},
                         {"stroke-width", "1.2"}});
    const long double dx = PageDx(key->labelAzimuth), dy = PageDy(key->labelAzimuth);
    const char* anchor = dx > 0.3L ? "start" : dx < -0.3L ? "end" : "middle";
    const std::string label = key->station.empty() ? key->name : key->name + " " + key->station;
    svg.Text("text", {{"x", N(x + 10 * dx)}, {"y", N(y + 12 * dy + 4)}, {"text-anchor", anchor}}, label);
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

}  // namespace

std::vector<double> FullStations(double first, double last) {
  std::vector<double> stations;
  if (!(last >= first)) return stations;
  long double step = 100.0L;
  while (((long double)last - first) / step > 200.0L) step *= 10.0L;
  // Counted, not summed: far from zero a step can vanish beside the station.
  const StepMultiples multiples = MultiplesOfStep(first, last, step);
  const long double count = multiples.last - multiples.first;
  for (int k = 0; k <= (int)std::min(count, 201.0L); ++k) stations.push_back((double)((multiples.first + k) * step));
  return stations;
}

std::string PlanSvg(const PlanDrawing& d) {
  Extent extent;
  for (const auto* lines : {&d.tangents, &d.centreLine, &d.offsetLines})
    for (const std::vector<PlanPoint>& line : *lines)
      for (const PlanPoint& p : line) extent.Add(p);
  for (const PlanDrawing::KeyPoint& key : d.keyPoints)
    if (!key.mayLeaveOut) extent.Add(key.at);
  // Optional points are weighed against the rest alone, not each other.
  std::vector<const PlanDrawing::KeyPoint*> drawn;
  const Extent required = extent;
  for (const PlanDrawing::KeyPoint& key : d.keyPoints) {
    if (key.mayLeaveOut) {
      Extent with = required;
      with.Add(key.at);
      if (with.Size() > 1.25L * required.Size()) continue;
      extent.Add(key.at);
    }
    drawn.push_back(&key);
  }
  if (extent.Empty()) extent.Add({});

  const long double usableWidth = planBox.right - planBox.left - 2 * labelRoomAcross;
  const long double usableHeight = planBox.bottom - planBox.top - 2 * labelRoomUp;
  const long double feetPerPixel = std::max((extent.maxEast - extent.minEast) / usableWidth,
                                            (extent.maxNorth - extent.minNorth) / usableHeight);
  const long double feetPerInch = EngineerScale(feetPerPixel * pixelsPerInch);
  PageTransform t;
  t.pixelsPerFoot = pixelsPerInch / feetPerInch;
  t.centre = {(extent.minNorth + extent.maxNorth) / 2, (extent.minEast + extent.maxEast) / 2};
  t.x = (planBox.left + planBox.right) / 2;
  t.y = (planBox.top + planBox.bottom) / 2;

  SvgWriter svg = StartDrawingPage(d.title);
  ClipPath(svg, "plan-area", planBox);
  svg.Open("g", {{"id", "plan"},
                 {"clip-path", "url(#plan-area)"},
                 {"data-px-per-foot", NumberText((double)t.pixelsPerFoot)},
                 {"data-feet-per-inch", NumberText((double)feetPerInch)},
                 {"data-north", NumberText((double)t.centre.north)},
                 {"data-east", NumberText((double)t.centre.east)},
                 {"data-x", NumberText((double)t.x)},
                 {"data-y", NumberText((double)t.y)}});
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
