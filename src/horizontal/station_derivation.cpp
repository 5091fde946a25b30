#include "horizontal/station_derivation.h"

#include <utility>

#include "numbers/angles.h"

StationedArcs SimpleCurveArcs(const SimpleCurve& curve) {
  StationedArcs arcs;
  arcs.count = 1;
  arcs.lengths[0] = curve.lengthOfCurve;
  arcs.tangent = curve.tangent;
  return arcs;
}

StationedArcs CompoundCurveArcs(const CompoundCurve& c, int arcCount) {
  StationedArcs arcs;
  arcs.count = arcCount == 3 ? 3 : 2;
  // Radius times central angle.
  arcs.lengths[0] = (long double)c.radius1 * c.delta1;
  arcs.lengths[1] = (long double)c.radius2 * c.delta2;
  arcs.lengths[2] = (long double)c.radius3 * c.delta3;
  if (c.degreeDefinition == DegreeDefinition::Chord) {
    const double radii[] = {c.radius1, c.radius2, c.radius3};
    const double deltas[] = {c.delta1, c.delta2, c.delta3};
    for (int i = 0; i < arcs.count; ++i)
      arcs.lengths[i] = 100.0L * ((long double)deltas[i] * RadToDeg) / DegreeOfRadiusBy(c.degreeDefinition, radii[i]);
  }
  arcs.tangent = c.tangentPcPi;
  return arcs;
}

CurveStations DeriveStations(const StationedArcs& arcs, KnownPoint known, CurveStations c) {
  const int count = arcs.count;
  const long double tangent = arcs.tangent;
  switch (known) {
    case KnownPoint::PC:
      break;
    case KnownPoint::PI:
      c.pc = (double)(c.pi - tangent);
      break;
    case KnownPoint::PT: {
      // Back along the arcs, each point of compound curvature on the way.
      double station = c.pt;
      for (int k = count - 1; k >= 0; --k) {
        station = (double)(station - arcs.lengths[k]);
        if (k == 2) c.pcc2 = station;
        if (k == 1) c.pcc = station;
      }
      c.pc = station;
      break;
    }
  }
  if (known != KnownPoint::PI) c.pi = (double)(c.pc + tangent);
  if (known == KnownPoint::PT) return c;
  long double end = c.pc;
  for (int k = 0; k < count; ++k) end += arcs.lengths[k];
  c.pt = (double)end;
  if (count >= 2) c.pcc = (double)(c.pc + arcs.lengths[0]);
  if (count == 3) c.pcc2 = (double)(c.pcc + arcs.lengths[1]);
  return c;
}

bool PcBeforeZero(KnownPoint known, double pcStation) { return known != KnownPoint::PC && pcStation < 0.0; }

bool OffsetOverRadius(double offset, double radius) { return offset > radius; }

void OrderOffsets(double& offset1, double& offset2) {
  if (offset2 < offset1) std::swap(offset1, offset2);
  if (offset1 == offset2) offset2 = 0.0;
  if (offset1 == 0.0) {
    offset1 = offset2;
    offset2 = 0.0;
  }
}
