#pragma once

// A station list holds the stations at every increment from first to last
// only up to a limit; past it the flows refuse the increment.
inline constexpr long double StationIncrementLimit = 1000.0L;

// More than limit increments between first and last; an increment of 0 never
// overflows (the list then holds the two ends).
bool StationsOverflow(double first, double last, double increment, long double limit = StationIncrementLimit);
