#pragma once

#include "compound/compound_curve.h"
#include "horizontal/simple_curve.h"
#include "horizontal/station_derivation.h"
#include "lines/codes.h"
#include "shell/curve_state.h"
#include "stations/station_table.h"
#include "vertical/vertical_curve.h"

// The full-screen program keeps one CurveState; the engine takes and returns
// small typed values. These carry fields between the two.

VerticalCurve VerticalCurveOf(const CurveState& state);
void StoreVerticalCurve(CurveState& state, const VerticalCurve& curve);

// Every family's part, so that any table mode can be built from the store.
StationTableCurve StationTableCurveOf(const CurveState& state);

SimpleCurve SimpleCurveOf(const CurveState& state);
void StoreSimpleCurve(CurveState& state, const SimpleCurve& curve);

CompoundCurve CompoundCurveOf(const CurveState& state);
void StoreCompoundCurve(CurveState& state, const CompoundCurve& curve);

// Where a simple curve's typed element is kept in the store.
double& StoredElement(CurveState& state, double SimpleCurve::*field);
DmsAngle& StoredElement(CurveState& state, DmsAngle SimpleCurve::*field);

// The engine's steps on the store, for the screens.

// The elements of the simple curve from its radius and delta.
void ComputeCurveElements(CurveState& state);
void ComputeCurveElements();

// The other stations of a curve of the given kind ('a' simple, 'b' two arcs,
// 'c' three arcs) from the known one; a simple curve's points of compound
// curvature, and a two-arc curve's second one, are left alone.
void DeriveStations(CurveKind kind, KnownPoint known, CurveState& state);
bool PcBeforeZero(KnownPoint known, const CurveState& state);

// Solves the compound curve of arcCount arcs into the store; false, writing
// nothing, when it has no solution.
bool SolveCompoundCurve(CurveState& state, int arcCount);
