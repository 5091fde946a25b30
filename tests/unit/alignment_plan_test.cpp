#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "drawing/alignment_plan.h"
#include "numbers/station_notation.h"
#include "support/alignment_samples.h"
#include "support/svg_reader.h"
#include "support/svg_text_boxes.h"

// The plan of a whole alignment: every key point marked where it lies and
// labelled with its station, the centre line through every element, the
// tangents through each PI, ticks at the increment's multiples, no label over
// another, in feet and in metres.

namespace {

constexpr long double Rad = 0.0174532925199432958L;

PlanPoint Ahead(const PlanPoint& from, long double azimuthDegrees, long double distance) {
  return {from.north + distance * std::cos(azimuthDegrees * Rad), from.east + distance * std::sin(azimuthDegrees * Rad)};
}

// PIs from a start, each leg's azimuth and length and each PI's curve.
struct Leg {
  long double azimuth, length, radius, in, out;
};
std::vector<PiRow> Walk(const PlanPoint& start, const std::vector<Leg>& legs) {
  std::vector<PiRow> pis = {{"1", start.north, start.east, 0, 0, 0}};
  PlanPoint at = start;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    at = Ahead(at, legs[i].azimuth, legs[i].length);
    const bool end = i + 1 == legs.size();
    pis.push_back({std::to_string(i + 2), at.north, at.east, end ? 0 : legs[i].radius,
                   end ? 0 : legs[i].in, end ? 0 : legs[i].out});
  }
  return pis;
}

struct PlanCase {
  const char* what;
  std::vector<PiRow> pis;
  Units units;
  std::vector<double> offsets;
  double increment;
  std::vector<StationEquation> equations;
};

std::vector<PlanCase> Cases() {
  const PlanPoint start{500123.456L, 2000456.789L};
  // The radius, in and out of each leg are those of the PI that ends it.
  return {
      {"simple curves",
       Walk(start, {{80, 1800, 1200, 0, 0}, {110, 1500, 800, 0, 0}, {60, 1600, 1500, 0, 0}, {75, 1400, 0, 0, 0}}),
       Units::Feet, {}, 100, {}},
      {"spirals, unequal and one-sided",
       Walk(start, {{90, 2000, 900, 250, 150}, {130, 1800, 700, 0, 200}, {70, 2200, 1000, 180, 0}, {95, 1500, 0, 0, 0}}),
       Units::Feet, {40}, 100, {}},
      {"an angle point between curves",
       Walk(start, {{45, 1500, 1000, 150, 150}, {70, 1200, 0, 0, 0}, {60, 1400, 600, 0, 0}, {20, 1200, 0, 0, 0}}),
       Units::Feet, {25}, 50, {}},
      {"random spirals", SamplePis(7, 6), Units::Feet, {}, 100, {}},
      {"a station equation", SamplePis(11, 4), Units::Feet, {}, 100, {{5000.0, 4000.0}}},
      {"metres",
       Walk({150000.0L, 600000.0L},
            {{80, 600, 400, 60, 60}, {120, 500, 250, 0, 0}, {70, 550, 300, 40, 70}, {90, 400, 0, 0, 0}}),
       Units::Metres, {3.5}, 20, {}},
  };
}

// How far a page point lies from a polyline.
double FromPolyline(const std::vector<std::pair<double, double>>& line, double x, double y) {
  double best = INFINITY;
  for (std::size_t k = 1; k < line.size(); ++k) {
    const auto [ax, ay] = line[k - 1];
    const auto [bx, by] = line[k];
    const double dx = bx - ax, dy = by - ay, squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / squared, 0.0, 1.0) : 0.0;
    best = std::fmin(best, std::hypot(ax + t * dx - x, ay + t * dy - y));
  }
  return best;
}

bool Has(const SvgElement& e, const std::string& attribute, const std::string& value) {
  return e.attributes.count(attribute) && e.attributes.at(attribute) == value;
}

std::string StationText(const Alignment& a, long double distance, Units units) {
  return FormatStation(StationAt(a.stationing, distance).station, units);
}

