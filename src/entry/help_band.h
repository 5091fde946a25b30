#pragma once

#include "lines/codes.h"
#include "lines/help_catalogue.h"

// Help and notice lines in the band, the offsets from curveState; only the
// ending-station notice waits. An undefined code draws the empty frame.
void ShowHelp(HelpCode code);
