#pragma once

#include "lines/codes.h"

// The question of a value entry and, when the value may be refused as zero,
// the sentence that refuses it (nullptr: the code is always entered with zero
// allowed).
struct ValuePrompt {
  PromptCode code;
  const char* prompt;
  const char* zeroMessage;
};

// The prompt of a code 'a'-'z' or 'A'-'R'; nullptr for any other code.
const ValuePrompt* FindValuePrompt(PromptCode code);

// The question of an angle entry in degrees, minutes and seconds, and the
// sentence that refuses a zero angle.
struct AnglePrompt {
  PromptCode code;
  const char* prompt;
  const char* zeroMessage;
  bool belowHalfTurn;  // a central angle: 180 degrees or more is refused
};

// The angle prompt of a code 'a'-'h'; nullptr for any other code.
const AnglePrompt* FindAnglePrompt(PromptCode code);

// The sentence refusing a zero for a value or angle code; a general one for a
// code that has none.
const char* ValueZeroMessage(PromptCode code);
const char* AngleZeroMessage(PromptCode code);
