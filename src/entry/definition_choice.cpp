#include "entry/definition_choice.h"

#include <string>

#include "entry/help_band.h"
#include "lines/help_catalogue.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

DegreeDefinition* chosen = nullptr;
DefinitionKeys keysShown = DefinitionKeys::InHelpBand;
int noteColumn = 0, noteRow = 0;

void WriteNote() {
  if (chosen == nullptr || noteColumn == 0) return;
  std::string note = *chosen == DegreeDefinition::Chord ? "(chord definition)" : "(arc definition)  ";
  if (keysShown == DefinitionKeys::InNote) note += " C = chord definition, A = arc definition";
  Window(1, 14, 80, 20);
  GotoXY(noteColumn, noteRow);
  HidePointer();
  Write(note);
  ShowPointer();
}

}  // namespace

void BeginDefinitionChoice(DegreeDefinition& definition, DefinitionKeys keys) {
  chosen = &definition;
  keysShown = keys;
  noteColumn = noteRow = 0;
  if (keys == DefinitionKeys::InHelpBand) ShowHelp(HelpName::DegreeDefinitionKeys);
  Window(1, 14, 80, 20);
}

void ShowDefinitionNote(int column, int row) {
  noteColumn = column;
  noteRow = row;
  WriteNote();
}

void DefinitionLetter(int letter) {
  if (chosen == nullptr) return;
  if (letter == 'c' || letter == 'C') *chosen = DegreeDefinition::Chord;
  if (letter == 'a' || letter == 'A') *chosen = DegreeDefinition::Arc;
  WriteNote();
}

bool DefinitionChoiceOpen() { return chosen != nullptr; }

void EndDefinitionChoice() {
  chosen = nullptr;
  if (keysShown == DefinitionKeys::InHelpBand) ClearHelpArea();
  Window(1, 14, 80, 20);
}
