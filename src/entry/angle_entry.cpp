/*
 * Takes an angle as degrees, minutes and seconds in an entry box within the text window at rows 14
 * to 20. EnterDmsAngle and EnterDegreeOfCurve both run the same loop. EnterDegreeOfCurve wraps it
 * between BeginDefinitionChoice and EndDefinitionChoice, so the degrees field passes letters to
 * DefinitionLetter while that choice is open. Each pass redraws the prompt, asks the three parts
 * and converts them with DmsToDecimal. Too large a value is rejected with a band box and zero with
 * a message, and the loop asks again. It returns once the angle is nonzero, or when degrees is
 * escaped with cancel set.
 */
#include "entry/angle_entry.h"

#include <cassert>
#include <string>
#include <string_view>

#include "entry/band_box.h"
#include "entry/definition_choice.h"
#include "entry/entry_box.h"
#include "entry/field_editor.h"
#include "entry/value_entry.h"
#include "lines/error_boxes.h"
#include "lines/prompt_catalogue.h"
#include "numbers/angles.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

// The box's fourth row; from column 3 on it also covers a zero message.
constexpr std::string_view LabelsLine =
    "║ Degree <enter>     Minute <enter>      Second <enter>                     ║";

// Rows of the window 1, 14, 80, 20.
constexpr int PromptRow = 2;
constexpr int FieldRow = 3;

void WriteHidden(int column, int row, std::string_view text) {
  GotoXY(column, row);
  HidePointer();
  Write(text);
  ShowPointer();
}

// One part of the angle: its label, then its field. False when escaped.
bool AskPart(int labelColumn, std::string_view label, bool wholeNumber, bool minusAllowed, double& typed,
             bool& cancel, void (*onLetter)(int) = nullptr) {
  WriteHidden(labelColumn, FieldRow, label);
  GotoXY(labelColumn + 5, FieldRow);
  // The field starts five columns after its label, inside the blanks that pad the label.
  EditNumericField(typed, cancel, wholeNumber, true, minusAllowed, Units::Feet, onLetter);
  return !cancel;
}

void BackToTheBox() {
  // A band box changes the screen, so the help area is cleared and the box's window is set again
  // before rows are addressed.
  ClearHelpArea();
  Window(1, 14, 80, 20);
}

}  // namespace

static void EnterAngleParts(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                            bool& cancel, bool minusAllowed);

void EnterDmsAngle(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                   bool& cancel, bool minusAllowed) {
  EnterAngleParts(degrees, minutes, seconds, decimal, code, cancel, minusAllowed);
}

void EnterDegreeOfCurve(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                        bool& cancel, DegreeDefinition& definition) {
  BeginDefinitionChoice(definition);
  EnterAngleParts(degrees, minutes, seconds, decimal, code, cancel, false);
  EndDefinitionChoice();
}

static void EnterAngleParts(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                            bool& cancel, bool minusAllowed) {
  const AnglePrompt* entry = FindAnglePrompt(code);
  // Without the assert, an unknown code falls back to an empty prompt and no half-turn limit.
  assert(entry != nullptr && "undefined angle prompt code");
  const std::string_view prompt = entry ? entry->prompt : "";
  const std::string zeroMessage = std::string(AngleZeroMessage(code)) + HitAnyKey;
  const bool belowHalfTurn = entry && entry->belowHalfTurn;

  DrawEntryBox(LabelsLine);
  for (;;) {
    HidePointer();
    GotoXY(3, FieldRow);
    // Blanks 67 columns of the field row, wiping the previous entries or the zero message.
    Write(std::string(67, ' '));
    GotoXY(3, PromptRow);
    Write(prompt);
    ShowPointer();
    // The definition note goes right after the prompt's text on the same row.
    if (DefinitionChoiceOpen()) ShowDefinitionNote(3 + (int)prompt.size(), PromptRow);

    double typed = 0.0;
    // Escape in degrees leaves the dialog; in minutes or seconds it asks the
    // whole angle again.
    if (!AskPart(3, "Deg:     ", true, minusAllowed, typed, cancel, DefinitionChoiceOpen() ? DefinitionLetter : nullptr))
      return;
    degrees = typed;
    // continue redraws and asks degrees again, although degrees already holds this pass's value.
    if (!AskPart(13, "Min:    ", true, minusAllowed, typed, cancel)) continue;
    minutes = typed;
    if (!AskPart(23, "Sec:     ", false, minusAllowed, typed, cancel)) continue;
    seconds = typed;

    // decimal is assigned before the checks, so a rejected entry still leaves its value there
    // until the next pass.
    decimal = DmsToDecimal(degrees, minutes, seconds);
    // The limit first: 200 degrees 70 minutes is too large, not badly written.
    if (belowHalfTurn && decimal >= 180.0) {
      ShowAngleTooLarge();
      BackToTheBox();
      continue;
    }
    if (minutes >= 60.0 || seconds >= 60.0) {
      ShowMinSecTooLarge();
      BackToTheBox();
      continue;
    }
    // Any nonzero angle, negative ones included, ends the dialog.
    if (decimal != 0.0) return;

    WriteHidden(3, FieldRow, zeroMessage);
    // Escape here is undone by the degrees field that follows.
    WaitKeyOrButton(cancel);
    GotoXY(3, FieldRow);
    // Rewrites the labels row from column 3 without its border, restoring the labels that the zero
    // message covered.
    Write(LabelsLine.substr(std::string_view("║ ").size()));
    WriteLn();
  }
}

void ShowAngleTooLarge() { ShowBandBox(AngleTooLargeBox); }

void ShowMinSecTooLarge() { ShowBandBox(MinSecTooLargeBox); }
