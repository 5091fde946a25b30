#pragma once

#include "shell/curve_state.h"
#include "stations/station_list.h"

// The program's shared state lives here, for the whole run.
extern CurveState curveState;
extern StationList stationList;

// Cancel flags: every entry clears the flag it is given when it starts and
// sets it on Escape or the close box.
extern bool CancelFlag;
extern bool horizontalCancel;
extern bool verticalCancel;

// false: reports go to the screen; true: to the printer.
extern bool printerTarget;

// Back to the state of a fresh start (tests use it between cases).
void ResetSharedState();
