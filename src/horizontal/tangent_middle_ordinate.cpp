#include "horizontal/tangent_middle_ordinate.h"

#include <algorithm>
#include <cmath>

#include "lines/message_catalogue.h"
#include "numbers/angles.h"

namespace {

constexpr long double RootTest = 1e-6L;  // feet
constexpr long double ThreeRootMargin = 0.999999999999L;
constexpr long double TwoThirdsPi = 2.09439510239319549L;
constexpr long double FourThirdsPi = 4.18879020478639098L;
constexpr long double OneThird = 1.0L / 3.0L;
constexpr long double OneTwentySeventh = 1.0L / 27.0L;

}  // namespace

TangentMiddleOrdinateCandidates CandidatesOfTangentAndMiddleOrdinate(double tangent, double middleOrdinate) {
  TangentMiddleOrdinateCandidates result;
  const long double t = tangent, m = middleOrdinate;
  // Squaring T = R tan h and M = R (1 - cos h) gives R^3 + a R^2 + T^2 R + b = 0,
  // one of whose roots the squaring brought in; solved by the trigonometric
  // form of the reduced cubic.
  const long double a = -t * t / (2.0L * m) - m / 2.0L;
  const long double b = -t * t * m / 2.0L;
  const long double p = (3.0L * t * t - a * a) * OneThird;
  const long double q = (2.0L * a * a * a - 9.0L * a * t * t + 27.0L * b) * OneTwentySeventh;
  if (-1.0L / (3.0L * p) < 0.0L) {
    result.failure = MessageName::TangentMiddleOrdinate;
    return result;
  }
  const long double scale = 2.0L * std::sqrt(-p / 3.0L);
  const long double c = 3.0L * q / (p * scale);
  if (!(c * c < ThreeRootMargin)) {
    result.failure = MessageName::TangentMiddleOrdinate;
    return result;
  }
  const long double theta = ArcCos((double)c) * OneThird;
  const long double shifts[3] = {0.0L, TwoThirdsPi, FourThirdsPi};
  double deltas[3];
  for (int k = 0; k < 3; ++k) {
    long double root = scale * std::cos(theta + shifts[k]) - a / 3.0L;
    long double delta = 2.0L * std::atan(t / root);
    long double middle = (1.0L - std::cos(delta / 2.0L)) * root;
    if (std::fabs(middle - m) > RootTest || !std::isfinite(middle)) delta = 0.0L;
    deltas[k] = (double)(delta * RadToDeg);
  }
  return ChooseCandidates(deltas[0], deltas[1], deltas[2]);
}

TangentMiddleOrdinateCandidates ChooseCandidates(double delta1, double delta2, double delta3) {
  TangentMiddleOrdinateCandidates result;
  // All three surviving has no meaning for the cubic as derived; the two
  // flatter curves are offered.
  double kept[3];
  int count = 0;
  for (double delta : {delta1, delta2, delta3})
    if (delta != 0.0) kept[count++] = delta;
  if (count == 3) {
    std::sort(kept, kept + 3);
    count = 2;
  }
  if (count == 0) {
    result.failure = MessageName::TangentMiddleOrdinate;
    return result;
  }
  result.delta1 = kept[0];
  result.delta2 = count == 2 ? kept[1] : 0.0;
  return result;
}

double RadiusOfTangentAndDelta(double tangent, double delta) {
  return (double)((long double)tangent / Tan((double)(delta * DegToRad / 2.0L)));
}
