#pragma once

#include <functional>

#include "core/codes.h"
#include "core/curve_state.h"
#include "horizontal/known_element.h"

// Messages of the solvers (their numeric codes).
namespace SolverMessage {
inline constexpr MessageCode None = 0;
inline constexpr MessageCode ArcNotUnderTwoTangents = 103;
inline constexpr MessageCode ChordNotUnderTwoTangents = 104;
inline constexpr MessageCode TangentMiddleOrdinate = 105;
inline constexpr MessageCode TangentExternal = 106;
inline constexpr MessageCode ChordNotUnderArc = 107;
inline constexpr MessageCode MiddleOrdinateNotUnderArc = 108;
inline constexpr MessageCode MiddleOrdinateNotUnderExternal = 109;
inline constexpr MessageCode ErrorInData = 110;
inline constexpr MessageCode ErrorInDataRadius = 111;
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
PairSolution SolvePair(KnownElement first, KnownElement second, const CurveState& known);

// The curve through a point on it, x back from the PI along the tangent and
// y square to the tangent (pointDistanceFromPi, pointOffsetFromTangent), with
// Delta, DegreeOfCurve, Radius or Tangent as the second element.
PairSolution SolvePointAndElement(KnownElement second, const CurveState& known);
