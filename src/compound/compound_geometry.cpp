#include "compound/compound_geometry.h"

#include <cmath>
#include <initializer_list>

#include "numbers/angles.h"

namespace {

// About 0.00002 seconds of arc: far above the rounding of typed angles, far
// below anything a crew would stake.
constexpr long double HalfTurnAllowance = 1e-10L;

}  // namespace

double ArcAngleRadians(double degrees) { return (double)(degrees * DegToRad); }

double ArcAngleDegrees(double radians) { return (double)(radians * RadToDeg); }

double ArcTangentLength(double radius, double centralAngle) {
  return (double)((long double)Tan(centralAngle / 2.0) * radius);
}

double ArcLength(double radius, double centralAngle) { return (double)((long double)centralAngle * radius); }

bool CompoundAnglesMeet(long double angleSum) { return angleSum < Pi - HalfTurnAllowance; }

CompoundTangents TwoArcTangents(double tangent1, double tangent2, double delta1, double delta2) {
  long double common = (long double)tangent1 + tangent2;
  long double opposite = std::sin((long double)delta1 + delta2);
  CompoundTangents result;
  result.pcToPi = (double)(std::sin((long double)delta2) * common / opposite + tangent1);
  result.piToPt = (double)(std::sin((long double)delta1) * common / opposite + tangent2);
  return result;
}

CompoundTangents ThreeArcTangents(double tangent1, double tangent2, double tangent3, double delta1, double delta2,
                                  double delta3) {
  long double common = (long double)tangent1 + tangent2;
  long double firstTwo = (long double)delta1 + delta2;
  long double a = std::sin((long double)delta2) * common / std::sin(firstTwo) + tangent1;
  long double b = std::sin((long double)delta1) * common / std::sin(firstTwo) + tangent2;
  long double s = std::sin(Pi - delta1 - delta2 - delta3);
  long double side = (long double)tangent3 + b;
  CompoundTangents result;
  result.pcToPi = (double)(a + side * std::sin((long double)delta3) / s);
  result.piToPt = (double)(tangent3 + side * std::sin(firstTwo) / s);
  return result;
}

std::optional<CompoundCurve> SolveCompoundCurve(CompoundCurve state, int arcCount) {
  long double angleSum = (long double)state.delta1 + state.delta2 + (arcCount == 3 ? state.delta3 : 0.0);
  if (!CompoundAnglesMeet(angleSum)) return std::nullopt;
  double t1 = ArcTangentLength(state.radius1, state.delta1);
  double t2 = ArcTangentLength(state.radius2, state.delta2);
  double t3 = arcCount == 3 ? ArcTangentLength(state.radius3, state.delta3) : 0.0;
  CompoundTangents whole = arcCount == 3 ? ThreeArcTangents(t1, t2, t3, state.delta1, state.delta2, state.delta3)
                                         : TwoArcTangents(t1, t2, state.delta1, state.delta2);
  for (double x : {t1, t2, t3, whole.pcToPi, whole.piToPt})
    if (!std::isfinite(x)) return std::nullopt;
  state.tangent1 = t1;
  state.tangent2 = t2;
  if (arcCount == 3) state.tangent3 = t3;
  state.tangentPcPi = whole.pcToPi;
  state.tangentPiPt = whole.piToPt;
  return state;
}
