#pragma once

#include "lines/codes.h"
#include "lines/message_catalogue.h"
#include "shell/curve_state.h"

// The values the result of code shows, from the program's curve: the
// beginning and ending stations are the transition's.
MessageValues MessageValuesOf(const CurveState& curve, MessageCode code);

// Results and errors in the band on rows 22-25, chosen by code; values come
// from curveState. Error codes (and the angle and area results) wait for a
// key or button, reporting Escape into CancelFlag. An undefined code draws
// the empty frame.
void ShowMessage(MessageCode code);
