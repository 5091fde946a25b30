#pragma once

#include <optional>

// K, the length of curve per percent of algebraic difference in grade:
// L / |g2 - g1| with the grades (fractions) in percent. None for equal
// grades, where no curve is needed.
std::optional<double> KValue(double grade1, double grade2, double length);

// A crest where the grade falls through the curve (g2 below g1), a sag where
// it rises; equal grades make neither.
enum class VerticalCurveType { Crest, Sag, None };
VerticalCurveType CurveTypeOf(double grade1, double grade2);
