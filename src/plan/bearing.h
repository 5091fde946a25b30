#pragma once

// A quadrant bearing: angle degrees (0 to 90) from north or south toward
// east or west.
struct QuadrantBearing {
  bool fromNorth = true;
  long double angle = 0.0L;
  bool towardEast = true;
};

// Its azimuth, clockwise from north, 0 <= azimuth < 360.
long double AzimuthOfBearing(const QuadrantBearing& bearing);
