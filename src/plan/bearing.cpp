#include "plan/bearing.h"

#include <cmath>
#include <cstdio>

long double AzimuthOfBearing(const QuadrantBearing& b) {
  // N..E counts clockwise from north, S..E back from south, and so on.
  const long double a = b.angle;
  const long double azimuth = b.fromNorth ? (b.towardEast ? a : 360.0L - a) : (b.towardEast ? 180.0L - a : 180.0L + a);
  return azimuth >= 360.0L ? 0.0L : azimuth;
}

std::string BearingText(long double azimuth) {
  // Rounded once, in hundredths of a second of the whole circle, so that a
  // quadrant's angle never prints as 60 seconds or past 90 degrees.
  const long long circle = 360LL * 360000LL;
  long long h = std::llround(std::fmod(azimuth, 360.0L) * 360000.0L);
  h = ((h % circle) + circle) % circle;
  const long long quarter = 90LL * 360000LL;
  const bool north = h <= quarter || h > 3 * quarter;
  const bool east = h <= 2 * quarter;
  const long long angle = h <= quarter ? h : h <= 2 * quarter ? 2 * quarter - h : h <= 3 * quarter ? h - 2 * quarter : 4 * quarter - h;
  const long long degrees = angle / 360000, minutes = angle / 6000 % 60, hundredths = angle % 6000;
  char text[64];
  std::snprintf(text, sizeof text, "%c %lldd%02lldm%02lld.%02llds %c", north ? 'N' : 'S', degrees, minutes,
                hundredths / 100, hundredths % 100, east ? 'E' : 'W');
  return text;
}
