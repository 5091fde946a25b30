#pragma once

#include "lines/codes.h"

// The question of a value entry and, when the value may be refused as zero,
// what is said then (nullptr: the code is always entered with zero allowed).
struct ValuePrompt {
  PromptCode code;
  const char* prompt;
  const char* zeroMessage;
};

// The prompt of a code 'a'-'z' or 'A'-'R'; nullptr for any other code.
const ValuePrompt* FindValuePrompt(PromptCode code);
