/*
 * Supplies the geometry that the plan and chart drawings share: page numbers, extents and
 * transforms, polylines, key-point rings, estimated text rooms, a grid index of taken label rooms,
 * rounded scales and grid steps, and clipping to a box. A label is placed by building TextRoom
 * rectangles with TextRoomAt or BoxRoom, testing each with LabelRooms::Free (upright bounds first,
 * then RoomsOverlap's separating-axis test) and recording the winner with Take, so rooms only
 * accumulate. NiceStep rounds every scale, fed a mantissa series by EngineerScale,
 * PlanUnitsPerInch and GridStep, and ClippedRuns splits polylines through ClipSegment.
 */
#include "drawing/drawing_basics.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "stations/step_multiples.h"

bool Overlaps(const DrawingBox& a, const DrawingBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string PageNumber(long double value) { return SvgNumber(value, 2); }

// An extent starts at the infinities, so the first point sets all four bounds and Empty turns
// false.
void DrawingExtent::Add(long double x, long double y) {
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

long double DrawingExtent::Size() const { return Empty() ? 0.0L : std::max(maxY - minY, maxX - minX); }

void Polyline(SvgWriter& svg, const std::vector<PagePoint>& points, const SvgAttributes& style) {
  if (points.size() < 2) return;
  std::string text;
  for (const PagePoint& p : points) text += (text.empty() ? "" : " ") + PageNumber(p.x) + "," + PageNumber(p.y);
  SvgAttributes attributes = {{"points", text}};
  attributes.insert(attributes.end(), style.begin(), style.end());
  svg.Empty("polyline", attributes);
}

void KeyPointRing(SvgWriter& svg, const std::string& name, const SvgAttributes& data, const PagePoint& at,
                  const char* radius) {
  SvgAttributes attributes = {{"class", "key-point"}, {"data-point", name}};
  attributes.insert(attributes.end(), data.begin(), data.end());
  attributes.insert(attributes.end(), {{"cx", PageNumber(at.x)},
                                       {"cy", PageNumber(at.y)},
                                       {"r", radius},
                                       {"fill", "white"},
                                       {"stroke", "black"},
                                       {"stroke-width", "1.2"}});
  svg.Empty("circle", attributes);
}

long double TextWidth(const std::string& text, long double fontSize, bool bold) {
  // Characters, not bytes: a continuation byte of UTF-8 starts none.
  long double characters = 0.0L;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) characters += 1.0L;
  // Example: "PC" at font size 11 counts 2 characters, so it is 2 × 11 × 0.64 = 14.08 units wide,
  // or 14.96 bold.
  return characters * fontSize * (bold ? 0.68L : 0.64L);
}

TextRoom TextRoomAt(long double x, long double y, const char* anchor, long double angle, long double fontSize,
                    long double width) {
  const std::string a = anchor;
  const long double left = a == "start" ? 0.0L : a == "end" ? -width : -width / 2;
  // From the tallest capital to below the descenders, with a hair to spare.
  const long double top = -0.85L * fontSize - 1.0L, bottom = 0.3L * fontSize + 1.0L;
  const long double c = std::cos(angle * 3.14159265358979323846L / 180.0L);
  const long double s = std::sin(angle * 3.14159265358979323846L / 180.0L);
  const long double u[4] = {left - 1.0L, left + width + 1.0L, left + width + 1.0L, left - 1.0L};
  const long double v[4] = {top, top, bottom, bottom};
  TextRoom room;
  // Corners go round in order (top left, top right, bottom right, bottom left in the unturned
  // frame), each rotated about the anchor; with y down a positive angle turns clockwise on the
  // page. RoomsOverlap relies on this order.
  for (int k = 0; k < 4; ++k) room.corners[k] = {x + u[k] * c - v[k] * s, y + u[k] * s + v[k] * c};
  return room;
}

TextRoom BoxRoom(const DrawingBox& b) {
  return {{{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}}};
}

namespace {

// The rooms' corners projected on the axis: apart when the spans do not meet.
bool ApartAlong(const TextRoom& a, const TextRoom& b, long double ax, long double ay) {
  long double minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
  for (const PagePoint& p : a.corners) {
    minA = std::min(minA, p.x * ax + p.y * ay);
    maxA = std::max(maxA, p.x * ax + p.y * ay);
  }
  for (const PagePoint& p : b.corners) {
    minB = std::min(minB, p.x * ax + p.y * ay);
    maxB = std::max(maxB, p.x * ax + p.y * ay);
  }
  return maxA <= minB || maxB <= minA;
}

}  // namespace

// Separating-axis test: a rectangle has only two edge directions, so corners 0–1 and 1–2 of each
// room give its axes, four in all, each taken as the edge's normal (−dy, dx). Rooms that only
// touch count as apart.
bool RoomsOverlap(const TextRoom& a, const TextRoom& b) {
  // Two rectangles are apart when the sides of one of them separate them.
  for (const TextRoom* r : {&a, &b})
    for (int k = 0; k < 2; ++k) {
      const PagePoint& p = r->corners[k];
      const PagePoint& q = r->corners[k + 1];
      if (ApartAlong(a, b, -(q.y - p.y), q.x - p.x)) return false;
    }
  return true;
}

namespace {
constexpr long double labelCell = 40.0L;
}  // namespace

LabelRooms::LabelRooms(const DrawingBox& bounds) : bounds_(bounds) {
  // At least one column and row even for an empty or inverted box; bounds 1012 wide give
  // ceil(25.3) = 26 columns.
  columns_ = std::max(1, (int)std::ceil((bounds.right - bounds.left) / labelCell));
  rows_ = std::max(1, (int)std::ceil((bounds.bottom - bounds.top) / labelCell));
  cells_.resize((std::size_t)columns_ * (std::size_t)rows_);
}

namespace {
DrawingBox SpanOf(const TextRoom& room) {
  DrawingBox span{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const PagePoint& p : room.corners) {
    span.left = std::min(span.left, p.x), span.right = std::max(span.right, p.x);
    span.top = std::min(span.top, p.y), span.bottom = std::max(span.bottom, p.y);
  }
  return span;
}
}  // namespace

LabelRooms::Cells LabelRooms::CellsOf(const DrawingBox& span) const {
  // Rooms past the bounds are filed in the cells at the edge.
  auto cell = [](long double at, long double from, int count) {
    const long double k = std::floor((at - from) / labelCell);
    // Negative or NaN cell numbers fall to 0 and those at or past the last are held at count − 1,
    // so any span maps to valid cells.
    return !(k > 0.0L) ? 0 : k >= count - 1 ? count - 1 : (int)k;
  };
  return {cell(span.left, bounds_.left, columns_), cell(span.right, bounds_.left, columns_),
          cell(span.top, bounds_.top, rows_), cell(span.bottom, bounds_.top, rows_)};
}

void LabelRooms::Take(const TextRoom& room) {
  // The cells store this index into taken_ and spans_; the three lists only grow, and no taken
  // room is released.
  const int k = (int)taken_.size();
  taken_.push_back(room);
  spans_.push_back(SpanOf(room));
  const Cells c = CellsOf(spans_.back());
  for (int row = c.top; row <= c.bottom; ++row)
    for (int column = c.first; column <= c.last; ++column) cells_[(std::size_t)(row * columns_ + column)].push_back(k);
}

bool LabelRooms::Free(const TextRoom& room) const {
  // A room with any corner outside the bounds (edges included) is never free, which keeps every
  // label on the drawing.
  for (const PagePoint& p : room.corners)
    if (!(p.x >= bounds_.left && p.x <= bounds_.right && p.y >= bounds_.top && p.y <= bounds_.bottom)) return false;
  const DrawingBox span = SpanOf(room);
  const Cells c = CellsOf(span);
  // Only rooms filed in the cells this span covers are tested. A room filed in several cells may
  // be tested more than once, which changes nothing, and the cheap upright test screens before the
  // exact turned one.
  for (int row = c.top; row <= c.bottom; ++row)
    for (int column = c.first; column <= c.last; ++column)
      for (int k : cells_[(std::size_t)(row * columns_ + column)])
        if (Overlaps(spans_[(std::size_t)k], span) && RoomsOverlap(taken_[(std::size_t)k], room)) return false;
  return true;
}

int LabelRooms::TakeFirstFree(const std::vector<TextRoom>& rooms) {
  for (std::size_t k = 0; k < rooms.size(); ++k)
    if (Free(rooms[k])) {
      Take(rooms[k]);
      return (int)k;
    }
  return -1;
}

const char* AnchorToward(long double dx) { return dx > 0.3L ? "start" : dx < -0.3L ? "end" : "middle"; }

std::string TextPlacement(long double x, long double y, long double angle) {
  return "translate(" + PageNumber(x) + " " + PageNumber(y) + ") rotate(" + PageNumber(angle) + ")";
}

long double NiceStep(long double least, std::initializer_list<long double> mantissas) {
  if (!std::isfinite(least) || least <= 0.0L) return 1.0L;
  // power is the decade of least, so mantissa falls in [1, 10). The first listed mantissa at or
  // above it wins, so the series are given ascending, and past the last the next decade is
  // returned. With {1, 2, 3, 4, 5, 6}, 37 gives mantissa 3.7 and so 40, while 65 gives 6.5 and so
  // 100. The slack keeps an exact 40 from rounding up.
  const long double power = std::pow(10.0L, std::floor(std::log10(least)));
  const long double mantissa = least / power;
  for (long double step : mantissas)
    if (mantissa <= step * (1.0L + 1e-12L)) return step * power;
  return 10.0L * power;
}

long double EngineerScale(long double feetPerInch) {
  return NiceStep(feetPerInch, {1.0L, 2.0L, 3.0L, 4.0L, 5.0L, 6.0L});
}

long double PlanUnitsPerInch(long double unitsPerInch, Units units) {
  if (!IsMetric(units)) return EngineerScale(unitsPerInch);
  // Metric scales are chosen as ratios: 12 m per inch is 12 / 0.0254 ≈ 472.4, rounded up to 500,
  // giving 500 × 0.0254 = 12.7 m per inch, 1:500.
  return NiceStep(unitsPerInch / metresPerInch, {1.0L, 2.0L, 2.5L, 5.0L}) * metresPerInch;
}

namespace {

long double ExaggeratedIn(long double horizontal, long double least, long double mostExaggeration,
                          std::initializer_list<long double> mantissas) {
  long double best = horizontal;
  if (!std::isfinite(horizontal) || horizontal <= 0.0L) return best;
  // Every scale of the series from the horizontal one down to a hundredth of it.
  const long double top = std::floor(std::log10(horizontal));
  for (long double power = top; power >= top - 3.0L; power -= 1.0L)
    for (long double mantissa : mantissas) {
      const long double scale = mantissa * std::pow(10.0L, power);
      const long double ratio = horizontal / scale;
      // Example in feet with horizontal 40, least 3, at most 20 times: 60 and 50 exceed 40; 30, 6
      // and 3 give ratios that are not whole; 40, 20, 10, 5 and 4 pass; 2 is under 3; 1
      // exaggerates 40 times. The smallest kept is 4, a 10:1 exaggeration. With none kept, the
      // horizontal scale itself comes back.
      if (scale > horizontal * (1.0L + 1e-12L) || ratio > mostExaggeration * (1.0L + 1e-12L)) continue;
      if (std::fabs(ratio - std::round(ratio)) > 1e-9L * ratio) continue;
      if (scale < least * (1.0L - 1e-12L)) continue;
      best = std::min(best, scale);
    }
  return best;
}

}  // namespace

long double ExaggeratedScale(long double horizontal, long double least, long double mostExaggeration, Units units) {
  if (!IsMetric(units)) return ExaggeratedIn(horizontal, least, mostExaggeration, {6.0L, 5.0L, 4.0L, 3.0L, 2.0L, 1.0L});
  // Ratios compared as ratios: 1:500 over 1:50 is 10:1 exactly.
  const long double ratio = std::round(horizontal / metresPerInch);
  // least is turned into ratio units too, so the search runs on N of 1:N and is turned back to
  // metres per inch at the end.
  return ExaggeratedIn(ratio, least / metresPerInch, mostExaggeration, {5.0L, 2.5L, 2.0L, 1.0L}) * metresPerInch;
}

bool ClipSegment(PagePoint& a, PagePoint& b, const DrawingBox& box) {
  // Liang-Barsky: the stretch of a + t (b - a), 0 <= t <= 1, inside each side.
  const long double dx = b.x - a.x, dy = b.y - a.y;
  long double t0 = 0.0L, t1 = 1.0L;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int k = 0; k < 4; ++k) {
    // A zero p means the segment runs parallel to that side: wholly outside it (q negative)
    // rejects it, otherwise that side sets no bound.
    if (p[k] == 0.0L) {
      if (q[k] < 0.0L) return false;
      continue;
    }
    const long double r = q[k] / p[k];
    // Entering sides (p negative) raise t0 and leaving sides lower t1; once t0 passes t1 nothing
    // is inside, and a and b are left unchanged.
    if (p[k] < 0.0L) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  const PagePoint from = a;
  a = {from.x + t0 * dx, from.y + t0 * dy};
  b = {from.x + t1 * dx, from.y + t1 * dy};
  return true;
}

std::vector<std::vector<PagePoint>> ClippedRuns(const std::vector<PagePoint>& points, const DrawingBox& box) {
  std::vector<std::vector<PagePoint>> runs;
  std::vector<PagePoint> run;
  for (std::size_t k = 1; k < points.size(); ++k) {
    PagePoint a = points[k - 1], b = points[k];
    if (!ClipSegment(a, b, box)) {
      if (!run.empty()) runs.push_back(std::move(run)), run.clear();
      continue;
    }
    if (run.empty()) run.push_back(a);
    else if (run.back().x != a.x || run.back().y != a.y) {
      runs.push_back(std::move(run));
      run = {a};
    }
    run.push_back(b);
    // A segment cut at its far end leaves the box there.
    if (b.x != points[k].x || b.y != points[k].y) runs.push_back(std::move(run)), run.clear();
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

// Example: 0.37 has mantissa 3.7 in the decade 0.1, so the step is 0.5; 120 gives 200.
long double GridStep(long double least) { return NiceStep(least, {1.0L, 2.0L, 5.0L}); }

std::vector<long double> MultiplesBetween(long double low, long double high, long double step, long double mostSteps) {
  const StepMultiples range = MultiplesOfStep(low, high, step);
  // first and last are counted in steps; capping the count keeps the list to mostSteps + 1 values,
  // and last below first gives none.
  const long double count = std::min(range.last - range.first, mostSteps);
  std::vector<long double> multiples;
  for (long double k = 0.0L; k <= count; k += 1.0L) multiples.push_back((range.first + k) * step);
  return multiples;
}

std::vector<double> FullStations(double first, double last, Units units) {
  std::vector<double> stations;
  if (!(last >= first)) return stations;
  long double step = DefaultHorizontalIncrement(units);
  while (((long double)last - first) / step > 200.0L) step *= 10.0L;
  for (long double station : MultiplesBetween(first, last, step, 201.0L)) stations.push_back((double)station);
  return stations;
}
