#pragma once

#include <string>
#include <vector>

#include "alignment/alignment_element.h"
#include "alignment/built.h"
#include "alignment/element_index.h"
#include "alignment/pi_curve.h"
#include "alignment/stationing.h"
#include "numbers/angles.h"
#include "numbers/units.h"

// A whole centre line: a chain of tangents, circular arcs and spirals with
// one continuous stationing. Distances run from the beginning (the POB) along
// the chain; stations are those distances numbered by the stationing.

// A named point of the alignment: POB, TS, SC, CS, ST, PC, PT, POE, and an
// angle point's or a curve's PI.
struct KeyPoint {
  std::string name;
  std::string piName;  // the PI whose curve it belongs to; empty for POB and POE
  long double distance = 0.0L;
  PlanPoint point;
  // False for a curve's PI: its station is the TS's (or PC's) plus the back
  // tangent, and the point is off the centre line.
  bool onCentreLine = true;
};

struct Alignment {
  std::vector<Element> elements;
  std::vector<long double> startDistance;  // of each element
  long double length = 0.0L;
  std::vector<KeyPoint> keyPoints;         // in order, without PIs of curves
  std::vector<KeyPoint> piPoints;          // every PI between POB and POE
  std::vector<PiCurve> curves;             // from PIs only: one per PI between POB and POE
  std::vector<std::string> warnings;       // gaps and kinks met when chaining elements
  Stationing stationing;
  ElementIndex index;
};

// From PIs: the first row is the POB, the last the POE; each PI between
// gets its curve (or none, an angle point). A refusal names lengths in the
// unit the PIs are in.
Built<Alignment> BuildFromPis(const std::vector<PiRow>& pis, double startStation = 0.0,
                              const std::vector<StationEquation>& equations = {}, Units units = Units::Feet);

// What a joint may be off by unremarked: 1 mm in the unit, and one second
// of arc (radians).
long double GapTolerance(Units units);
inline constexpr long double KinkTolerance = DegToRad / 3600.0L;

// From elements as a reader supplies them, each placed by its own start.
// Gaps or kinks between neighbours past 1 mm or one second of arc are kept
// as warnings naming the station, in the unit the elements are in.
Built<Alignment> BuildFromElements(const std::vector<Element>& elements, double startStation = 0.0,
                                   const std::vector<StationEquation>& equations = {}, Units units = Units::Feet);

// A point of the alignment.
struct AlignmentPoint {
  PlanPoint point;
  long double azimuth = 0.0L;  // degrees, 0 <= azimuth < 360, of the tangent there
  ElementKind kind = ElementKind::Line;
  int element = 0;  // index into elements
  long double distance = 0.0L;
  StationRef station;
};

// At a distance from the beginning (0 to length), offset to the right (+) or
// left (-).
AlignmentPoint AtDistance(const Alignment& a, long double distance, long double offset = 0.0L);
// At a station, refused where it is off the alignment or ambiguous.
Built<AlignmentPoint> At(const Alignment& a, const StationRef& station, long double offset = 0.0L);

// Where a point lies: its station and offset on the alignment, or how far it
// lies before the start or beyond the end (no station there).
enum class LocatedWhere { OnAlignment, BeforeStart, BeyondEnd };
struct Located {
  LocatedWhere where = LocatedWhere::OnAlignment;
  StationRef station;            // on the alignment only
  long double distance = 0.0L;   // on: from the beginning; off: how far past the end, along its tangent
  long double offset = 0.0L;     // positive right, from the centre line (or its tangent extended)
  PlanPoint foot;
  ElementKind kind = ElementKind::Line;
  int element = 0;
};
Located Locate(const Alignment& a, const PlanPoint& p);

// Key points in order of distance; with PIs, every curve's PI among them.
std::vector<KeyPoint> KeyPoints(const Alignment& a, bool withPis = false);

// The element holding a distance: the one that starts there at a joint, the
// last one at the end.
int ElementAtDistance(const Alignment& a, long double distance);
