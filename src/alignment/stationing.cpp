/*
 * Maps stations to distances along an alignment and back. MakeStationing cuts the length into
 * regions at each station equation; StationAt, DistanceOfStation and StationIsAmbiguous then
 * search those regions. ReadStationRef and StationRefText convert a station with an optional
 * region number to and from text. Every comparison of stations allows a slack in proportion to the
 * size of the value, so a station that lands on a region's end by rounding still counts as held.
 */
#include "alignment/stationing.h"

#include <cmath>

#include "numbers/station_notation.h"

namespace {

// Stations and distances agree to a millionth of a foot or so, whatever
// their size.
long double Slack(long double value) { return 1e-9L * std::fmax(1.0L, std::fabs(value)); }

// The station at the region's end: its start station plus its length.
long double EndStation(const StationRegion& r) { return r.startStation + (r.endDistance - r.startDistance); }

// A region holds a station from its start station to its end station, each widened by the slack.
bool Holds(const StationRegion& r, long double station) {
  return station >= r.startStation - Slack(r.startStation) && station <= EndStation(r) + Slack(EndStation(r));
}

// A station's distance in the region, clamped into it so that the slack allowed by Holds cannot
// carry a distance past the region's ends.
long double ClampedDistance(const StationRegion& r, long double station) {
  return std::fmin(r.endDistance, std::fmax(r.startDistance, r.startDistance + (station - r.startStation)));
}

}  // namespace

Built<Stationing> MakeStationing(double startStation, const std::vector<StationEquation>& equations,
                                 long double length, Units units) {
  Stationing s;
  s.units = units;
  // The region starts as the whole span from 0 to the length; each equation cuts the current
  // region and starts the next.
  StationRegion current{0.0L, length, startStation};
  for (std::size_t i = 0; i < equations.size(); ++i) {
    const StationEquation& eq = equations[i];
    // Example: from station 1000 over a length of 500, an equation 1200 back = 1100 ahead falls at
    // 200. Region 1 holds 1000 to 1200 over 0 to 200, and region 2 holds 1100 to 1400 over 200 to
    // 500, so stations 1100 to 1200 exist twice.
    const long double at = current.startDistance + (eq.back - current.startStation);
    // A back station before the current region's start, or past the alignment's end, is refused,
    // so equations must come in the order met.
    if (!std::isfinite(eq.back) || !std::isfinite(eq.ahead) || at < current.startDistance - Slack(at) ||
        at > length + Slack(length))
      return Built<Stationing>::Refused(
          "station equation " + std::to_string(i + 1) + " (" + FormatStation(eq.back, units) +
          " back = " + FormatStation(eq.ahead, units) + " ahead): the back station " + FormatStation(eq.back, units) +
          " is not on the alignment between " + FormatStation((double)current.startStation, units) + " and " +
          FormatStation((double)(current.startStation + length - current.startDistance), units));
    // Clamped so that a back station inside the slack still gives a region within 0 to the length.
    current.endDistance = std::fmin(length, std::fmax(current.startDistance, at));
    s.regions.push_back(current);
    current = {current.endDistance, length, eq.ahead};
  }
  s.regions.push_back(current);
  return Built<Stationing>::Of(s);
}

StationRef StationAt(const Stationing& stationing, long double distance) {
  std::size_t k = 0;
  while (k + 1 < stationing.regions.size() && distance >= stationing.regions[k + 1].startDistance) ++k;
  const StationRegion& r = stationing.regions[k];
  return {(double)(r.startStation + (distance - r.startDistance)), (int)k + 1};
}

bool StationIsAmbiguous(const Stationing& stationing, double station) {
  int holding = 0;
  for (const StationRegion& r : stationing.regions) holding += Holds(r, station) ? 1 : 0;
  return holding > 1;
}

Built<long double> DistanceOfStation(const Stationing& stationing, const StationRef& station) {
  const int count = (int)stationing.regions.size();
  const std::string text = FormatStation(station.station, stationing.units);
  // A named region is taken at its word: only that region is checked. Region 0 means none was
  // named.
  if (station.region != 0) {
    if (station.region < 1 || station.region > count)
      return Built<long double>::Refused("station " + text + ":" + std::to_string(station.region) +
                                         ": there is no region " + std::to_string(station.region) + " (the alignment has " +
                                         std::to_string(count) + ")");
    const StationRegion& r = stationing.regions[station.region - 1];
    if (!Holds(r, station.station))
      return Built<long double>::Refused("station " + text + " is not in region " + std::to_string(station.region) +
                                         " (" + FormatStation((double)r.startStation, stationing.units) + " to " +
                                         FormatStation((double)EndStation(r), stationing.units) + ")");
    return Built<long double>::Of(ClampedDistance(r, station.station));
  }
  // With no region named, every region holding the station is gathered, and a station that no
  // region holds is refused.
  std::vector<int> holding;
  for (int k = 0; k < count; ++k)
    if (Holds(stationing.regions[k], station.station)) holding.push_back(k);
  if (holding.empty())
    return Built<long double>::Refused("station " + text + " is not on the alignment");
  const long double first = ClampedDistance(stationing.regions[holding.front()], station.station);
  for (int k : holding) {
    // An equation's own point is the end of one region and the start of the
    // next: one place, not two.
    const long double d = ClampedDistance(stationing.regions[k], station.station);
    // Distances further apart than the slack mean the station names two places; the refusal
    // suggests the later of the two regions.
    if (std::fabs(d - first) > Slack(d))
      return Built<long double>::Refused("station " + text + " exists twice (regions " +
                                         std::to_string(holding.front() + 1) + " and " + std::to_string(k + 1) +
                                         "): name the region, as " + text + ":" + std::to_string(k + 1));
  }
  return Built<long double>::Of(first);
}

std::string StationRefText(const Stationing& stationing, const StationRef& station, Units units) {
  std::string text = FormatStation(station.station, units);
  // The region is written only when it is needed to tell the station apart.
  if (station.region > 0 && StationIsAmbiguous(stationing, station.station)) text += ":" + std::to_string(station.region);
  return text;
}

Built<StationRef> ReadStationRef(std::string_view text, Units units) {
  StationRef ref;
  std::string_view station = text;
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos) {
    station = text.substr(0, colon);
    const std::string_view region = text.substr(colon + 1);
    int value = 0;
    // At most six digits, so the value stays far inside the int range; an empty region, as in
    // '12+00:', fails here.
    bool digits = !region.empty() && region.size() <= 6;
    for (char ch : region) {
      if (ch < '0' || ch > '9') digits = false;
      else value = value * 10 + (ch - '0');
    }
    // A second colon is a non-digit in the region and is refused; region 0 is refused too, since 0
    // means no region named.
    if (!digits || value < 1)
      return Built<StationRef>::Refused("'" + std::string(text) +
                                        "': the region after the colon is a whole number from 1 (" +
                                        (IsMetric(units) ? "1+200:2" : "12+00:2") + ")");
    ref.region = value;
  }
  const StationText read = ReadStation(station, units);
  // TooLarge is told apart first so that it gets its own message.
  if (read.reading == StationReading::TooLarge)
    return Built<StationRef>::Refused("'" + std::string(text) + "': the station is too large");
  // Only the Feet reading is accepted, whatever the units.
  if (read.reading != StationReading::Feet)
    return Built<StationRef>::Refused("'" + std::string(text) +
                                      "' is not a station (write " +
                                      (IsMetric(units) ? "1+234.567, or 1+234.567:2" : "12+34.56, or 12+34.56:2") +
                                      " to name its region)");
  ref.station = read.feet;
  return Built<StationRef>::Of(ref);
}
