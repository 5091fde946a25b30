#include "lines/entry_refusals.h"

#include "lines/band_text.h"
#include "lines/error_boxes.h"
#include "lines/prompt_catalogue.h"

std::string ZeroRefusal(PromptCode code) { return SentenceOf(ValueZeroMessage(code)); }

std::string AngleRefusal(PromptCode code, const DmsAngle& typed, double decimal) {
  const AnglePrompt* entry = FindAnglePrompt(code);
  // The limit first: 200 degrees 70 minutes is too large, not badly written.
  if (entry != nullptr && entry->belowHalfTurn && decimal >= 180.0) return SentenceOf(AngleTooLargeBox.text);
  if (typed.minutes >= 60.0 || typed.seconds >= 60.0) return SentenceOf(MinSecTooLargeBox.text);
  if (decimal == 0.0) return SentenceOf(AngleZeroMessage(code));
  return {};
}
