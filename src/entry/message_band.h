#pragma once

#include "lines/codes.h"
#include "lines/message_catalogue.h"
#include "shell/curve_state.h"

// The values a result shows, from the program's curve.
MessageValues MessageValuesOf(const CurveState& curve);

// Results and errors in the band on rows 22-25, chosen by code; values come
// from curveState. Error codes (and the angle and area results) wait for a
// key or button, reporting Escape into CancelFlag. An undefined code draws
// the empty frame.
void ShowMessage(MessageCode code);
