#pragma once

#include "core/codes.h"

// Results and errors in the band on rows 22-25, chosen by code ('a'-'z',
// 'A'-'E'); values come from curveState. Error codes (and 'z', 'A', 'B', 'D',
// 'E') wait for a key or button, reporting Escape into CancelFlag. An
// undefined code draws the empty frame.
void ShowMessage(MessageCode code);
