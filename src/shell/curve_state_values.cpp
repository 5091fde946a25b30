#include "shell/curve_state_values.h"

#include "compound/compound_geometry.h"
#include "horizontal/curve_elements.h"
#include "shell/shared_state.h"

VerticalCurve VerticalCurveOf(const CurveState& s) {
  VerticalCurve c;
  c.pvcStation = s.pvcStation;
  c.pviStation = s.pviStation;
  c.pvtStation = s.pvtStation;
  c.pvcElevation = s.pvcElevation;
  c.pviElevation = s.pviElevation;
  c.pvtElevation = s.pvtElevation;
  c.grade1Percent = s.grade1Percent;
  c.grade2Percent = s.grade2Percent;
  c.grade1 = s.grade1;
  c.grade2 = s.grade2;
  c.verticalLength = s.verticalLength;
  c.knownPointStation = s.knownPointStation;
  c.knownPointElevation = s.knownPointElevation;
  c.increment = s.increment;
  c.gradeConstant1 = s.gradeConstant1;
  c.gradeConstant2 = s.gradeConstant2;
  c.gradeConstant3 = s.gradeConstant3;
  c.gradeConstant4 = s.gradeConstant4;
  c.verticalMiddleOrdinate = s.verticalMiddleOrdinate;
  c.rateOfGradeChange = s.rateOfGradeChange;
  c.turningPointDistance = s.turningPointDistance;
  c.turningPointStation = s.turningPointStation;
  c.baseElevation = s.baseElevation;
  c.stationCount = s.stationCount;
  return c;
}

void StoreVerticalCurve(CurveState& s, const VerticalCurve& c) {
  s.pvcStation = c.pvcStation;
  s.pviStation = c.pviStation;
  s.pvtStation = c.pvtStation;
  s.pvcElevation = c.pvcElevation;
  s.pviElevation = c.pviElevation;
  s.pvtElevation = c.pvtElevation;
  s.grade1Percent = c.grade1Percent;
  s.grade2Percent = c.grade2Percent;
  s.grade1 = c.grade1;
  s.grade2 = c.grade2;
  s.verticalLength = c.verticalLength;
  s.knownPointStation = c.knownPointStation;
  s.knownPointElevation = c.knownPointElevation;
  s.increment = c.increment;
  s.gradeConstant1 = c.gradeConstant1;
  s.gradeConstant2 = c.gradeConstant2;
  s.gradeConstant3 = c.gradeConstant3;
  s.gradeConstant4 = c.gradeConstant4;
  s.verticalMiddleOrdinate = c.verticalMiddleOrdinate;
  s.rateOfGradeChange = c.rateOfGradeChange;
  s.turningPointDistance = c.turningPointDistance;
  s.turningPointStation = c.turningPointStation;
  s.baseElevation = c.baseElevation;
  s.stationCount = c.stationCount;
}

StationTableCurve StationTableCurveOf(const CurveState& s) {
  StationTableCurve c;
  c.degreeOfCurve = s.degreeOfCurve;
  c.radius = s.radius;
  c.offset1 = s.offset1;
  c.offset2 = s.offset2;
  // The transition flow enters its stretch into the simple curve's fields,
  // which the help line and the message of its stations read.
  c.transition = {s.pcStation, s.ptStation, s.offset1, s.offset2, s.increment};
  c.pvcStation = s.pvcStation;
  c.grade1 = s.grade1;
  c.rateOfGradeChange = s.rateOfGradeChange;
  c.baseElevation = s.baseElevation;
  c.gradeConstants = {s.gradeConstant1, s.gradeConstant2, s.gradeConstant3, s.gradeConstant4};
  return c;
}

SimpleCurve SimpleCurveOf(const CurveState& s) {
  SimpleCurve c;
  c.delta = s.delta;
  c.deltaDms = s.deltaDms;
  c.degreeOfCurve = s.degreeOfCurve;
  c.degreeDms = s.degreeDms;
  c.radius = s.radius;
  c.tangent = s.tangent;
  c.lengthOfCurve = s.lengthOfCurve;
  c.longChord = s.longChord;
  c.middleOrdinate = s.middleOrdinate;
  c.external = s.external;
  c.pointDistanceFromPi = s.pointDistanceFromPi;
  c.pointOffsetFromTangent = s.pointOffsetFromTangent;
  c.pcStation = s.pcStation;
  c.piStation = s.piStation;
  c.ptStation = s.ptStation;
  c.firstSubchord = s.firstSubchord;
  c.lastSubchord = s.lastSubchord;
  c.increment = s.increment;
  c.offset1 = s.offset1;
  c.offset2 = s.offset2;
  c.stationCount = s.stationCount;
  return c;
}

void StoreSimpleCurve(CurveState& s, const SimpleCurve& c) {
  s.delta = c.delta;
  s.deltaDms = c.deltaDms;
  s.degreeOfCurve = c.degreeOfCurve;
  s.degreeDms = c.degreeDms;
  s.radius = c.radius;
  s.tangent = c.tangent;
  s.lengthOfCurve = c.lengthOfCurve;
  s.longChord = c.longChord;
  s.middleOrdinate = c.middleOrdinate;
  s.external = c.external;
  s.pointDistanceFromPi = c.pointDistanceFromPi;
  s.pointOffsetFromTangent = c.pointOffsetFromTangent;
  s.pcStation = c.pcStation;
  s.piStation = c.piStation;
  s.ptStation = c.ptStation;
  s.firstSubchord = c.firstSubchord;
  s.lastSubchord = c.lastSubchord;
  s.increment = c.increment;
  s.offset1 = c.offset1;
  s.offset2 = c.offset2;
  s.stationCount = c.stationCount;
}

CompoundCurve CompoundCurveOf(const CurveState& s) {
  CompoundCurve c;
  c.radius1 = s.radius1;
  c.radius2 = s.radius2;
  c.radius3 = s.radius3;
  c.delta1 = s.delta1;
  c.delta2 = s.delta2;
  c.delta3 = s.delta3;
  c.delta1Dms = s.delta1Dms;
  c.delta2Dms = s.delta2Dms;
  c.delta3Dms = s.delta3Dms;
  c.tangent1 = s.tangent1;
  c.tangent2 = s.tangent2;
  c.tangent3 = s.tangent3;
  c.tangentPcPi = s.tangentPcPi;
  c.tangentPiPt = s.tangentPiPt;
  c.pcStation = s.pcStation;
  c.piStation = s.piStation;
  c.ptStation = s.ptStation;
  c.pccStation = s.pccStation;
  c.pcc2Station = s.pcc2Station;
  return c;
}

void StoreCompoundCurve(CurveState& s, const CompoundCurve& c) {
  s.radius1 = c.radius1;
  s.radius2 = c.radius2;
  s.radius3 = c.radius3;
  s.delta1 = c.delta1;
  s.delta2 = c.delta2;
  s.delta3 = c.delta3;
  s.delta1Dms = c.delta1Dms;
  s.delta2Dms = c.delta2Dms;
  s.delta3Dms = c.delta3Dms;
  s.tangent1 = c.tangent1;
  s.tangent2 = c.tangent2;
  s.tangent3 = c.tangent3;
  s.tangentPcPi = c.tangentPcPi;
  s.tangentPiPt = c.tangentPiPt;
  s.pcStation = c.pcStation;
  s.piStation = c.piStation;
  s.ptStation = c.ptStation;
  s.pccStation = c.pccStation;
  s.pcc2Station = c.pcc2Station;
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
