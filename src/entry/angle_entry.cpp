#include "entry/angle_entry.h"

#include <cassert>
#include <string>
#include <string_view>

#include "entry/band_box.h"
#include "entry/entry_box.h"
#include "entry/field_editor.h"
#include "entry/messages.h"
#include "entry/value_entry.h"
#include "numbers/angles.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

struct AnglePrompt {
  PromptCode code;
  const char* prompt;
  const char* zeroMessage;
  bool belowHalfTurn;  // a central angle: 180 degrees or more is refused
};

constexpr const char* DeltaZero = "Delta Angle cannot be zero! <Hit any key to continue>";
constexpr const char* AngleZero = "Angle cannot be zero! <Hit any key to continue>";

constexpr AnglePrompt anglePrompts[] = {
    {'a', "Enter Delta Angle: ", DeltaZero, true},
    {'b', "Enter Degree of Curve: ", "Degree of Curve cannot be zero! <Hit any key to continue>", false},
    {'c', "Enter Delta Angle One: ", DeltaZero, true},
    {'d', "Enter Delta Angle Two: ", DeltaZero, true},
    {'e', "Enter Delta Angle Three: ", DeltaZero, false},
    {'f', "Enter Angle in DMS: ", AngleZero, false},
    {'g', "Enter Angle #1 in DMS: ", AngleZero, false},
    {'h', "Enter Angle #2 in DMS: ", AngleZero, false},
};

const AnglePrompt* FindAnglePrompt(PromptCode code) {
  for (const AnglePrompt& entry : anglePrompts) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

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
             bool& cancel) {
  WriteHidden(labelColumn, FieldRow, label);
  GotoXY(labelColumn + 5, FieldRow);
  EditNumericField(typed, cancel, wholeNumber, true, minusAllowed);
  return !cancel;
}

void BackToTheBox() {
  ClearHelpArea();
  Window(1, 14, 80, 20);
}

}  // namespace

void EnterDmsAngle(double& degrees, double& minutes, double& seconds, double& decimal, PromptCode code,
                   bool& cancel, bool minusAllowed) {
  const AnglePrompt* entry = FindAnglePrompt(code);
  assert(entry != nullptr && "undefined angle prompt code");
  const std::string_view prompt = entry ? entry->prompt : "";
  const std::string_view zeroMessage = entry ? entry->zeroMessage : AngleZero;
  const bool belowHalfTurn = entry && entry->belowHalfTurn;

  DrawEntryBox(LabelsLine);
  for (;;) {
    HidePointer();
    GotoXY(3, FieldRow);
    Write(std::string(67, ' '));
    GotoXY(3, PromptRow);
    Write(prompt);
    ShowPointer();

    double typed = 0.0;
    // Escape in degrees leaves the dialog; in minutes or seconds it asks the
    // whole angle again.
    if (!AskPart(3, "Deg:     ", true, minusAllowed, typed, cancel)) return;
    degrees = typed;
    if (!AskPart(13, "Min:    ", true, minusAllowed, typed, cancel)) continue;
    minutes = typed;
    if (!AskPart(23, "Sec:     ", false, minusAllowed, typed, cancel)) continue;
    seconds = typed;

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
    if (decimal != 0.0) return;

    WriteHidden(3, FieldRow, zeroMessage);
    // Escape here is undone by the degrees field that follows.
    WaitKeyOrButton(cancel);
    GotoXY(3, FieldRow);
    Write(LabelsLine.substr(std::string_view("║ ").size()));
    WriteLn();
  }
}

namespace {

constexpr std::string_view AngleTooLarge[] = {
    "│           The Delta Angle cannot be greater than or equal to           │",
    "│                             180 degrees!                               │"};
constexpr std::string_view MinSecTooLarge[] = {
    "│             Angle minutes & seconds cannot be greater than or          │",
    "│                            equal to 60!                                │"};

}  // namespace

void ShowAngleTooLarge() { ShowBandBox(AngleTooLarge[0], AngleTooLarge[1]); }

void ShowMinSecTooLarge() { ShowBandBox(MinSecTooLarge[0], MinSecTooLarge[1]); }

std::string AngleRefusal(PromptCode code, const DmsAngle& typed, double decimal) {
  const AnglePrompt* entry = FindAnglePrompt(code);
  // The order of the entry's own checks.
  if (entry != nullptr && entry->belowHalfTurn && decimal >= 180.0) return Sentence({AngleTooLarge[0], AngleTooLarge[1]});
  if (typed.minutes >= 60.0 || typed.seconds >= 60.0) return Sentence({MinSecTooLarge[0], MinSecTooLarge[1]});
  if (decimal == 0.0) return Sentence({entry != nullptr ? entry->zeroMessage : AngleZero});
  return {};
}
