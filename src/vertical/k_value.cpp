#include "vertical/k_value.h"

#include <cmath>

std::optional<double> KValue(double grade1, double grade2, double length) {
  const long double change = std::fabs(((long double)grade2 - grade1) * 100.0L);
  if (change == 0.0L) return std::nullopt;
  return (double)((long double)length / change);
}

VerticalCurveType CurveTypeOf(double grade1, double grade2) {
  if (grade2 < grade1) return VerticalCurveType::Crest;
  if (grade2 > grade1) return VerticalCurveType::Sag;
  return VerticalCurveType::None;
}
