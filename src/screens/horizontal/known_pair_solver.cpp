#include "screens/horizontal/known_pair_solver.h"

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "entry/message_band.h"
#include "horizontal/pair_solver.h"
#include "screens/horizontal/pick_one.h"
#include "shell/screen_regions.h"

namespace {

void Apply(const PairSolution& solution) {
  if (solution.failure != SolverMessage::None) {
    // radius and delta keep what they held; the flow asks again.
    ShowMessage(solution.failure);
    ClearHelpArea();
    horizontalCancel = true;
    return;
  }
  curveState.radius = solution.radius;
  curveState.delta = solution.delta;
}

}  // namespace

void SolveKnownPair(KnownElement first, KnownElement second) {
  if ((first == KnownElement::Tangent && second == KnownElement::MiddleOrdinate) ||
      (first == KnownElement::MiddleOrdinate && second == KnownElement::Tangent)) {
    PickOne(horizontalCancel);
    return;
  }
  Apply(SolvePair(first, second, SimpleCurveOf(curveState)));
}

void SolveGivenPoint(KnownElement second) { Apply(SolvePointAndElement(second, SimpleCurveOf(curveState))); }
