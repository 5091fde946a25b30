#include "plan/bearing.h"

long double AzimuthOfBearing(const QuadrantBearing& b) {
  // N..E counts clockwise from north, S..E back from south, and so on.
  const long double a = b.angle;
  const long double azimuth = b.fromNorth ? (b.towardEast ? a : 360.0L - a) : (b.towardEast ? 180.0L - a : 180.0L + a);
  return azimuth >= 360.0L ? 0.0L : azimuth;
}
