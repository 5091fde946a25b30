#pragma once

#include <optional>

#include "compound/compound_curve.h"

// The numbers of a compound curve: two or three circular arcs turning the same
// way, each meeting the next on a common tangent. Central angles in radians.

// A central angle as typed (decimal degrees) in the radians the solver keeps,
// and back in degrees for the arc's own elements and table.
double ArcAngleRadians(double degrees);
double ArcAngleDegrees(double radians);

// Tangent of one arc: R tan(delta / 2).
double ArcTangentLength(double radius, double centralAngle);
// Length of one arc: delta R.
double ArcLength(double radius, double centralAngle);

// The curve has a PI in front of its PC only while its central angles sum to
// less than a half turn; at or past it the tangent triangle opens up and its
// sines vanish or change sign. A hair below the half turn is refused as well,
// so that rounding in the typed angles cannot let a sum of exactly 180 degrees
// through with a tangent of 1e16 ft.
bool CompoundAnglesMeet(long double angleSum);

struct CompoundTangents {
  double pcToPi = 0.0;  // along the first tangent
  double piToPt = 0.0;  // along the second tangent
};

// Law of sines in the triangle of the common tangent (T1 + T2 long) and the
// PI, whose angles at the ends of the common tangent are delta1 and delta2.
CompoundTangents TwoArcTangents(double tangent1, double tangent2, double delta1, double delta2);

// The first two arcs give the vertex V of the tangent at the second PCC; the
// triangle V, third arc's vertex, PI (side T3 + B from V, angles delta1 +
// delta2 at V and delta3 at the vertex) gives the rest by the law of sines.
CompoundTangents ThreeArcTangents(double tangent1, double tangent2, double tangent3, double delta1, double delta2,
                                  double delta3);

// The curve of arcCount (2 or 3) arcs with the tangents of each arc and of
// the whole curve from its radius1.. and delta1..; nothing when the angles
// reach a half turn in sum or any result would not be finite. A two-arc
// curve's tangent3 is left as given.
std::optional<CompoundCurve> SolveCompoundCurve(CompoundCurve curve, int arcCount);
