#include "entry/value_entry.h"

#include <cassert>
#include <string>
#include <string_view>

#include "shell/shared_state.h"
#include "entry/definition_choice.h"
#include "entry/entry_box.h"
#include "entry/field_editor.h"
#include "entry/message_band.h"
#include "lines/message_catalogue.h"
#include "lines/prompt_catalogue.h"
#include "numbers/feet_limit.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/unit_settings.h"

namespace {

constexpr int LastBoxColumn = 76;

void WriteHidden(int column, int row, std::string_view text) {
  GotoXY(column, row);
  HidePointer();
  Write(text);
  ShowPointer();
}

}  // namespace

void EnterValue(double& value, bool& cancel, PromptCode code, const ValueEntryOptions& options) {
  const ValuePrompt* entry = FindValuePrompt(code);
  assert(entry != nullptr && "undefined prompt code");
  const std::string prompt = PromptInUnits(entry ? entry->prompt : "", unitsInForce);
  const std::string zeroMessage = std::string(ValueZeroMessage(code)) + HitAnyKey;

  if (options.definition) BeginDefinitionChoice(*options.definition, DefinitionKeys::InNote);
  DrawEntryBox(EmptyBoxLine);
  for (;;) {
    HidePointer();
    GotoXY(3, 2);
    Write(prompt);
    // A field asked again starts clean: nothing of the refused text stays.
    const int fieldColumn = WhereX();
    if (fieldColumn <= LastBoxColumn) {
      Write(std::string(LastBoxColumn - fieldColumn + 1, ' '));
      GotoXY(fieldColumn, 2);
    }
    ShowPointer();
    if (options.definition) {
      ShowDefinitionNote(3, 3);
      GotoXY(fieldColumn, 2);
    }
    EditNumericField(value, cancel, false, options.plainNumber, options.minusAllowed, unitsInForce,
                     options.definition ? DefinitionLetter : nullptr);
    if (!cancel && !WithinFeetLimit(value)) {
      // Not every digit printed would be right: data in error, asked again.
      ShowMessage(MessageName::ErrorInData);
      DrawHelpFrame();
      DrawEntryBox(EmptyBoxLine);
      if (options.definition) BeginDefinitionChoice(*options.definition, DefinitionKeys::InNote);
      continue;
    }
    if (cancel || options.zeroAllowed || value != 0.0) {
      if (options.definition) EndDefinitionChoice();
      return;
    }

    WriteHidden(3, 4, zeroMessage);
    // The acknowledgement reports into the shared flag; the entry goes on.
    WaitKeyOrButton(CancelFlag);
    GotoXY(3, 4);
    Write(std::string(69, ' '));
  }
}
