#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawing/svg_writer.h"
#include "numbers/units.h"

// What the plan and the charts are drawn with: the extent of what is drawn,
// the transform from its units to the page, polylines, key points, labels
// that keep clear of each other, and the steps scales and grids take.

// A point on the page in hundredths of an inch, y down.
struct PagePoint {
  long double x = 0.0L, y = 0.0L;
};

// A box on the page.
struct DrawingBox {
  long double left, top, right, bottom;
};
bool Overlaps(const DrawingBox& a, const DrawingBox& b);

// A position or length on the page: two places of a hundredth of an inch.
std::string PageNumber(long double value);

// The extent of what is drawn, in its own units: x to the right (east, the
// stations), y up (north, the values).
struct DrawingExtent {
  long double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  void Add(long double x, long double y);
  bool Empty() const { return !(minX <= maxX); }
  // The larger of the width and the height; 0 when empty.
  long double Size() const;
};

// The drawing's units to the page: (centreX, centreY) lands on (pageX,
// pageY), y up at its own scale.
struct PageTransform {
  long double pixelsPerUnitX = 1.0L, pixelsPerUnitY = 1.0L;
  long double centreX = 0.0L, centreY = 0.0L;
  long double pageX = 0.0L, pageY = 0.0L;
  long double X(long double x) const { return pageX + (x - centreX) * pixelsPerUnitX; }
  long double Y(long double y) const { return pageY - (y - centreY) * pixelsPerUnitY; }
  PagePoint At(long double x, long double y) const { return {X(x), Y(y)}; }
  // The drawing's x and y at a place on the page.
  long double XAt(long double pageAcross) const { return centreX + (pageAcross - pageX) / pixelsPerUnitX; }
  long double YAt(long double pageDown) const { return centreY - (pageDown - pageY) / pixelsPerUnitY; }
};

// A polyline through the points, the style after them; nothing for fewer
// than two points.
void Polyline(SvgWriter& svg, const std::vector<PagePoint>& points, const SvgAttributes& style);

// A key point's ring, carrying its name and data (its coordinates, station or
// value) for a reader to check where it is drawn.
void KeyPointRing(SvgWriter& svg, const std::string& name, const SvgAttributes& data, const PagePoint& at,
                  const char* radius);

// Text on the page as the drawings measure it: the room a line of text takes
// (an estimate from its font size and number of characters, rather wider than
// a sans-serif font sets it), turned with the text.
long double TextWidth(const std::string& text, long double fontSize, bool bold = false);
struct TextRoom {
  PagePoint corners[4];
};
// The room of a line of text anchored at x, y (its baseline) as SVG anchors
// it ("start", "middle", "end"), turned clockwise by angle degrees about x, y.
TextRoom TextRoomAt(long double x, long double y, const char* anchor, long double angle, long double fontSize,
                    long double width);
// Rooms that share any area (each may be turned).
bool RoomsOverlap(const TextRoom& a, const TextRoom& b);
// The room of a box on the page, unturned.
TextRoom BoxRoom(const DrawingBox& box);

// The rooms labels have taken on a drawing, within its bounds. Each label is
// set at the first of its candidate places that is free; a label that may be
// left out (a station's) is left out when none is, one that may not (a key
// point's) takes the last candidate, so the candidates of such labels reach
// far enough to find one.
class LabelRooms {
 public:
  explicit LabelRooms(const DrawingBox& bounds);
  bool Free(const TextRoom& room) const;
  void Take(const TextRoom& room);
  // The first free of the rooms, taken; -1 when none is free.
  int TakeFirstFree(const std::vector<TextRoom>& rooms);

 private:
  // The taken rooms are filed by the cells of a grid over the bounds that
  // they reach, so that a crowded page (thousands of key points on a long
  // alignment) is searched near each label, not through every room.
  struct Cells {
    int first, last, top, bottom;
  };
  Cells CellsOf(const DrawingBox& span) const;
  DrawingBox bounds_;
  int columns_ = 1, rows_ = 1;
  std::vector<TextRoom> taken_;
  std::vector<DrawingBox> spans_;  // each taken room's upright bounds, a quick first test
  std::vector<std::vector<int>> cells_;
};

// The anchor of a label set off from its point toward dx (right positive):
// its start when it leans right, its end when it leans left.
const char* AnchorToward(long double dx);
// The transform of text set at x, y and turned clockwise by angle degrees.
std::string TextPlacement(long double x, long double y, long double angle);

// The smallest of the mantissas times a power of ten at or above least; 1 for
// anything but a positive number.
long double NiceStep(long double least, std::initializer_list<long double> mantissas);
// The feet an inch of paper stands for: the smallest engineer's scale at or
// above feetPerInch (10, 20, 30, 40, 50 or 60 times a power of ten, the
// divisions of an engineer's scale).
long double EngineerScale(long double feetPerInch);
// The units an inch of paper stands for on a plan: an engineer's scale in
// feet (US survey feet alike), in metres the smallest ratio 1:N at or above
// metresPerInch, N being 1, 2, 2.5 or 5 times a power of ten.
long double PlanUnitsPerInch(long double unitsPerInch, Units units);
inline constexpr long double metresPerInch = 0.0254L;
// The smallest of 1, 2 or 5 times a power of ten at or above least.
long double GridStep(long double least);
// The vertical scale of a profile at horizontal units per inch: the smallest
// scale of the unit's series at or above least that exaggerates by a whole
// ratio (at most mostExaggeration), so that the exaggeration is stated as N:1.
long double ExaggeratedScale(long double horizontal, long double least, long double mostExaggeration,
                             Units units = Units::Feet);

// A segment of a line kept within box (page units), or none when it lies
// outside: far points stay off the page without huge coordinates.
bool ClipSegment(PagePoint& a, PagePoint& b, const DrawingBox& box);
// A polyline cut to the box: the runs of it inside.
std::vector<std::vector<PagePoint>> ClippedRuns(const std::vector<PagePoint>& points, const DrawingBox& box);

// The multiples of step from low to high, at most mostSteps + 1 of them.
// Counted from the first, not summed: far from zero a step can vanish beside
// the value.
std::vector<long double> MultiplesBetween(long double low, long double high, long double step, long double mostSteps);

// The full stations (multiples of the unit's default increment: 100 ft,
// 20 m) from first to last, every one or, on a long alignment, every 10th,
// 100th... so that at most 200 are ticked.
std::vector<double> FullStations(double first, double last, Units units = Units::Feet);
