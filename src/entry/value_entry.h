#pragma once

#include "lines/codes.h"

// What a refusal in an entry box asks after its sentence.
inline constexpr const char* HitAnyKey = " <Hit any key to continue>";

// The boxed entry of one value on rows 14-18, its prompt chosen by code
// ('a'-'z', 'A'-'R'). A forbidden zero shows the code's zero message and asks
// again. cancel is true on return when the user escaped; the value is then
// meaningless.
void EnterValue(double& value, bool& cancel, bool zeroAllowed, PromptCode code, bool plainNumber,
                bool minusAllowed);

// Waits for one key or one mouse press; escaped tells whether the key was
// Escape. Keys typed after it stay for whoever asks next.
void WaitKeyOrButton(bool& escaped);