TEST(AlignmentPlan, EveryKeyPointMarkedAndLabelledAndNoLabelOverAnother) {
  for (const PlanCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const Built<Alignment> built = BuildFromPis(c.pis, 1000.0, c.equations);
    ASSERT_TRUE(built.ok()) << built.refusal;
    const Alignment& a = *built;
    const std::string svg = AlignmentPlanSvg({&a, c.increment, c.offsets, c.units, c.what});
    ExpectSelfContainedAndFinite(svg);
    ExpectNoTextOverlaps(svg);
    const std::vector<SvgElement> elements = ParseSvg(svg);
    const PlanScale scale = PlanScaleOf(elements);
    std::vector<std::string> texts;
    for (const SvgElement& e : elements)
      if (e.name == "text") texts.push_back(e.text);

    // Each key point, the PIs among them, ringed where it lies, its name and
    // station in one label.
    for (const KeyPoint& key : KeyPoints(a, true)) {
      const std::string name = key.name == "PI" ? "PI " + key.piName : key.name;
      const std::string station = StationText(a, key.distance, c.units);
      const double x = scale.X((double)key.point.east), y = scale.Y((double)key.point.north);
      bool ringed = false;
      for (const SvgElement& e : elements)
        if (e.name == "circle" && e.attributes.count("data-point") &&
            e.attributes.at("data-point").find(name) != std::string::npos &&
            std::hypot(SvgAttribute(e, "cx") - x, SvgAttribute(e, "cy") - y) < 0.01)
          ringed = true;
      EXPECT_TRUE(ringed) << name << " " << station;
      bool labelled = false;
      for (const std::string& text : texts)
        if (text.find(name) != std::string::npos && text.find(" " + station) != std::string::npos) labelled = true;
      EXPECT_TRUE(labelled) << name << " " << station;
    }

    // The centre line passes through every element's middle (spirals drawn
    // fine enough to look smooth); the dashed tangents through every PI of
    // a curve.
    std::vector<std::vector<std::pair<double, double>>> centre, tangents;
    for (const SvgElement& e : elements) {
      if (e.name != "polyline") continue;
      if (Has(e, "stroke", "black")) centre.push_back(SvgPolylinePoints(e));
      if (e.attributes.count("stroke-dasharray")) tangents.push_back(SvgPolylinePoints(e));
    }
    auto near = [](const std::vector<std::vector<std::pair<double, double>>>& lines, double x, double y) {
      double best = INFINITY;
      for (const auto& line : lines) best = std::fmin(best, FromPolyline(line, x, y));
      return best;
    };
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
      const PlanPoint middle = ElementPoint(a.elements[i], a.elements[i].length / 2);
      EXPECT_LT(near(centre, scale.X((double)middle.east), scale.Y((double)middle.north)), 0.05) << "element " << i;
    }
    for (const PiCurve& curve : a.curves) {
      if (!curve.curve) continue;
      EXPECT_LT(near(tangents, scale.X((double)curve.pi.east), scale.Y((double)curve.pi.north)), 0.01) << curve.name;
    }

    // Ticks at multiples of the increment, each on the centre line at its
    // station.
    int ticks = 0;
    for (const SvgElement& e : elements) {
      if (!Has(e, "class", "tick")) continue;
      ++ticks;
      const double station = SvgAttribute(e, "data-station");
      EXPECT_NEAR(std::remainder(station, c.increment), 0.0, 1e-6) << station;
      if (!c.equations.empty()) continue;
      const AlignmentPoint at = AtDistance(a, station - 1000.0);
      const std::vector<std::pair<double, double>> tick = {{SvgAttribute(e, "x1"), SvgAttribute(e, "y1")},
                                                           {SvgAttribute(e, "x2"), SvgAttribute(e, "y2")}};
      EXPECT_LT(FromPolyline(tick, scale.X((double)at.point.east), scale.Y((double)at.point.north)), 0.02) << station;
    }
    EXPECT_GT(ticks, 5);

    // Lengths and the scale in the unit, and nothing in the other.
    const std::string all = SvgTexts(elements);
    const std::string unit = c.units == Units::Metres ? " m" : " ft";
    EXPECT_NE(all.find(unit + "\n"), std::string::npos);
    EXPECT_EQ(all.find(c.units == Units::Metres ? " ft" : " m\n"), std::string::npos);
    EXPECT_NE(all.find(c.units == Units::Metres ? "Scale 1:" : "Scale 1\" = "), std::string::npos);
    if (!c.offsets.empty()) {
      EXPECT_NE(all.find("-" + std::to_string((int)c.offsets[0])), std::string::npos);
      EXPECT_NE(all.find("+" + std::to_string((int)c.offsets[0])), std::string::npos);
    }
  }
}

// On a long alignment the ticks thin to a round multiple of the increment
// rather than crowd; an alignment built from elements, with no PIs, is
// drawn with its joints.
TEST(AlignmentPlan, LongAlignmentsThinTheirTicksAndElementsDrawTheirJoints) {
  const Built<Alignment> built = BuildFromPis(SamplePis(3, 14), 0.0);
  ASSERT_TRUE(built.ok()) << built.refusal;
  const std::vector<SvgElement> long_ = ParseSvg(AlignmentPlanSvg({&*built, 100.0, {}, Units::Feet, ""}));
  int ticks = 0;
  for (const SvgElement& e : long_)
    if (Has(e, "class", "tick")) {
      ++ticks;
      EXPECT_NEAR(std::remainder(SvgAttribute(e, "data-station"), 500.0), 0.0, 1e-6);
    }
  EXPECT_GT(ticks, 40);
  EXPECT_LE(ticks, 110);

  const Built<Alignment> elements = BuildFromElements(built->elements, 0.0);
  ASSERT_TRUE(elements.ok()) << elements.refusal;
  const std::string svg = AlignmentPlanSvg({&*elements, 0.0, {}, Units::Feet, "From elements"});
  ExpectNoTextOverlaps(svg);
  const std::string texts = SvgTexts(ParseSvg(svg));
  for (const KeyPoint& key : elements->keyPoints)
    EXPECT_NE(texts.find(FormatStation((double)key.distance)), std::string::npos) << key.name;

  // More key points than a page can mark: the ends and the PIs, and still no
  // label over another.
  const Built<Alignment> crowded = BuildFromPis(SamplePis(5, 400), 0.0);
  ASSERT_TRUE(crowded.ok()) << crowded.refusal;
  const std::string crowdedSvg = AlignmentPlanSvg({&*crowded, 100.0, {20.0}, Units::Feet, ""});
  ExpectSelfContainedAndFinite(crowdedSvg);
  ExpectNoTextOverlaps(crowdedSvg);
  int marked = 0;
  for (const SvgElement& e : ParseSvg(crowdedSvg))
    if (e.name == "circle" && e.attributes.count("data-point")) {
      ++marked;
      const std::string name = e.attributes.at("data-point");
      EXPECT_TRUE(name == "POB" || name == "POE" || name.rfind("PI ", 0) == 0) << name;
    }
  EXPECT_EQ(marked, (int)crowded->piPoints.size() + 2);
  EXPECT_NE(crowdedSvg.find("Marked: the ends and PIs only"), std::string::npos);

  // Nothing to draw is an empty page, not a fault.
  EXPECT_NE(AlignmentPlanSvg({nullptr, 0.0, {}, Units::Feet, ""}).find("</svg>"), std::string::npos);
}

}  // namespace
