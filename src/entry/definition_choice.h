#pragma once

#include "horizontal/degree_of_curve.h"

// The degree of curve's definition chosen by a letter in an open numeric
// field, C the chord and A the arc one, the choice shown in the entry box at
// the note's place and the keys in the help band, or, where the band holds a
// result the user still reads, in the note itself. One field is open at a
// time; the field hands its letters to DefinitionLetter.
enum class DefinitionKeys { InHelpBand, InNote };
void BeginDefinitionChoice(DegreeDefinition& definition, DefinitionKeys keys = DefinitionKeys::InHelpBand);
// Where the box shows the choice (the window of the entry box, rows 14-20).
void ShowDefinitionNote(int column, int row);
void DefinitionLetter(int letter);
// True while a choice is open.
bool DefinitionChoiceOpen();
// The help band cleared (when it held the keys), the box's window back.
void EndDefinitionChoice();
