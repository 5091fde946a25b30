#include "stations/station_overflow.h"

bool StationsOverflow(double first, double last, double increment, long double limit) {
  return increment != 0.0 && ((long double)last - first) / increment > limit;
}
