#include "tools/area_formulas.h"

#include <cmath>

#include "numbers/angles.h"

HeronResult HeronArea(double a, double b, double c) {
  HeronResult r;
  r.semiPerimeter = (double)(((long double)a + b + c) * 0.5L);
  // The product is taken with the stored semi-perimeter, so that a flat
  // triangle's product comes out 0 rather than just below it.
  const long double s = r.semiPerimeter;
  const long double product = (s - a) * s * (s - b) * (s - c);
  r.product = (double)product;
  r.valid = std::isfinite(r.product) && !(product < 0.0L);
  // A flat triangle can give a product of -0; its area is still 0.
  if (r.valid) r.area = (double)std::sqrt(std::fabs(product));
  return r;
}

double SectorAreaOf(double r, double delta) { return (double)((long double)r * r * Pi * delta / 360.0L); }

double AnnulusAreaOf(double inner, double outer, double delta) {
  return (double)(((long double)outer * outer - (long double)inner * inner) * Pi * delta / 360.0L);
}

double AngleSumOf(double first, double second) { return (double)((long double)second + first); }

double AngleDifferenceOf(double first, double second) { return (double)std::fabs((long double)second - first); }
