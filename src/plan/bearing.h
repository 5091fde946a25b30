#pragma once

#include <string>

// A quadrant bearing: angle degrees (0 to 90) from north or south toward
// east or west.
struct QuadrantBearing {
  bool fromNorth = true;
  long double angle = 0.0L;
  bool towardEast = true;
};

// Its azimuth, clockwise from north, 0 <= azimuth < 360.
long double AzimuthOfBearing(const QuadrantBearing& bearing);

// The quadrant bearing of an azimuth (degrees clockwise from north), written
// to hundredths of a second as the bearing options read it: "N 45d30m15.00s E".
// Due north, east, south and west are N 0 E, N 90 E, S 0 E, S 90 W.
std::string BearingText(long double azimuth);
