#pragma once

#include "lines/codes.h"

// The help shown when the ending station is not after the beginning one.
inline constexpr HelpCode EndingNotAfterBeginning = 106;

// A transition runs forward: its ending station lies after its beginning.
bool TransitionEndingAccepted(double beginStation, double endStation);
