#pragma once

#include "entry/wait_key_or_button.h"
#include "horizontal/degree_of_curve.h"
#include "lines/codes.h"

// What a refusal in an entry box asks after its sentence.
inline constexpr const char* HitAnyKey = " <Hit any key to continue>";

// How a value entry takes its value.
struct ValueEntryOptions {
  bool zeroAllowed = false;
  bool plainNumber = true;  // false: a station field (12+34.56)
  bool minusAllowed = false;
  // Where set, the field also takes the degree of curve's definition (C
  // chord, A arc) for a radius that the curve is stationed by, shown with
  // its keys under the prompt (the help band keeps what it shows).
  DegreeDefinition* definition = nullptr;
};

// The boxed entry of one value on rows 14-18, its prompt chosen by code
// (PromptName). A forbidden zero shows the code's zero message and asks
// again. cancel is true on return when the user escaped; the value is then
// meaningless.
void EnterValue(double& value, bool& cancel, PromptCode code, const ValueEntryOptions& options);
