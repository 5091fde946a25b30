#include "drawing/plan_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/drawing_basics.h"
#include "drawing/svg_writer.h"
#include "numbers/angles.h"
#include "numbers/number_text.h"

namespace {

constexpr DrawingBox planBox{40, 40, 1060, 600};
// Room around the drawn extent for the labels, which run sideways.
constexpr long double labelRoomAcross = 110.0L, labelRoomUp = 60.0L;
// The PI is drawn where it is while the page needs at most this many times
// the feet per inch the alignment alone needs; radius points, which say less,
// at most the second.
constexpr long double piRatio = 2.5L, radiusRatio = 1.5L;
// Lines are cut a little outside the plan's box: clipped there anyway, and
// never written with coordinates a renderer cannot hold.
constexpr DrawingBox lineBox{planBox.left - 50, planBox.top - 50, planBox.right + 50, planBox.bottom + 50};
// Arrows to far points stand this far inside the box.
constexpr long double arrowInset = 16.0L, arrowLength = 40.0L;
constexpr long double keyFont = 11.0L, tickFont = 9.0L, tagFont = 9.0L;
// The places a label tries in its first five rings round its point (twelve
// to a ring), out to 85 units.
constexpr std::size_t nearPlaces = 60;

// Plane coordinates on the page: east to the right, north up.
PagePoint OnPage(const PageTransform& t, const PlanPoint& p) { return t.At(p.east, p.north); }

std::string N(long double value) { return PageNumber(value); }

// A direction on the page from an azimuth: north is up.
long double PageDx(long double azimuth) { return std::sin(azimuth * DegToRad); }
long double PageDy(long double azimuth) { return -std::cos(azimuth * DegToRad); }

void Polylines(SvgWriter& svg, const std::vector<PagePoint>& points, const SvgAttributes& style) {
  for (const std::vector<PagePoint>& run : ClippedRuns(points, lineBox)) Polyline(svg, run, style);
}

std::vector<PagePoint> OnPage(const PageTransform& t, const std::vector<PlanPoint>& line) {
  std::vector<PagePoint> points;
  for (const PlanPoint& p : line) points.push_back(OnPage(t, p));
  return points;
}

// A label, where it is set, and the thin line that leads to it from its
// point when it stands off.
struct PlacedLabel {
  std::string text;
  long double x = 0.0L, y = 0.0L, angle = 0.0L;
  const char* anchor = "start";
  bool leader = false;
  PagePoint from, to;
};

// Text along a direction on the page (page degrees clockwise from +x),
// reading left to right: its anchor point (the baseline three units below
// the centre line) and its turn.
struct RadialPlace {
  long double x, y, angle;
  const char* anchor;
};
RadialPlace Radial(long double x, long double y, long double azimuth) {
  long double angle = azimuth - 90.0L;
  const char* anchor = "start";
  if (std::cos(angle * DegToRad) < -1e-9L) {
    angle += 180.0L;
    anchor = "end";
  }
  angle = FullCircle(angle);
  return {x - 3.0L * std::sin(angle * DegToRad), y + 3.0L * std::cos(angle * DegToRad), angle, anchor};
}

// The places a label of a point tries: toward the azimuth first, then the
// other sides, nearest first, further out in rings until the page ends.
std::vector<PlacedLabel> AroundPoint(const PagePoint& at, long double azimuth, const std::string& text) {
  static constexpr long double distances[] = {10, 24, 40, 60, 85, 115, 150, 195, 250, 320, 400};
  static constexpr long double turns[] = {0, 45, -45, 90, -90, 135, -135, 180, 22.5, -22.5, 67.5, -67.5};
  std::vector<PlacedLabel> places;
  for (long double d : distances)
    for (long double turn : turns) {
      const long double a = azimuth + turn, dx = PageDx(a), dy = PageDy(a);
      PlacedLabel place;
      place.text = text;
      place.x = at.x + d * dx;
      place.y = at.y + d * dy + 4.0L + 5.0L * dy;
      place.anchor = AnchorToward(dx);
      place.leader = d > 14.0L;
      place.from = {at.x + 6.0L * dx, at.y + 6.0L * dy};
      place.to = {at.x + (d - 3.0L) * dx, at.y + (d - 3.0L) * dy};
      places.push_back(place);
    }
  return places;
}

TextRoom RoomOf(const PlacedLabel& place, long double fontSize, bool bold) {
  return TextRoomAt(place.x, place.y, place.anchor, place.angle, fontSize, TextWidth(place.text, fontSize, bold));
}

// The first free place, taken; for a label that must be drawn the first
// place when none is free.
std::optional<PlacedLabel> Place(LabelRooms& rooms, const std::vector<PlacedLabel>& places, long double fontSize,
                                 bool bold, bool required) {
  std::vector<TextRoom> candidates;
  for (const PlacedLabel& place : places) candidates.push_back(RoomOf(place, fontSize, bold));
  const int chosen = rooms.TakeFirstFree(candidates);
  if (chosen >= 0) return places[(std::size_t)chosen];
  if (!required || places.empty()) return std::nullopt;
  rooms.Take(candidates.front());
  return places.front();
}

void LabelText(SvgWriter& svg, const PlacedLabel& label) {
  if (label.leader)
    svg.Empty("line", {{"x1", N(label.from.x)}, {"y1", N(label.from.y)}, {"x2", N(label.to.x)}, {"y2", N(label.to.y)},
                       {"stroke", "#555555"}, {"stroke-width", "0.5"}});
  if (label.angle == 0.0L)
    svg.Text("text", {{"x", N(label.x)}, {"y", N(label.y)}, {"text-anchor", label.anchor}}, label.text);
  else
    svg.Text("text", {{"transform", TextPlacement(label.x, label.y, label.angle)}, {"text-anchor", label.anchor}},
             label.text);
}

// A station's label along the square to the alignment: inside the turn first,
// outside if that is taken.
std::vector<PlacedLabel> TickPlaces(const PagePoint& at, long double inward, const std::string& text) {
  std::vector<PlacedLabel> places;
  for (const auto& [azimuth, distance] : {std::pair{inward, 12.0L}, std::pair{inward + 180.0L, 9.0L},
                                          std::pair{inward, 24.0L}, std::pair{inward + 180.0L, 21.0L}}) {
    const RadialPlace r = Radial(at.x + distance * PageDx(azimuth), at.y + distance * PageDy(azimuth), azimuth);
    PlacedLabel place;
    place.text = text;
    place.x = r.x, place.y = r.y, place.angle = r.angle, place.anchor = r.anchor;
    places.push_back(place);
  }
  return places;
}

// An arrow at the box's edge on the way from the page's centre to a point
// off it.
struct FarArrow {
  const PlanDrawing::KeyPoint* key;
  PagePoint tail, tip;
};
FarArrow ArrowToward(const PageTransform& t, const PlanDrawing::KeyPoint& key) {
  const PagePoint centre{t.pageX, t.pageY}, target = OnPage(t, key.at);
  long double dx = target.x - centre.x, dy = target.y - centre.y;
  const long double length = std::hypot(dx, dy);
  if (!(length > 0.0L) || !std::isfinite(length)) dx = 0.0L, dy = -1.0L;
  else dx /= length, dy /= length;
  const DrawingBox inner{planBox.left + arrowInset, planBox.top + arrowInset, planBox.right - arrowInset,
                         planBox.bottom - arrowInset};
  // The nearest side the ray meets.
  long double reach = INFINITY;
  if (dx > 0.0L) reach = std::min(reach, (inner.right - centre.x) / dx);
  if (dx < 0.0L) reach = std::min(reach, (inner.left - centre.x) / dx);
  if (dy > 0.0L) reach = std::min(reach, (inner.bottom - centre.y) / dy);
  if (dy < 0.0L) reach = std::min(reach, (inner.top - centre.y) / dy);
  const PagePoint tip{centre.x + reach * dx, centre.y + reach * dy};
  return {&key, {tip.x - arrowLength * dx, tip.y - arrowLength * dy}, tip};
}

// The room the centre line takes on the page, a thin band along each of its
// pieces, so that no label is set over it.
void TakeLine(LabelRooms& rooms, const std::vector<PagePoint>& points) {
  // Pieces of a few units at least: a long alignment at a small scale has
  // many points to a unit of the page.
  constexpr long double halfWidth = 1.5L, shortest = 3.0L;
  for (const std::vector<PagePoint>& run : ClippedRuns(points, lineBox))
    for (std::size_t from = 0, k = 1; k < run.size(); ++k) {
      const PagePoint a = run[from], b = run[k];
      const long double length = std::hypot(b.x - a.x, b.y - a.y);
      if (!(length >= shortest) && k + 1 < run.size()) continue;
      from = k;
      if (!(length > 0.0L)) continue;
      const long double nx = -(b.y - a.y) / length * halfWidth, ny = (b.x - a.x) / length * halfWidth;
      rooms.Take({{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}});
    }
}

void AddPoint(DrawingExtent& extent, const PlanPoint& p) { extent.Add(p.east, p.north); }

// The feet a page unit must stand for to hold the extent.
long double FeetPerPixel(const DrawingExtent& extent) {
  const long double usableWidth = planBox.right - planBox.left - 2 * labelRoomAcross;
  const long double usableHeight = planBox.bottom - planBox.top - 2 * labelRoomUp;
  return std::max((extent.maxX - extent.minX) / usableWidth, (extent.maxY - extent.minY) / usableHeight);
}

bool Inside(const PagePoint& p, const DrawingBox& box) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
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
constexpr DrawingBox northArrowRoom{planBox.right - 52, planBox.top + 8, planBox.right - 28, planBox.top + 88};

// Two divisions of an inch each in feet; in metres two of a round length
// near half an inch to an inch and a quarter.
void ScaleBar(SvgWriter& svg, long double unitsPerInch, Units units) {
  const long double left = titleBox.right - 250, y = titleBox.top + 22;
  const long double division = IsMetric(units) ? GridStep(unitsPerInch / 2.0L) : unitsPerInch;
  const long double width = division / unitsPerInch * pixelsPerInch;
  svg.Open("g", {{"id", "scale-bar"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
  svg.Text("text", {{"x", N(left)}, {"y", N(y - 12)}}, "Scale " + ScaleText(unitsPerInch, units));
  for (int k = 0; k < 2; ++k)
    svg.Empty("rect", {{"x", N(left + k * width)}, {"y", N(y)}, {"width", N(width)}, {"height", "6"},
                       {"fill", k == 0 ? "black" : "white"}, {"stroke", "black"}, {"stroke-width", "0.8"}});
  for (int k = 0; k <= 2; ++k)
    svg.Text("text", {{"x", N(left + k * width)}, {"y", N(y + 18)}, {"text-anchor", "middle"}},
             NumberText((double)(k * division)) + (k == 2 ? std::string(" ") + UnitsShortName(units) : ""));
  svg.Close();
}

}  // namespace

std::string PlanSvg(const PlanDrawing& d) {
  using Reach = PlanDrawing::Reach;
  // The alignment, its offset lines and stations fix the page; the tangents
  // do not (at a large delta they run thousands of feet out).
  DrawingExtent alignment;
  for (const std::vector<PlanPoint>& line : d.centreLine)
    for (const PlanPoint& p : line) AddPoint(alignment, p);
  for (const PlanDrawing::OffsetLine& line : d.offsetLines)
    for (const PlanPoint& p : line.points) AddPoint(alignment, p);
  for (const PlanDrawing::Tick& tick : d.ticks) AddPoint(alignment, tick.at);
  for (const PlanDrawing::KeyPoint& key : d.keyPoints)
    if (key.reach == Reach::OnAlignment) AddPoint(alignment, key.at);
  if (alignment.Empty()) alignment.Add(0.0L, 0.0L);
  const long double least = FeetPerPixel(alignment);
  auto fits = [&](const DrawingExtent& with, long double ratio) { return FeetPerPixel(with) <= ratio * least; };

  DrawingExtent extent = alignment;
  bool piInPlace = true, radiusPointsInPlace = true;
  for (const PlanDrawing::KeyPoint& key : d.keyPoints)
    if (key.reach == Reach::MayBeFar) {
      DrawingExtent with = extent;
      AddPoint(with, key.at);
      if (fits(with, piRatio)) extent = with;
      else piInPlace = false;
    }
  DrawingExtent withRadii = extent;
  for (const PlanDrawing::KeyPoint& key : d.keyPoints)
    if (key.reach == Reach::RadiusPoint) AddPoint(withRadii, key.at);
  if (fits(withRadii, radiusRatio)) extent = withRadii;
  else radiusPointsInPlace = false;

  const long double unitsPerInch = PlanUnitsPerInch(FeetPerPixel(extent) * pixelsPerInch, d.units);
  PageTransform t;
  t.pixelsPerUnitX = t.pixelsPerUnitY = pixelsPerInch / unitsPerInch;
  t.centreX = (extent.minX + extent.maxX) / 2;
  t.centreY = (extent.minY + extent.maxY) / 2;
  t.pageX = (planBox.left + planBox.right) / 2;
  t.pageY = (planBox.top + planBox.bottom) / 2;

  // Far points left out of the fit may still land on the page (the scale is
  // rounded up); radius points go all one way.
  const DrawingBox inner{planBox.left + arrowInset, planBox.top + arrowInset, planBox.right - arrowInset,
                         planBox.bottom - arrowInset};
  if (!radiusPointsInPlace) {
    radiusPointsInPlace = true;
    for (const PlanDrawing::KeyPoint& key : d.keyPoints)
      if (key.reach == Reach::RadiusPoint && !Inside(OnPage(t, key.at), inner)) radiusPointsInPlace = false;
  }
  std::vector<const PlanDrawing::KeyPoint*> drawn;
  std::vector<FarArrow> arrows;
  for (const PlanDrawing::KeyPoint& key : d.keyPoints) {
    bool inPlace = true;
    if (key.reach == Reach::MayBeFar) inPlace = piInPlace || Inside(OnPage(t, key.at), inner);
    if (key.reach == Reach::RadiusPoint) inPlace = radiusPointsInPlace;
    if (inPlace) drawn.push_back(&key);
    else arrows.push_back(ArrowToward(t, key));
  }

  // Labels take their rooms in order of need: key points, arrows, offset
  // tags, then full stations and other staked stations where room is left.
  LabelRooms rooms({planBox.left + 4, planBox.top + 4, planBox.right - 4, planBox.bottom - 4});
  rooms.Take(BoxRoom(northArrowRoom));
  for (const std::vector<PlanPoint>& line : d.centreLine) TakeLine(rooms, OnPage(t, line));
  for (const PlanDrawing::KeyPoint* key : drawn) {
    const PagePoint at = OnPage(t, key->at);
    rooms.Take(BoxRoom({at.x - 5, at.y - 5, at.x + 5, at.y + 5}));
  }
  for (const FarArrow& arrow : arrows)
    rooms.Take(BoxRoom({std::min(arrow.tail.x, arrow.tip.x) - 4, std::min(arrow.tail.y, arrow.tip.y) - 4,
                        std::max(arrow.tail.x, arrow.tip.x) + 4, std::max(arrow.tail.y, arrow.tip.y) + 4}));
  std::vector<PlacedLabel> arrowLabels, tagLabels;
  std::vector<std::optional<PlacedLabel>> keyLabels;
  for (const PlanDrawing::KeyPoint* key : drawn) {
    const std::string text = key->station.empty() ? key->name : key->name + " " + key->station;
    std::vector<PlacedLabel> places = AroundPoint(OnPage(t, key->at), key->labelAzimuth, text);
    // A label that gives way stays near its point or is left out: far off
    // on a crowded page, its leader would cross the others.
    if (d.keyLabelsGiveWay) places.resize(std::min(places.size(), nearPlaces));
    keyLabels.push_back(Place(rooms, places, keyFont, true, !d.keyLabelsGiveWay));
  }
  for (const FarArrow& arrow : arrows) {
    const std::string text = arrow.key->station.empty() ? arrow.key->name : arrow.key->name + " " + arrow.key->station;
    // Back from the edge, beside the arrow's tail.
    const long double back = std::atan2(arrow.tail.x - arrow.tip.x, -(arrow.tail.y - arrow.tip.y)) / DegToRad;
    std::vector<PlacedLabel> places = AroundPoint(arrow.tail, back, text);
    for (PlacedLabel& place : places) place.leader = false;
    arrowLabels.push_back(*Place(rooms, places, keyFont, true, true));
  }
  for (const PlanDrawing::OffsetLine& line : d.offsetLines) {
    if (line.points.size() < 2 || line.tag.empty()) continue;
    // Beside the line's end, then along it.
    std::vector<PlacedLabel> places;
    for (long double along : {1.0L, 0.0L, 0.5L, 0.75L, 0.25L, 0.9L, 0.1L}) {
      const std::size_t k = (std::size_t)std::lround(along * (long double)(line.points.size() - 1));
      const std::size_t j = k == 0 ? 1 : k - 1;
      const PagePoint at = OnPage(t, line.points[k]);
      const long double way = AzimuthBetween(line.points[std::min(j, k)], line.points[std::max(j, k)]);
      for (long double turn : {90.0L, -90.0L, 0.0L, 180.0L}) {
        const std::vector<PlacedLabel> around = AroundPoint(at, way + turn, line.tag);
        places.insert(places.end(), around.begin(), around.begin() + 1);
      }
    }
    // Further out only once every spot beside the line is taken.
    const std::vector<PlacedLabel> far = AroundPoint(OnPage(t, line.points.back()), 0.0L, line.tag);
    places.insert(places.end(), far.begin(), far.end());
    tagLabels.push_back(*Place(rooms, places, tagFont, false, true));
  }
  auto inwardOf = [&](const PlanDrawing::Tick& tick) {
    return tick.inside.value_or(d.turn) == Turn::Right ? 90.0L : -90.0L;
  };
  std::vector<std::optional<PlacedLabel>> tickLabels(d.ticks.size());
  for (bool full : {true, false})
    for (std::size_t k = 0; k < d.ticks.size(); ++k) {
      const PlanDrawing::Tick& tick = d.ticks[k];
      if (tick.fullStation != full || tick.label.empty()) continue;
      tickLabels[k] = Place(rooms, TickPlaces(OnPage(t, tick.at), tick.azimuth + inwardOf(tick), tick.label), tickFont, false,
                            false);
    }

  SvgWriter svg = StartDrawingPage(d.title);
  ClipPath(svg, "plan-area", planBox);
  svg.Open("g", {{"id", "plan"},
                 {"clip-path", "url(#plan-area)"},
                 {"data-px-per-foot", NumberText((double)t.pixelsPerUnitX)},
                 {IsMetric(d.units) ? "data-metres-per-inch" : "data-feet-per-inch", NumberText((double)unitsPerInch)},
                 {"data-units", UnitsName(d.units)},
                 {"data-north", NumberText((double)t.centreY)},
                 {"data-east", NumberText((double)t.centreX)},
                 {"data-x", NumberText((double)t.pageX)},
                 {"data-y", NumberText((double)t.pageY)}});
  for (const std::vector<PlanPoint>& line : d.tangents)
    Polylines(svg, OnPage(t, line),
              {{"fill", "none"}, {"stroke", "#777777"}, {"stroke-width", "0.8"}, {"stroke-dasharray", "6 4"}});
  for (const PlanDrawing::OffsetLine& line : d.offsetLines)
    Polylines(svg, OnPage(t, line.points), {{"fill", "none"}, {"stroke", "#3060a0"}, {"stroke-width", "0.7"}});
  for (const std::vector<PlanPoint>& line : d.centreLine)
    Polylines(svg, OnPage(t, line), {{"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.6"}});

  svg.Open("g", {{"id", "stations"}, {"stroke", "black"}, {"stroke-width", "0.8"}, {"font-family", "sans-serif"},
                 {"font-size", SvgNumber(tickFont)}});
  for (std::size_t k = 0; k < d.ticks.size(); ++k) {
    const PlanDrawing::Tick& tick = d.ticks[k];
    const long double in = tick.azimuth + inwardOf(tick), dx = PageDx(in), dy = PageDy(in);
    const PagePoint at = OnPage(t, tick.at);
    const long double out = tick.fullStation ? 4.0L : 2.0L, into = tick.fullStation ? 8.0L : 5.0L;
    svg.Empty("line", {{"class", "tick"}, {"data-station", NumberText(tick.station)}, {"x1", N(at.x - out * dx)},
                       {"y1", N(at.y - out * dy)}, {"x2", N(at.x + into * dx)}, {"y2", N(at.y + into * dy)}});
  }
  svg.Open("g", {{"stroke", "none"}});
  for (const std::optional<PlacedLabel>& label : tickLabels)
    if (label) LabelText(svg, *label);
  svg.Close();
  svg.Close();

  svg.Open("g", {{"id", "offset-tags"}, {"font-family", "sans-serif"}, {"font-size", SvgNumber(tagFont)},
                 {"fill", "#3060a0"}});
  for (const PlacedLabel& label : tagLabels) LabelText(svg, label);
  svg.Close();

  svg.Open("g", {{"id", "key-points"}, {"font-family", "sans-serif"}, {"font-size", SvgNumber(keyFont)},
                 {"font-weight", "bold"}});
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const PlanDrawing::KeyPoint* key = drawn[k];
    KeyPointRing(svg, key->name,
                 {{"data-north", NumberText((double)key->at.north)}, {"data-east", NumberText((double)key->at.east)}},
                 OnPage(t, key->at), "4");
    if (keyLabels[k]) LabelText(svg, *keyLabels[k]);
  }
  svg.Close();

  svg.Open("g", {{"id", "far-points"}, {"font-family", "sans-serif"}, {"font-size", SvgNumber(keyFont)},
                 {"font-weight", "bold"}});
  for (std::size_t k = 0; k < arrows.size(); ++k) {
    const FarArrow& arrow = arrows[k];
    svg.Open("g", {{"class", "far-point"},
                   {"data-point", arrow.key->name},
                   {"data-north", NumberText((double)arrow.key->at.north)},
                   {"data-east", NumberText((double)arrow.key->at.east)}});
    svg.Empty("line", {{"x1", N(arrow.tail.x)}, {"y1", N(arrow.tail.y)}, {"x2", N(arrow.tip.x)},
                       {"y2", N(arrow.tip.y)}, {"stroke", "black"}, {"stroke-width", "1.2"}});
    // The head: a triangle 10 long at the tip.
    const long double ux = (arrow.tip.x - arrow.tail.x) / arrowLength, uy = (arrow.tip.y - arrow.tail.y) / arrowLength;
    const PagePoint base{arrow.tip.x - 10 * ux, arrow.tip.y - 10 * uy};
    svg.Empty("polygon", {{"points", N(arrow.tip.x) + "," + N(arrow.tip.y) + " " + N(base.x - 4 * uy) + "," +
                                         N(base.y + 4 * ux) + " " + N(base.x + 4 * uy) + "," + N(base.y - 4 * ux)},
                          {"fill", "black"}});
    LabelText(svg, arrowLabels[k]);
    svg.Close();
  }
  svg.Close();
  svg.Close();
  NorthArrow(svg);
  TitleBlock(svg, d.title, d.elementColumns);
  ScaleBar(svg, unitsPerInch, d.units);
  return svg.Finish();
}
