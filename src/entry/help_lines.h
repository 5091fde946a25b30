#pragma once

#include <string>

#include "lines/codes.h"

// Help and notice lines in the band; only 'j' waits. An undefined code draws
// the empty frame.
void ShowHelp(HelpCode code);

// The text of a help line as one sentence, as the command line says it;
// empty for an undefined code.
std::string HelpSentence(HelpCode code);
