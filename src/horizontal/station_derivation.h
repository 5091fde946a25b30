#pragma once

#include "lines/codes.h"
#include "shell/curve_state.h"

// The point of the curve whose station the user knows.
enum class KnownPoint { PC = 1, PI = 2, PT = 3 };

// The other stations of a curve of the given kind ('a' simple, 'b' two arcs,
// 'c' three arcs) from the known one. Stations run along the arc: the PT is
// the PC plus the length of curve, not the PI plus the tangent.
void DeriveStations(CurveKind kind, KnownPoint known, CurveState& curve);

// A PC derived back from a known PI or PT that falls before 0+00: the
// known-station menu refuses the curve.
bool PcBeforeZero(KnownPoint known, const CurveState& curve);

// An offset line farther out than the radius, which the offset entry refuses.
bool OffsetOverRadius(double offset, double radius);

// offset1 the smaller non-zero offset, offset2 the larger or 0.
void OrderOffsets(double& offset1, double& offset2);
