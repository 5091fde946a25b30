#pragma once

#include "core/codes.h"

// Help and notice lines in the band; only 'j' waits. An undefined code draws
// the empty frame.
void ShowHelp(HelpCode code);
