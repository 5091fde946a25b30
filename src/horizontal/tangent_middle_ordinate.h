#pragma once

#include "lines/codes.h"

// Tangent with middle ordinate can belong to two curves. The central angles
// (decimal degrees) of the curves that reproduce both values; a candidate of 0
// means none. failure is MessageName::TangentMiddleOrdinate when no curve
// fits, 0 otherwise.
struct TangentMiddleOrdinateCandidates {
  MessageCode failure = 0;
  double delta1 = 0.0;
  double delta2 = 0.0;
};

TangentMiddleOrdinateCandidates CandidatesOfTangentAndMiddleOrdinate(double tangent, double middleOrdinate);

// The two candidates from the central angles of the three roots (0 for a root
// that does not reproduce the values): those left, in root order; when all
// three are left, the two smaller; when none, that failure.
TangentMiddleOrdinateCandidates ChooseCandidates(double delta1, double delta2, double delta3);

// The radius of the chosen curve: R = T / tan(delta / 2).
double RadiusOfTangentAndDelta(double tangent, double delta);
