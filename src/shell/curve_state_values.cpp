#include "shell/curve_state_values.h"

#include "shell/unit_settings.h"

#include "compound/compound_geometry.h"
#include "horizontal/curve_elements.h"
#include "shell/shared_state.h"

namespace {

// The store's fields beside the engine's, one list for both directions of
// copying, so that they cannot drift apart.
template <class Store, class Value, class Visit>
void VerticalFields(Store& store, Value& value, Visit visit) {
  visit(store.pvcStation, value.pvcStation);
  visit(store.pviStation, value.pviStation);
  visit(store.pvtStation, value.pvtStation);
  visit(store.pvcElevation, value.pvcElevation);
  visit(store.pviElevation, value.pviElevation);
  visit(store.pvtElevation, value.pvtElevation);
  visit(store.grade1Percent, value.grade1Percent);
  visit(store.grade2Percent, value.grade2Percent);
  visit(store.grade1, value.grade1);
  visit(store.grade2, value.grade2);
  visit(store.verticalLength, value.verticalLength);
  visit(store.knownPointStation, value.knownPointStation);
  visit(store.knownPointElevation, value.knownPointElevation);
  visit(store.increment, value.increment);
  visit(store.gradeConstant1, value.gradeConstant1);
  visit(store.gradeConstant2, value.gradeConstant2);
  visit(store.gradeConstant3, value.gradeConstant3);
  visit(store.gradeConstant4, value.gradeConstant4);
  visit(store.verticalMiddleOrdinate, value.verticalMiddleOrdinate);
  visit(store.rateOfGradeChange, value.rateOfGradeChange);
  visit(store.turningPointDistance, value.turningPointDistance);
  visit(store.turningPointStation, value.turningPointStation);
  visit(store.baseElevation, value.baseElevation);
  visit(store.stationCount, value.stationCount);
}

}  // namespace

VerticalCurve VerticalCurveOf(const CurveState& s) {
  VerticalCurve c;
  VerticalFields(s, c, [](const auto& stored, auto& field) { field = stored; });
  c.units = unitsInForce;
  return c;
}

void StoreVerticalCurve(CurveState& s, const VerticalCurve& c) {
  VerticalFields(s, c, [](auto& stored, const auto& field) { stored = field; });
}

StationTableCurve StationTableCurveOf(const CurveState& s) {
  StationTableCurve c;
  c.degreeOfCurve = s.degreeOfCurve;
  c.radius = s.radius;
  c.offset1 = s.offset1;
  c.offset2 = s.offset2;
  c.transition = {s.transitionBegin, s.transitionEnd, s.transitionBeginOffset, s.transitionEndOffset, s.increment};
  c.pvcStation = s.pvcStation;
  c.grade1 = s.grade1;
  c.rateOfGradeChange = s.rateOfGradeChange;
  c.baseElevation = s.baseElevation;
  c.gradeConstants = {s.gradeConstant1, s.gradeConstant2, s.gradeConstant3, s.gradeConstant4};
  c.units = unitsInForce;
  c.transition.units = unitsInForce;
  return c;
}

namespace {

// The store's fields beside the engine's, one list for both directions of
// copying, so that they cannot drift apart.
template <class Store, class Value, class Visit>
void SimpleFields(Store& store, Value& value, Visit visit) {
  visit(store.delta, value.delta);
  visit(store.deltaDms, value.deltaDms);
  visit(store.degreeOfCurve, value.degreeOfCurve);
  visit(store.degreeDms, value.degreeDms);
  visit(store.degreeDefinition, value.degreeDefinition);
  visit(store.radius, value.radius);
  visit(store.tangent, value.tangent);
  visit(store.lengthOfCurve, value.lengthOfCurve);
  visit(store.longChord, value.longChord);
  visit(store.middleOrdinate, value.middleOrdinate);
  visit(store.external, value.external);
  visit(store.pointDistanceFromPi, value.pointDistanceFromPi);
  visit(store.pointOffsetFromTangent, value.pointOffsetFromTangent);
  visit(store.pcStation, value.pcStation);
  visit(store.piStation, value.piStation);
  visit(store.ptStation, value.ptStation);
  visit(store.firstSubchord, value.firstSubchord);
  visit(store.lastSubchord, value.lastSubchord);
  visit(store.increment, value.increment);
  visit(store.offset1, value.offset1);
  visit(store.offset2, value.offset2);
  visit(store.stationCount, value.stationCount);
}

}  // namespace

