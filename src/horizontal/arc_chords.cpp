#include "horizontal/arc_chords.h"

#include <cmath>

long double ArcDeflection(long double arcLength, long double degreeOfCurve) {
  return arcLength * degreeOfCurve / 200.0L;
}

long double ChordOfHalfAngle(long double radius, long double halfAngle) {
  return 2.0L * radius * std::sin(halfAngle);
}

long double OffsetLineChord(long double chord, long double radius, long double offset) {
  // A zero radius never reaches a table; keep it from turning into NaN.
  if (radius == 0.0L) return 0.0L;
  return chord * ((radius + offset) / radius);
}
