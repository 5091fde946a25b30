/*
 * Builds the stake list in three passes: whole multiples of the increment are generated region by
 * region, then key points and requested extra stations are sorted and merged into them by
 * distance, and then rows closer than a small tolerance are folded into one. Each remaining row is
 * then placed on its element, with its azimuth and a left and right point for every offset.
 */
#include "alignment/stake_list.h"

#include <algorithm>
#include <cmath>

#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "stations/step_multiples.h"

namespace {

// A station to stake before it becomes a row: its distance along the alignment, the station as it
// will be printed, and a key point name or empty.
struct Wanted {
  long double distance;
  StationRef station;
  std::string label;
};

}  // namespace

Built<std::vector<StakeRow>> StakeList(const Alignment& a, const StakeRequest& request) {
  using R = Built<std::vector<StakeRow>>;
  // Written as !(x >= 0) so that a NaN increment also fails the test.
  if (!(request.increment >= 0.0) || !std::isfinite(request.increment))
    return R::Refused("the increment must be a number above 0 (0 for key points only)");
  for (double offset : request.offsets)
    if (!(offset > 0.0) || !std::isfinite(offset)) return R::Refused("an offset distance must be a number above 0");
  std::vector<Wanted> wanted;
  if (request.increment > 0.0) {
    // Each multiple is its count times the increment, never a running sum.
    long double count = 0.0L;
    // The count is estimated before any multiple is generated, so a tiny increment is refused
    // without filling memory: a region 1000 long at an increment of 50 counts 1000 / 50 + 1 = 21.
    for (const StationRegion& r : a.stationing.regions)
      count += std::fmax(0.0L, (r.endDistance - r.startDistance) / request.increment + 1.0L);
    if (count > (long double)request.maxRows)
      return R::Refused("an increment of " + FormatReal(request.increment, 0, 3) + " " +
                        UnitsShortName(request.units) + " gives more than " +
                        std::to_string(request.maxRows) + " stations");
    for (std::size_t k = 0; k < a.stationing.regions.size(); ++k) {
      const StationRegion& r = a.stationing.regions[k];
      const long double end = r.startStation + (r.endDistance - r.startDistance);
      const StepMultiples m = MultiplesOfStep(r.startStation, end, request.increment);
      for (long double i = m.first; i <= m.last; i += 1.0L) {
        const double station = (double)(i * request.increment);
        // The distance is clamped into the region so that a multiple at the region's edge cannot
        // spill into its neighbour by a rounding.
        const long double d = std::clamp(r.startDistance + (station - r.startStation), r.startDistance, r.endDistance);
        wanted.push_back({d, {station, (int)k + 1}, ""});
      }
    }
  }
  // The multiples come in order; the key points and extra stations are
  // merged in after them, a multiple first where they meet.
  std::vector<Wanted> named;
  for (const KeyPoint& kp : a.keyPoints) named.push_back({kp.distance, StationAt(a.stationing, kp.distance), kp.name});
  for (const StationRef& extra : request.extraStations) {
    const Built<long double> d = DistanceOfStation(a.stationing, extra);
    if (!d.ok()) return R::Refused(d.refusal);
    StationRef ref = StationAt(a.stationing, *d);
    // The region comes from the resolved distance, but the station keeps the value as given.
    ref.station = extra.station;
    named.push_back({*d, ref, ""});
  }
  const auto nearer = [](const Wanted& x, const Wanted& y) { return x.distance < y.distance; };
  std::stable_sort(named.begin(), named.end(), nearer);
  const std::size_t multiples = wanted.size();
  wanted.insert(wanted.end(), named.begin(), named.end());
  // inplace_merge is stable, so at equal distances the multiples, which came first, stay ahead of
  // the named points; that is why the multiple's station is the one kept when rows fold below.
  std::inplace_merge(wanted.begin(), wanted.begin() + (long)multiples, wanted.end(), nearer);
  if ((long)wanted.size() > request.maxRows)
    return R::Refused("more than " + std::to_string(request.maxRows) + " stations to stake");

  std::vector<StakeRow> rows;
  rows.reserve(wanted.size());
  // Rows within a billionth of the alignment length (but at least 1e-9) are one station; the
  // tolerance scales so that rounding on long alignments does not split one station into two.
  const long double same = 1e-9L * std::fmax(1.0L, a.length);
  for (const Wanted& w : wanted) {
    // Each candidate is compared with the kept row, not with the previous candidate, so a run of
    // near-equal distances folds into its first row and only the labels are joined.
    if (!rows.empty() && std::fabs(rows.back().distance - w.distance) <= same) {
      StakeRow& row = rows.back();
      if (!w.label.empty()) row.label += (row.label.empty() ? "" : "/") + w.label;
      continue;
    }
    StakeRow row;
    row.station = w.station;
    row.distance = w.distance;
    row.label = w.label;
    row.element = ElementAtDistance(a, w.distance);
    const Element& e = a.elements[row.element];
    // The position within the element is clamped to its length so that a distance at an element's
    // end stays on it.
    const long double s = std::clamp(w.distance - a.startDistance[row.element], 0.0L, e.length);
    row.kind = e.kind;
    row.point = ElementPoint(e, s);
    const long double az = ElementAzimuth(e, s);
    row.azimuth = FullCircle(az * RadToDeg);
    // (rn, re) is the azimuth turned a quarter turn: it is added for the right point and taken
    // away for the left. At an azimuth of 0, rn is 0 and re is 1, so the right point lies o to the
    // east.
    const long double rn = -std::sin(az), re = std::cos(az);
    for (double o : request.offsets)
      row.offsets.push_back({{row.point.north - o * rn, row.point.east - o * re},
                             {row.point.north + o * rn, row.point.east + o * re}});
    rows.push_back(std::move(row));
  }
  return R::Of(std::move(rows));
}