SimpleCurve SimpleCurveOf(const CurveState& s) {
  SimpleCurve c;
  SimpleFields(s, c, [](const auto& stored, auto& field) { field = stored; });
  c.units = unitsInForce;
  return c;
}

void StoreSimpleCurve(CurveState& s, const SimpleCurve& c) {
  SimpleFields(s, c, [](auto& stored, const auto& field) { stored = field; });
}

namespace {

// The store's fields beside the engine's, one list for both directions of
// copying, so that they cannot drift apart.
template <class Store, class Value, class Visit>
void CompoundFields(Store& store, Value& value, Visit visit) {
  visit(store.radius1, value.radius1);
  visit(store.radius2, value.radius2);
  visit(store.radius3, value.radius3);
  visit(store.delta1, value.delta1);
  visit(store.delta2, value.delta2);
  visit(store.delta3, value.delta3);
  visit(store.delta1Dms, value.delta1Dms);
  visit(store.delta2Dms, value.delta2Dms);
  visit(store.delta3Dms, value.delta3Dms);
  visit(store.tangent1, value.tangent1);
  visit(store.tangent2, value.tangent2);
  visit(store.tangent3, value.tangent3);
  visit(store.tangentPcPi, value.tangentPcPi);
  visit(store.tangentPiPt, value.tangentPiPt);
  visit(store.pcStation, value.pcStation);
  visit(store.piStation, value.piStation);
  visit(store.ptStation, value.ptStation);
  visit(store.pccStation, value.pccStation);
  visit(store.pcc2Station, value.pcc2Station);
  visit(store.degreeDefinition, value.degreeDefinition);
}

}  // namespace

CompoundCurve CompoundCurveOf(const CurveState& s) {
  CompoundCurve c;
  CompoundFields(s, c, [](const auto& stored, auto& field) { field = stored; });
  c.units = unitsInForce;
  return c;
}

void StoreCompoundCurve(CurveState& s, const CompoundCurve& c) {
  CompoundFields(s, c, [](auto& stored, const auto& field) { stored = field; });
}

namespace {

struct StoredPlace {
  double SimpleCurve::*element;
  double CurveState::*stored;
};

constexpr StoredPlace storedElements[] = {
    {&SimpleCurve::delta, &CurveState::delta},
    {&SimpleCurve::degreeOfCurve, &CurveState::degreeOfCurve},
    {&SimpleCurve::radius, &CurveState::radius},
    {&SimpleCurve::tangent, &CurveState::tangent},
    {&SimpleCurve::lengthOfCurve, &CurveState::lengthOfCurve},
    {&SimpleCurve::longChord, &CurveState::longChord},
    {&SimpleCurve::middleOrdinate, &CurveState::middleOrdinate},
    {&SimpleCurve::external, &CurveState::external},
};

}  // namespace

double& StoredElement(CurveState& state, double SimpleCurve::*field) {
  for (const StoredPlace& place : storedElements)
    if (place.element == field) return state.*place.stored;
  return state.delta;
}

DmsAngle& StoredElement(CurveState& state, DmsAngle SimpleCurve::*field) {
  return field == &SimpleCurve::degreeDms ? state.degreeDms : state.deltaDms;
}

void ComputeCurveElements(CurveState& state) {
  SimpleCurve curve = SimpleCurveOf(state);
  ComputeCurveElements(curve);
  StoreSimpleCurve(state, curve);
}

void ComputeCurveElements() { ComputeCurveElements(curveState); }

void DeriveStations(CurveKind kind, KnownPoint known, CurveState& state) {
  const StationedArcs arcs =
      kind == 'a' ? SimpleCurveArcs(SimpleCurveOf(state)) : CompoundCurveArcs(CompoundCurveOf(state), kind == 'b' ? 2 : 3);
  CurveStations given;
  given.pc = state.pcStation;
  given.pi = state.piStation;
  given.pt = state.ptStation;
  given.pcc = state.pccStation;
  given.pcc2 = state.pcc2Station;
  const CurveStations derived = DeriveStations(arcs, known, given);
  state.pcStation = derived.pc;
  state.piStation = derived.pi;
  state.ptStation = derived.pt;
  state.pccStation = derived.pcc;
  state.pcc2Station = derived.pcc2;
}

bool PcBeforeZero(KnownPoint known, const CurveState& state) { return PcBeforeZero(known, state.pcStation); }

bool SolveCompoundCurve(CurveState& state, int arcCount) {
  const std::optional<CompoundCurve> solved = SolveCompoundCurve(CompoundCurveOf(state), arcCount);
  if (!solved) return false;
  StoreCompoundCurve(state, *solved);
  return true;
}
