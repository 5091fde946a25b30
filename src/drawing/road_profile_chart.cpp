/*
 * Builds a StationChart for a road profile from a Profile, and RoadProfileSvg passes that chart to
 * StationChartSvg. The PVIs joined in order form the dashed grade line. The heavy road line is
 * sampled at every PVI and at evenly spaced stations across each vertical curve. Each grade is
 * written on its tangent, and PVIs, PVCs and PVTs become labelled key points. The title block gets
 * a summary column and, when there are curves, a column listing them. A profile with fewer than
 * two PVIs gives a chart with its headings and no lines.
 */
#include "drawing/road_profile_chart.h"

#include <algorithm>

#include "drawing/drawing_page.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"

namespace {

// Pieces of each vertical curve: smooth at the page's scale.
constexpr int curvePieces = 60;
// The title block's column holds so many lines of curves; more are counted.
constexpr std::size_t listedCurves = 6;

std::string SignedPercent(double percent) { return (percent >= 0.0 ? "+" : "") + FormatReal(percent, 1, 4) + "%"; }

ChartPoint At(const Profile& profile, double station) {
  const auto point = profile.At(station);
  // A station where the profile gives no point is drawn at elevation 0.
  return {station, point ? point->elevation : 0.0L};
}

// One line of the title block: the PVI, the kind and K (the ends are marked
// on the chart).
std::string CurveLine(const ProfileCurve& c, Units units) {
  // Any shape other than circular or unsymmetric parabola is listed as "parabola".
  const char* shape = c.shape == VerticalCurveShape::Circular              ? "circular"
                      : c.shape == VerticalCurveShape::UnsymmetricParabola ? "unsym."
                                                                           : "parabola";
  std::string line = "PVI " + FormatStation(c.pviStation, units) + " " + (c.crest ? "crest " : "sag ") + shape;
  // Only a circular curve has its radius listed.
  if (c.shape == VerticalCurveShape::Circular) line += " R " + FormatReal(c.radius, 1, LengthPlaces(units, 2));
  // K is listed only when the curve has one.
  if (c.k) line += " K " + FormatReal(*c.k, 1, 2);
  return line;
}

}  // namespace

StationChart RoadProfileChart(const Profile& profile, Units units) {
  StationChart chart;
  chart.units = units;
  chart.title = "Road profile";
  chart.valueName = "elevation";
  chart.valueHeading = std::string("Elevation,") + UnitSuffix(units);
  chart.valuePrefix = "EL";
  // Everything below reads the first and last PVIs and pairs of neighbours, so at least two PVIs
  // are needed.
  if (profile.pvis.size() < 2) return chart;

  std::vector<ChartPoint> grades;
  for (const ProfilePvi& p : profile.pvis) grades.push_back({p.station, p.elevation});
  chart.projectedLines = {grades};

  // The road: the tangents' ends and each curve in pieces, in station order.
  std::vector<double> stations;
  // At a curve's PVI the road is drawn through At(), so its point lies on the curve, not on the
  // grade line.
  for (const ProfilePvi& p : profile.pvis) stations.push_back(p.station);
  for (const ProfileCurve& c : profile.curves)
    for (int k = 0; k <= curvePieces; ++k)
      stations.push_back((double)((long double)c.pvcStation + ((long double)c.pvtStation - c.pvcStation) * k / curvePieces));
  // Sorting interleaves the curve samples with the PVI stations; equal stations stay as repeated
  // points.
  std::sort(stations.begin(), stations.end());
  std::vector<ChartPoint> road;
  for (double s : stations) road.push_back(At(profile, s));
  chart.mainLines = {road};

  // Each grade on its own stretch of grade line, above it.
  for (std::size_t i = 0; i + 1 < profile.pvis.size(); ++i) {
    const ProfilePvi &a = profile.pvis[i], &b = profile.pvis[i + 1];
    // The grade in percent is 100 × rise ÷ run. For example, 1000 at EL 100 to 1400 at EL 108
    // gives +2.0%.
    const double percent = (double)(100.0L * ((long double)b.elevation - a.elevation) / ((long double)b.station - a.station));
    chart.slopeLabels.push_back({{a.station, a.elevation}, {b.station, b.elevation}, SignedPercent(percent), true});
  }

  using Side = StationChart::Side;
  for (std::size_t i = 0; i < profile.pvis.size(); ++i) {
    const ProfilePvi& p = profile.pvis[i];
    // PVIs are numbered from 1, so the PVC and PVT labels below can match them.
    chart.keyPoints.push_back({"PVI " + std::to_string(i + 1), {p.station, p.elevation}, {Side::Above, Side::AboveLeft, Side::AboveRight, Side::Below}});
  }
  for (const ProfileCurve& c : profile.curves) {
    // The curve's ends are labelled on the side away from the grade lines.
    const Side away = c.crest ? Side::Below : Side::Above;
    // c.pvi indexes profile.pvis; adding 1 gives the same number as that PVI's label.
    chart.keyPoints.push_back({"PVC " + std::to_string(c.pvi + 1), {c.pvcStation, c.pvcElevation}, {away, Side::Left}});
    chart.keyPoints.push_back({"PVT " + std::to_string(c.pvi + 1), {c.pvtStation, c.pvtElevation}, {away, Side::Right}});
  }

  const ProfilePvi &first = profile.pvis.front(), &last = profile.pvis.back();
  const int places = LengthPlaces(units, 4);
  chart.elementColumns.push_back({"From " + FormatStation(first.station, units) + "  EL " + FormatReal(first.elevation, 1, places),
                                  "To " + FormatStation(last.station, units) + "  EL " + FormatReal(last.elevation, 1, places),
                                  std::to_string(profile.pvis.size()) + " PVIs, " +
                                      std::to_string(profile.curves.size()) + " vertical curves"});
  std::vector<std::string> curves;
  for (const ProfileCurve& c : profile.curves) {
    // After listedCurves lines a final count line ends the list. For example, 9 curves give six
    // curve lines and "and 3 more".
    if (curves.size() == listedCurves) {
      curves.push_back("and " + std::to_string(profile.curves.size() - listedCurves) + " more");
      break;
    }
    curves.push_back(CurveLine(c, units));
  }
  // A profile without curves gets no second column.
  if (!curves.empty()) chart.elementColumns.push_back(curves);
  return chart;
}

std::string RoadProfileSvg(const Profile& profile, Units units) {
  return StationChartSvg(RoadProfileChart(profile, units));
}
