#pragma once

#include "lines/codes.h"
#include "lines/message_catalogue.h"
#include "vertical/vertical_curve.h"

// The point of the curve known with its elevation, by the letter of its item
// in the Vertical pull-down.
enum class VerticalAnchor : char { Pvc = 'a', Pvi = 'b', Pvt = 'c' };

// The three further facts known besides the anchor.
enum class VerticalVariant {
  GradesLength = 1,           // g1:g2:length
  GradesPoint = 2,            // g1:g2:point
  FirstGradeLengthPoint = 3,  // g1:length:point
  SecondGradeLengthPoint = 4  // g2:length:point
};

// What a solve answers: None, or the MessageName code the flow shows
// (StationOverflow goes back to the increment entry, any other ends the case).
namespace VerticalFault {
inline constexpr MessageCode None = 0;
}  // namespace VerticalFault

// A vertical curve is laid out in at most this many increments, which leaves
// room in the station list for intermediate stations.
inline constexpr long double VerticalIncrementLimit = 900.0L;

// The result of a solve: the curve, or the fault that stopped it (then the
// curve is only the facts as given).
struct VerticalSolution {
  MessageCode fault = VerticalFault::None;
  VerticalCurve curve;
};

// From the entered facts in facts (grades in percent): the missing grade
// (in percent) or length, the three stations checked against the increment
// limit, the elevations, and the elements every case derives, the grades as
// decimal fractions among them. A solve never yields a value that is not a
// finite number, nor a curve that leaves its known point outside PVC..PVT:
// such input answers ErrorInData.
// The command line lays out more increments than the screen's list holds:
// incrementLimit says how many.
VerticalSolution SolveVerticalCurve(const VerticalCurve& facts, VerticalAnchor anchor, VerticalVariant variant,
                                    long double incrementLimit = VerticalIncrementLimit);

// Grades from percent to fractions, then the middle ordinate, the rate of
// grade change, the distance from the PVC to the zero slope (-10 when the
// grades are equal) and the curve's elevation at the PVC worked back from the
// PVI.
void DeriveVerticalElements(VerticalCurve& curve);

// The curve has a high or low point between its ends.
bool HasTurningPoint(const VerticalCurve& curve);

// The elevation of the high or low point.
double TurningPointElevation(const VerticalCurve& curve);
