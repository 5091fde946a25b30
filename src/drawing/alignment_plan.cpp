#include "drawing/alignment_plan.h"

#include <algorithm>
#include <cmath>

#include "alignment/stake_list.h"
#include "drawing/drawing_page.h"
#include "numbers/angles.h"
#include "numbers/number_text.h"
#include "numbers/real_format.h"
#include "plan/plan_points.h"

namespace {

// At most about so many ticks, every fifth one long; so many curves listed in
// the title block; past so many key points only the ends and PIs marked.
constexpr long double mostTicks = 100.0L;
constexpr long double stepsBetweenLong = 5.0L;
constexpr std::size_t listedCurves = 5;
constexpr std::size_t mostKeyPoints = 300;

long double Same(const Alignment& a) { return 1e-9L * std::fmax(1.0L, a.length); }

std::string StationAtDistance(const Alignment& a, long double distance, Units units) {
  return StationRefText(a.stationing, StationAt(a.stationing, distance), units);
}

// An element as a polyline, each piece turning at most half a degree.
std::vector<PlanPoint> ElementLine(const Element& e, long double offset) {
  const long double turning = 0.5L * (std::fabs(e.startCurvature) + std::fabs(e.endCurvature)) * e.length;
  const int pieces = e.kind == ElementKind::Line ? 1 : std::clamp((int)std::ceil(turning * RadToDeg / 0.5L), 8, 2000);
  std::vector<PlanPoint> points;
  for (int k = 0; k <= pieces; ++k) points.push_back(ElementPoint(e, e.length * k / pieces, offset));
  return points;
}

// The elements one after another as few polylines as they allow: a new one
// wherever an element does not start where the last one ended.
std::vector<std::vector<PlanPoint>> Chained(const Alignment& a, long double offset) {
  std::vector<std::vector<PlanPoint>> lines;
  for (const Element& e : a.elements) {
    const std::vector<PlanPoint> piece = ElementLine(e, offset);
    if (!lines.empty() && DistanceBetween(lines.back().back(), piece.front()) <= 1e-6L * std::fmax(1.0L, a.length))
      lines.back().insert(lines.back().end(), piece.begin() + 1, piece.end());
    else
      lines.push_back(piece);
  }
  return lines;
}

// The way the alignment turns at a distance: its element's, or on a tangent
// the element's before it; right where neither turns.
Turn TurnAt(const Alignment& a, long double distance) {
  const int k = ElementAtDistance(a, distance);
  for (int i : {k, k - 1, k + 1}) {
    if (i < 0 || i >= (int)a.elements.size()) continue;
    const long double sum = a.elements[i].startCurvature + a.elements[i].endCurvature;
    if (sum != 0.0L) return sum > 0.0L ? Turn::Right : Turn::Left;
  }
  return Turn::Right;
}

// A key point's label looks away from the inside of the turn; the ends' look
// away from the alignment along it.
long double LabelAzimuth(const Alignment& a, const KeyPoint& key, bool first, bool last) {
  const AlignmentPoint at = AtDistance(a, key.distance);
  if (first) return at.azimuth + 180.0L;
  if (last) return at.azimuth;
  return at.azimuth - (long double)(int)TurnAt(a, key.distance) * 90.0L;
}

// A curve's PI is labelled away from its curve, outward from its middle.
long double PiLabelAzimuth(const Alignment& a, const PiCurve& c) {
  const AlignmentPoint middle = AtDistance(a, 0.5L * (c.beginDistance + c.endDistance));
  if (DistanceBetween(middle.point, c.pi) > Same(a)) return AzimuthBetween(middle.point, c.pi);
  return middle.azimuth - (long double)(int)c.turn * 90.0L;
}

// Key points on the centre line, those at one place named together
// ("ST/TS"), then each curve's PI where it stands off the line; true when
// there were too many and only the ends and PIs are kept. Their labels
// give way rather than overprint: a long alignment at a small scale has more
// key points than the page has room for.
bool AddKeyPoints(PlanDrawing& d, const Alignment& a, Units units) {
  using Reach = PlanDrawing::Reach;
  const std::vector<KeyPoint> keys = KeyPoints(a, false);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const KeyPoint& key = keys[i];
    const std::string name = key.name == "PI" ? "PI " + key.piName : key.name;
    if (i > 0 && std::fabs(key.distance - keys[i - 1].distance) <= Same(a)) {
      d.keyPoints.back().name += "/" + name;
      continue;
    }
    d.keyPoints.push_back({name, StationAtDistance(a, key.distance, units), key.point,
                           LabelAzimuth(a, key, i == 0, i + 1 == keys.size()), Reach::OnAlignment});
  }
  // A PI and its curve are laid down together, one of each per PI.
  const bool paired = a.piPoints.size() == a.curves.size();
  for (std::size_t i = 0; i < a.piPoints.size(); ++i) {
    const KeyPoint& pi = a.piPoints[i];
    if (pi.onCentreLine) continue;
    const long double azimuth = paired ? PiLabelAzimuth(a, a.curves[i]) : 0.0L;
    d.keyPoints.push_back({"PI " + pi.piName, StationAtDistance(a, pi.distance, units), pi.point, azimuth,
                           Reach::MayBeFar});
  }
  // More than a page can mark: the ends and the PIs alone.
  if (d.keyPoints.size() <= mostKeyPoints) return false;
  std::erase_if(d.keyPoints, [](const PlanDrawing::KeyPoint& k) {
    return k.name != "POB" && k.name != "POE" && k.name.find("PI ") == std::string::npos;
  });
  return true;
}

