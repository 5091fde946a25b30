#pragma once

#include "shell/curve_state.h"
#include "stations/station_table.h"
#include "vertical/vertical_curve.h"

// The full-screen program keeps one CurveState; the engine takes and returns
// small typed values. These carry fields between the two.

VerticalCurve VerticalCurveOf(const CurveState& state);
void StoreVerticalCurve(CurveState& state, const VerticalCurve& curve);

// Every family's part, so that any table mode can be built from the store.
StationTableCurve StationTableCurveOf(const CurveState& state);
