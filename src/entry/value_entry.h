#pragma once

#include <string>

#include "lines/codes.h"

// The boxed entry of one value on rows 14-18, its prompt chosen by code
// ('a'-'z', 'A'-'R'). A forbidden zero shows the code's zero message and asks
// again. cancel is true on return when the user escaped; the value is then
// meaningless.
void EnterValue(double& value, bool& cancel, bool zeroAllowed, PromptCode code, bool plainNumber,
                bool minusAllowed);

// Waits for one key or one mouse press; escaped tells whether the key was
// Escape. Keys typed after it stay for whoever asks next.
void WaitKeyOrButton(bool& escaped);

// What the entry of code says when it refuses a zero, as one sentence.
std::string ZeroRefusal(PromptCode code);
