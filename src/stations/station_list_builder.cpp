#include "stations/station_list_builder.h"

#include <algorithm>
#include <cmath>

#include "stations/station_list_insert.h"
#include "stations/station_overflow.h"
#include "stations/step_multiples.h"

namespace {

// Smallest whole n with n * increment > first, found coarsely then one at a time.
long double FirstFullAfter(long double increment, long double first) {
  // A spiral's TS may lie before 0+00: the multiples then run negative.
  // One before the last multiple at or before first.
  long double n = MultiplesOfStep(first, first, increment).last - 1.0L;
  // The estimate is off by a step or two; the bounds only matter for
  // stations so large that a step no longer changes them.
  for (int i = 0; i < 64 && n * increment > first; ++i) n -= 1.0L;
  for (int i = 0; i < 64 && !(n * increment > first); ++i) n += 1.0L;
  return n;
}

// Largest whole n with n * increment <= last.
long double LastFullAtOrBefore(long double increment, long double last) {
  long double n = MultiplesOfStep(last, last, increment).last + 1.0L;
  for (int i = 0; i < 64 && n * increment > last; ++i) n -= 1.0L;
  for (int i = 0; i < 64 && (n + 1.0L) * increment <= last; ++i) n += 1.0L;
  return n;
}

}  // namespace

StationLayout StationsBetween(double increment, double first, double last, long double limit) {
  StationLayout layout;
  std::vector<double>& list = layout.stations;
  // A negative or non-finite increment cannot come from the entries; it takes
  // the fallback too rather than loop.
  if (increment == 0.0 || StationsOverflow(first, last, increment, limit) || !(increment > 0.0) ||
      !std::isfinite(increment) || !std::isfinite(first) || !std::isfinite(last)) {
    list = {first, last};
    layout.fallback = true;
    return layout;
  }
  const long double nFirst = FirstFullAfter(increment, first);
  const long double nLast = LastFullAtOrBefore(increment, last);
  const double leadIn = layout.leadIn = (double)(nFirst * increment - first);
  const double leadOut = layout.leadOut = (double)(last - nLast * increment);

  // The full stations nFirst..nLast, counted in whole numbers: comparing a
  // written station with the last full one would let rounding add a station
  // past the last whenever the increment is not a whole number of feet.
  const long double fullStations = nLast - nFirst + 1.0L;
  // A full station within half a hundredth of a foot of an end is that end
  // (a PC worked out from its PI may fall a rounding error short of 10+00):
  // the end takes its place.
  constexpr long double HalfHundredth = 0.004999999999L;
  const bool firstOnFull = leadIn < HalfHundredth;
  list.push_back(first);
  double previous = first;
  // At most limit full stations lie on the normal road; the bound keeps
  // stations too large for their increment from running on.
  for (long double k = firstOnFull ? 1.0L : 0.0L; k < fullStations && k < limit + 1.0L; k += 1.0L) {
    const double station = (double)((long double)first + leadIn + k * increment);
    // A full station a rounding error past the first station is the first
    // station itself, already listed.
    if (!(station > previous)) continue;
    list.push_back(station);
    previous = station;
  }
  // The last full station gives way to the last station, unless it was the
  // one the first station already stood for.
  if (std::fabs(leadOut) < HalfHundredth && !(firstOnFull && fullStations == 1.0L)) list.pop_back();
  list.push_back(last);
  return layout;
}

int WriteStationList(StationList* list, double increment, double first, double last, double& leadIn,
                     double& leadOut) {
  const StationLayout layout = StationsBetween(increment, first, last);
  // The two-station fallback leaves the leads as they were.
  if (!layout.fallback) {
    leadIn = layout.leadIn;
    leadOut = layout.leadOut;
  }
  if (list != nullptr)
    for (std::size_t i = 0; i < layout.stations.size(); ++i) (*list)[(int)i + 1] = layout.stations[i];
  return (int)layout.stations.size();
}

bool InsertInOrder(std::vector<double>& stations, double station) {
  for (double listed : stations)
    if (std::fabs((long double)listed - station) <= DuplicateTolerance) return false;
  stations.insert(std::upper_bound(stations.begin(), stations.end(), station), station);
  return true;
}
