#include "profile/profile.h"

#include <algorithm>
#include <cmath>

#include "numbers/station_notation.h"
#include "stations/station_rows.h"
#include "vertical/k_value.h"
#include "vertical/vertical_curve.h"
#include "vertical/vertical_solver.h"

namespace {

using Real = long double;

std::string PviName(std::size_t index, double station) {
  return "PVI " + std::to_string(index + 1) + " (" + FormatStation(station) + ")";
}

ProfileBuild Refuse(std::string message, std::size_t pvi) {
  ProfileBuild build;
  build.error = std::move(message);
  build.faultPvi = pvi;
  return build;
}

// Two stations that differ by round-off of their size are the same station:
// a PVT written to the file's decimals may land a hair past the next PVC.
bool Past(double a, double b) { return a - b > 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// A symmetric parabola as the vertical solver keeps it, so that its elevations
// come from the one parabola the single-curve problems use.
VerticalCurve SymmetricCurve(const ProfileCurve& c) {
  VerticalCurve v;
  v.pviStation = c.pviStation;
  v.pviElevation = c.pviElevation;
  v.pvcStation = c.pvcStation;
  v.grade1Percent = c.grade1Percent;
  v.grade2Percent = c.grade2Percent;
  v.verticalLength = c.pvtStation - c.pvcStation;
  DeriveVerticalElements(v);
  return v;
}

ProfilePoint OnParabola(double station, double pvc, double grade, double rate, double elevationAtPvc) {
  return {CenterlineElevation(station, pvc, grade, rate, elevationAtPvc),
          (double)(100.0L * ((Real)grade + (Real)rate * ((Real)station - pvc)))};
}

// An unsymmetrical curve is two parabolas meeting under the PVI, where both
// have the grade of the chord joining the tangents' midpoints.
ProfilePoint OnUnsymmetric(const ProfileCurve& c, double station) {
  Real g1 = (Real)c.grade1Percent / 100.0L, g2 = (Real)c.grade2Percent / 100.0L;
  Real l1 = (Real)c.pviStation - c.pvcStation, l2 = (Real)c.pvtStation - c.pviStation;
  Real gm = (g1 * l1 + g2 * l2) / (l1 + l2);
  if (station <= c.pviStation) return OnParabola(station, c.pvcStation, (double)g1, (double)((gm - g1) / l1), c.pvcElevation);
  Real middle = (Real)c.pviElevation + (gm - g1) * l1 / 2.0L;
  return OnParabola(station, c.pviStation, (double)gm, (double)((g2 - gm) / l2), (double)middle);
}

// The arc tangent to both grades: its centre lies the radius from the PVC
// square to the first grade, above the grades for a sag, below for a crest.
ProfilePoint OnCircle(const ProfileCurve& c, double station) {
  Real t1 = std::atan((Real)c.grade1Percent / 100.0L);
  Real side = c.crest ? -1.0L : 1.0L;
  Real r = c.radius;
  Real xc = (Real)c.pvcStation - side * r * std::sin(t1);
  Real yc = (Real)c.pvcElevation + side * r * std::cos(t1);
  Real dx = (Real)station - xc;
  Real root = std::sqrt(std::max(0.0L, r * r - dx * dx));
  return {(double)(yc - side * root), (double)(100.0L * side * dx / root)};
}

}  // namespace

const char* VerticalCurveShapeName(VerticalCurveShape shape) {
  switch (shape) {
    case VerticalCurveShape::None:
      return "none";
    case VerticalCurveShape::Parabola:
      return "parabola";
    case VerticalCurveShape::UnsymmetricParabola:
      return "unsymmetrical parabola";
    case VerticalCurveShape::Circular:
      return "circular";
  }
  return "none";
}

ProfileBuild BuildProfile(std::vector<ProfilePvi> pvis) {
  if (pvis.size() < 2) return Refuse("a profile needs at least two PVIs, found " + std::to_string(pvis.size()), 0);
  const std::size_t last = pvis.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const ProfilePvi& p = pvis[i];
    if (!std::isfinite(p.station) || !std::isfinite(p.elevation))
      return Refuse("PVI " + std::to_string(i + 1) + ": its station and elevation must be finite numbers", i);
    if (i > 0 && !(p.station > pvis[i - 1].station))
      return Refuse(PviName(i, p.station) + " does not come after " + PviName(i - 1, pvis[i - 1].station) +
                        ": PVIs must be in order of station",
                    i);
    if ((i == 0 || i == last) && p.shape != VerticalCurveShape::None)
      return Refuse(PviName(i, p.station) + " is the " + (i == 0 ? "first" : "last") +
                        " PVI and can have no vertical curve",
                    i);
    bool good = true;
    switch (p.shape) {
      case VerticalCurveShape::None:
        break;
      case VerticalCurveShape::Parabola:
        good = std::isfinite(p.length) && p.length > 0;
        break;
      case VerticalCurveShape::UnsymmetricParabola:
        good = std::isfinite(p.lengthIn) && std::isfinite(p.lengthOut) && p.lengthIn > 0 && p.lengthOut > 0;
        break;
      case VerticalCurveShape::Circular:
        good = std::isfinite(p.radius) && p.radius > 0;
        break;
    }
    if (!good)
      return Refuse(PviName(i, p.station) + ": the " + VerticalCurveShapeName(p.shape) + " curve's " +
                        (p.shape == VerticalCurveShape::Circular ? "radius" : "length") +
                        " must be a positive number",
                    i);
  }

