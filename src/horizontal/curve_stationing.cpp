#include "horizontal/curve_stationing.h"

void StationCurve(bool& cancel) { cancel = true; }
void KnownStationMenu(bool& cancel, CurveKind) { cancel = true; }