// Each curve's tangents: from its TS (PC) to the PI and on to its ST (PT).
void AddTangents(PlanDrawing& d, const Alignment& a) {
  for (const PiCurve& c : a.curves) {
    if (!c.curve) continue;
    const PlanPoint begin = AtDistance(a, c.beginDistance).point, end = AtDistance(a, c.endDistance).point;
    d.tangents.push_back({begin, c.pi, end});
  }
}

// The increment, or a round multiple of it where its multiples would crowd.
long double TickStep(const Alignment& a, double increment) {
  const long double count = a.length / increment;
  return count > mostTicks ? increment * NiceStep(count / mostTicks, {1.0L, 2.0L, 5.0L}) : increment;
}
// A tick at each multiple of the step. One at a key point has no label: the
// key point's says it.
Built<std::vector<PlanDrawing::Tick>> Ticks(const Alignment& a, long double step, Units units) {
  using R = Built<std::vector<PlanDrawing::Tick>>;
  StakeRequest request;
  request.increment = (double)step;
  const Built<std::vector<StakeRow>> rows = StakeList(a, request);
  if (!rows.ok()) return R::Refused(rows.refusal);
  std::vector<PlanDrawing::Tick> ticks;
  for (const StakeRow& row : *rows) {
    const long double multiples = row.station.station / step;
    if (std::fabs(multiples - std::round(multiples)) > 1e-9L * std::fmax(1.0L, std::fabs(multiples))) continue;
    PlanDrawing::Tick tick;
    tick.at = row.point;
    tick.azimuth = row.azimuth;
    tick.station = row.station.station;
    tick.fullStation = std::fmod(std::fabs(std::round(multiples)), stepsBetweenLong) == 0.0L;
    if (row.label.empty()) tick.label = TickLabel(row.station.station, units);
    tick.inside = TurnAt(a, row.distance);
    ticks.push_back(tick);
  }
  return R::Of(std::move(ticks));
}

int Decimals(Units units) { return IsMetric(units) ? 3 : 4; }

std::string Length(long double value, Units units) {
  return FormatReal((double)value, 1, Decimals(units)) + " " + UnitsShortName(units);
}

std::string PointLine(const std::string& name, const PlanPoint& p, Units units) {
  return name + "  N " + FormatReal((double)p.north, 1, Decimals(units)) + "  E " +
         FormatReal((double)p.east, 1, Decimals(units));
}

