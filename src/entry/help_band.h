#pragma once

#include "lines/codes.h"
#include "lines/help_catalogue.h"
#include "shell/curve_state.h"

// Help and notice lines in the band, the offsets from curveState; only the
// ending-station notice waits. An undefined code draws the empty frame.
void ShowHelp(HelpCode code);

// The offsets a station table of mode stakes: a transition table's are the
// transition's own, any other's the offset lines.
HelpValues TableOffsets(const CurveState& curve, TableMode mode);

// A help line with the offsets of a station table of mode.
void ShowTableHelp(HelpCode code, TableMode mode);
