#pragma once

#include "lines/codes.h"

// Everything after a simple curve is solved: known station, increment,
// offsets, stations and the output menu. cancel is set when the user escaped
// from the known-station menu.
void StationCurve(bool& cancel);
// PC, PI or PT station of a curve of the given kind (CurveKindName), entered
// and the others derived. cancel is set when the user
// left the menu.
void KnownStationMenu(bool& cancel, CurveKind kind);
