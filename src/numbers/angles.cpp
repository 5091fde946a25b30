#include "numbers/angles.h"

#include <cmath>

double ArcSin(double x) {
  long double s = std::sqrt(1.0L - (long double)x * x);
  return (double)std::atan((long double)x / s);
}

double ArcCos(double x) {
  long double s = std::sqrt(1.0L - (long double)x * x);
  return (double)(HalfPi - std::atan((long double)x / s));
}

double Power(double base, double exponent) {
  return (double)std::exp((long double)exponent * std::log((long double)base));
}

double Tan(double x) {
  long double sine = std::sin((long double)x);
  long double cosine = std::cos((long double)x);
  return (double)(sine / cosine);
}

void DecimalToDms(double value, double& degrees, double& minutes, double& seconds) {
  constexpr long double carryThreshold = 59.995L;
  long double whole = std::trunc((long double)value);
  degrees = (double)whole;
  long double m = ((long double)value - whole) * 60.0L;
  minutes = (double)std::trunc(m);
  seconds = (double)((m - std::trunc(m)) * 60.0L);
  if (seconds > carryThreshold) {
    minutes = minutes + 1.0;
    seconds = 0.0;
  }
  if (minutes > carryThreshold) {
    degrees = degrees + 1.0;
    minutes = 0.0;
  }
}

double DmsToDecimal(double degrees, double minutes, double seconds) {
  return (double)((long double)minutes / 60.0L + degrees + (long double)seconds / 3600.0L);
}