std::string CurveLine(const PiCurve& c, Units units) {
  std::string line = "PI " + c.name + "  \u0394 " + DrawingAngle(c.delta) + (c.turn == Turn::Right ? " right" : " left") +
                     "  R " + Length(c.radius, units);
  if (c.in.length > 0.0L || c.out.length > 0.0L)
    line += "  Ls " + FormatReal((double)c.in.length, 1, Decimals(units)) + " / " +
            FormatReal((double)c.out.length, 1, Decimals(units));
  return line;
}

void AddTitleBlock(PlanDrawing& d, const Alignment& a, const AlignmentPlanInput& input, long double tickStep,
                   bool onlyPis) {
  const Units units = input.units;
  const KeyPoint &first = a.keyPoints.front(), &last = a.keyPoints.back();
  std::vector<std::string> ends = {
      PointLine("POB " + StationAtDistance(a, 0.0L, units), first.point, units),
      PointLine("POE " + StationAtDistance(a, a.length, units), last.point, units),
      "Length " + Length(a.length, units) + ", " + std::to_string(a.elements.size()) + " elements",
      "Stations ticked every " + NumberText((double)tickStep) + " " + UnitsShortName(units)};
  std::vector<std::string> offsets;
  for (double o : input.offsets)
    if (o > 0.0 && std::isfinite(o)) offsets.push_back(NumberText(o));
  if (!offsets.empty()) {
    std::string line = "Offset lines ";
    for (std::size_t i = 0; i < offsets.size(); ++i) line += (i ? ", " : "") + offsets[i];
    ends.push_back(line + " " + UnitsShortName(units) + " left and right");
  }
  if (onlyPis)
    ends.push_back("Marked: the ends and PIs only, of " + std::to_string(KeyPoints(a, true).size()) + " key points");
  d.elementColumns.push_back(ends);
  std::vector<std::string> curves;
  int count = 0;
  for (const PiCurve& c : a.curves) {
    if (!c.curve) continue;
    if (++count <= (int)listedCurves) curves.push_back(CurveLine(c, units));
  }
  if (count > (int)listedCurves) curves.push_back("and " + std::to_string(count - (int)listedCurves) + " more curves");
  if (!curves.empty()) d.elementColumns.push_back(curves);
}

}  // namespace

PlanDrawing AlignmentPlanDrawing(const AlignmentPlanInput& input) {
  PlanDrawing d;
  d.title = input.title.empty() ? "Alignment" : input.title;
  d.units = input.units;
  const Alignment* a = input.alignment;
  if (a == nullptr || a->elements.empty() || a->keyPoints.empty()) return d;

  d.centreLine = Chained(*a, 0.0L);
  for (double o : input.offsets) {
    if (!(o > 0.0) || !std::isfinite(o)) continue;
    // Broken where the alignment kinks (an angle point), tagged once.
    for (double side : {-o, o}) {
      std::string tag = OffsetTag(side);
      for (std::vector<PlanPoint>& line : Chained(*a, side)) {
        d.offsetLines.push_back({std::move(line), tag});
        tag.clear();
      }
    }
  }
  AddTangents(d, *a);
  const bool onlyPis = AddKeyPoints(d, *a, input.units);
  d.keyLabelsGiveWay = true;

  const double increment =
      input.increment > 0.0 && std::isfinite(input.increment) ? input.increment : DefaultHorizontalIncrement(input.units);
  const long double step = TickStep(*a, increment);
  const Built<std::vector<PlanDrawing::Tick>> ticks = Ticks(*a, step, input.units);
  if (ticks.ok()) d.ticks = *ticks;
  AddTitleBlock(d, *a, input, step, onlyPis);
  return d;
}

std::string AlignmentPlanSvg(const AlignmentPlanInput& input) { return PlanSvg(AlignmentPlanDrawing(input)); }
