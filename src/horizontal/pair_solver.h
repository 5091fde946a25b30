#pragma once

#include <functional>

#include "lines/codes.h"
#include "horizontal/simple_curve.h"
#include "horizontal/known_element.h"

// A solve that no check refused (the refusals are named in MessageName).
namespace SolverMessage {
inline constexpr MessageCode None = 0;
}  // namespace SolverMessage

// A solved curve (radius in feet, delta in decimal degrees), or the message
// of the check that refused the values.
struct PairSolution {
  MessageCode failure = SolverMessage::None;
  double radius = 0.0;
  double delta = 0.0;
};

// The iterations give up after this many rounds.
inline constexpr int FixedPointRoundLimit = 100000;

struct FixedPointOutcome {
  bool settled = false;
  double delta = 0.0;  // radians: the last value the update was applied to
};

// Iterates delta <- update(delta) from pi/4 until two values agree within
// tolerance. An update that stops giving a finite value, or that has not
// settled after FixedPointRoundLimit rounds, leaves settled false.
FixedPointOutcome FixedPointDelta(const std::function<long double(double)>& update, long double tolerance);

// The curve from two known elements (neither GivenPoint, different, in either
// order) whose values are in known. Tangent with middle ordinate has two
// curves and is solved by the pick-one dialog instead; here it is refused as
// an error in data, as is the pair of degree of curve with radius.
PairSolution SolvePair(KnownElement first, KnownElement second, const SimpleCurve& known);

// The curve through a point on it, x back from the PI along the tangent and
// y square to the tangent (pointDistanceFromPi, pointOffsetFromTangent), with
// Delta, DegreeOfCurve, Radius or Tangent as the second element.
PairSolution SolvePointAndElement(KnownElement second, const SimpleCurve& known);
