#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/units.h"

// The unit the full-screen program works in: every prompt that names a
// unit, every station field and every report follow it. It is chosen by the
// Options item "Units" and kept in sunits.dat beside scolor.dat (its own
// file, so scolor.dat keeps its four numbers); `curvecalc --units` starts a
// run in a unit without changing the file.
extern Units unitsInForce;

// The unit a run was started in (--units), ahead of sunits.dat; nullopt
// reads the file.
void SetStartingUnits(std::optional<Units> units);

// sunits.dat: the unit's name on one line (feet, us-feet or metres; the other
// names ReadUnits takes are read too). Blanks around it are skipped; nothing
// when the text names no unit.
std::optional<Units> ParseUnitSettings(std::string_view text);
std::string UnitSettingsText(Units units);

// At start: the starting unit if one was given, else sunits.dat's, else feet.
// A file that is missing or names no unit leaves feet (and is not touched).
void LoadUnitSettings();
// Replaces sunits.dat with unitsInForce, as scolor.dat is replaced; false
// when it could not be written (the old file then stays as it was).
bool SaveUnitSettings();

// The Options item: cycles feet, US survey feet and metres on a sample until
// Ctrl-Q keeps one or Escape restores the old one; saves sunits.dat when the
// unit changed, and asks the bar to open Options again.
void PickUnits();
