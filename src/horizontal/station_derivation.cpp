#include "horizontal/station_derivation.h"

#include <utility>

namespace {

// The arcs of the curve, PC to PT: one for a simple curve (its length of
// curve), two or three for a compound curve (radius times central angle).
int ArcLengths(CurveKind kind, const CurveState& c, long double arcs[3]) {
  if (kind == 'a') {
    arcs[0] = c.lengthOfCurve;
    return 1;
  }
  arcs[0] = (long double)c.radius1 * c.delta1;
  arcs[1] = (long double)c.radius2 * c.delta2;
  arcs[2] = (long double)c.radius3 * c.delta3;
  return kind == 'b' ? 2 : 3;
}

}  // namespace

void DeriveStations(CurveKind kind, KnownPoint known, CurveState& c) {
  long double arcs[3] = {};
  const int count = ArcLengths(kind, c, arcs);
  // The tangent from the PC to the PI.
  const long double tangent = kind == 'a' ? (long double)c.tangent : (long double)c.tangentPcPi;
  switch (known) {
    case KnownPoint::PC:
      break;
    case KnownPoint::PI:
      c.pcStation = (double)(c.piStation - tangent);
      break;
    case KnownPoint::PT: {
      // Back along the arcs, each point of compound curvature on the way.
      double station = c.ptStation;
      for (int k = count - 1; k >= 0; --k) {
        station = (double)(station - arcs[k]);
        if (k == 2) c.pcc2Station = station;
        if (k == 1) c.pccStation = station;
      }
      c.pcStation = station;
      break;
    }
  }
  if (known != KnownPoint::PI) c.piStation = (double)(c.pcStation + tangent);
  if (known == KnownPoint::PT) return;
  long double end = c.pcStation;
  for (int k = 0; k < count; ++k) end += arcs[k];
  c.ptStation = (double)end;
  if (count >= 2) c.pccStation = (double)(c.pcStation + arcs[0]);
  if (count == 3) c.pcc2Station = (double)(c.pccStation + arcs[1]);
}

bool PcBeforeZero(KnownPoint known, const CurveState& curve) {
  return known != KnownPoint::PC && curve.pcStation < 0.0;
}

bool OffsetOverRadius(double offset, double radius) { return offset > radius; }

void OrderOffsets(double& offset1, double& offset2) {
  if (offset2 < offset1) std::swap(offset1, offset2);
  if (offset1 == offset2) offset2 = 0.0;
  if (offset1 == 0.0) {
    offset1 = offset2;
    offset2 = 0.0;
  }
}
