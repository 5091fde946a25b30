#include "drawing/drawing_basics.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "stations/step_multiples.h"

bool Overlaps(const DrawingBox& a, const DrawingBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string PageNumber(long double value) { return SvgNumber(value, 2); }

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

bool LabelSpacing::Keep(const PagePoint& at) {
  if (any && std::hypot(at.x - last.x, at.y - last.y) < spacing) return false;
  any = true;
  last = at;
  return true;
}

DrawingBox TextBox(long double x, const char* anchor, long double width, long double top, long double bottom) {
  const std::string a = anchor;
  const long double left = a == "start" ? x : a == "end" ? x - width : x - width / 2;
  return {left, top, left + width, bottom};
}

const char* AnchorToward(long double dx) { return dx > 0.3L ? "start" : dx < -0.3L ? "end" : "middle"; }

std::string TextPlacement(long double x, long double y, long double angle) {
  return "translate(" + PageNumber(x) + " " + PageNumber(y) + ") rotate(" + PageNumber(angle) + ")";
}

long double NiceStep(long double least, std::initializer_list<long double> mantissas) {
  if (!std::isfinite(least) || least <= 0.0L) return 1.0L;
  const long double power = std::pow(10.0L, std::floor(std::log10(least)));
  const long double mantissa = least / power;
  for (long double step : mantissas)
    if (mantissa <= step * (1.0L + 1e-12L)) return step * power;
  return 10.0L * power;
}

long double EngineerScale(long double feetPerInch) {
  return NiceStep(feetPerInch, {1.0L, 2.0L, 3.0L, 4.0L, 5.0L, 6.0L, 8.0L});
}

long double GridStep(long double least) { return NiceStep(least, {1.0L, 2.0L, 5.0L}); }

std::vector<long double> MultiplesBetween(long double low, long double high, long double step, long double mostSteps) {
  const StepMultiples range = MultiplesOfStep(low, high, step);
  const long double count = std::min(range.last - range.first, mostSteps);
  std::vector<long double> multiples;
  for (long double k = 0.0L; k <= count; k += 1.0L) multiples.push_back((range.first + k) * step);
  return multiples;
}

std::vector<double> FullStations(double first, double last) {
  std::vector<double> stations;
  if (!(last >= first)) return stations;
  long double step = 100.0L;
  while (((long double)last - first) / step > 200.0L) step *= 10.0L;
  for (long double station : MultiplesBetween(first, last, step, 201.0L)) stations.push_back((double)station);
  return stations;
}