  Profile profile;
  for (std::size_t i = 1; i < last; ++i) {
    const ProfilePvi& p = pvis[i];
    if (p.shape == VerticalCurveShape::None) continue;
    ProfileCurve c;
    c.pvi = i;
    c.shape = p.shape;
    c.pviStation = p.station;
    c.pviElevation = p.elevation;
    Real g1 = ((Real)p.elevation - pvis[i - 1].elevation) / ((Real)p.station - pvis[i - 1].station);
    Real g2 = ((Real)pvis[i + 1].elevation - p.elevation) / ((Real)pvis[i + 1].station - p.station);
    c.grade1Percent = (double)(100.0L * g1);
    c.grade2Percent = (double)(100.0L * g2);
    c.crest = g2 < g1;
    Real before = 0, after = 0;
    if (p.shape == VerticalCurveShape::Parabola) {
      before = after = (Real)p.length / 2.0L;
    } else if (p.shape == VerticalCurveShape::UnsymmetricParabola) {
      before = p.lengthIn;
      after = p.lengthOut;
    } else {
      // The tangent length along each grade, then its run along the station.
      Real t1 = std::atan(g1), t2 = std::atan(g2);
      Real tangent = (Real)p.radius * std::tan(std::fabs(t2 - t1) / 2.0L);
      before = tangent * std::cos(t1);
      after = tangent * std::cos(t2);
      c.radius = p.radius;
    }
    c.pvcStation = (double)((Real)p.station - before);
    c.pvtStation = (double)((Real)p.station + after);
    c.pvcElevation = (double)((Real)p.elevation - g1 * before);
    c.pvtElevation = (double)((Real)p.elevation + g2 * after);
    c.k = KValue((double)g1, (double)g2, c.pvtStation - c.pvcStation);
    if (Past(pvis[0].station, c.pvcStation))
      return Refuse("the vertical curve at " + PviName(i, p.station) + " starts at " + FormatStation(c.pvcStation) +
                        ", before the profile's first PVI at " + FormatStation(pvis[0].station),
                    i);
    if (Past(c.pvtStation, pvis[last].station))
      return Refuse("the vertical curve at " + PviName(i, p.station) + " ends at " + FormatStation(c.pvtStation) +
                        ", past the profile's last PVI at " + FormatStation(pvis[last].station),
                    i);
    if (!profile.curves.empty() && Past(profile.curves.back().pvtStation, c.pvcStation)) {
      const ProfileCurve& b = profile.curves.back();
      return Refuse("the vertical curves at " + PviName(b.pvi, b.pviStation) + " and " + PviName(i, p.station) +
                        " overlap: the first ends at " + FormatStation(b.pvtStation) + ", past the second's start at " +
                        FormatStation(c.pvcStation),
                    i);
    }
    profile.curves.push_back(c);
  }
  profile.pvis = std::move(pvis);
  ProfileBuild build;
  build.profile = std::move(profile);
  return build;
}

std::optional<ProfilePoint> Profile::At(double station) const {
  if (pvis.size() < 2 || !std::isfinite(station) || station < pvis.front().station || station > pvis.back().station)
    return std::nullopt;
  auto after = std::upper_bound(curves.begin(), curves.end(), station,
                                [](double s, const ProfileCurve& c) { return s < c.pvcStation; });
  if (after != curves.begin()) {
    const ProfileCurve& c = *(after - 1);
    if (station <= c.pvtStation) {
      switch (c.shape) {
        case VerticalCurveShape::Parabola: {
          VerticalCurve v = SymmetricCurve(c);
          return OnParabola(station, v.pvcStation, v.grade1, v.rateOfGradeChange, v.baseElevation);
        }
        case VerticalCurveShape::UnsymmetricParabola:
          return OnUnsymmetric(c, station);
        case VerticalCurveShape::Circular:
          return OnCircle(c, station);
        case VerticalCurveShape::None:
          break;
      }
    }
  }
  auto next = std::upper_bound(pvis.begin(), pvis.end(), station,
                               [](double s, const ProfilePvi& p) { return s < p.station; });
  std::size_t i = (std::size_t)(next - pvis.begin()) - 1;
  if (i + 1 >= pvis.size()) i = pvis.size() - 2;
  const ProfilePvi &a = pvis[i], &b = pvis[i + 1];
  Real grade = ((Real)b.elevation - a.elevation) / ((Real)b.station - a.station);
  return ProfilePoint{(double)((Real)a.elevation + grade * ((Real)station - a.station)), (double)(100.0L * grade)};
}
