#include "shell/unit_settings.h"

#include <unistd.h>

#include <cctype>
#include <iterator>

#include "entry/value_entry.h"
#include "platform/crt.h"
#include "platform/text_files.h"
#include "shell/color_settings.h"
#include "shell/keys.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

Units unitsInForce = Units::Feet;

namespace {

const char* const unitFileName = "sunits.dat";
// A unit's name needs a few bytes; a huge file is not read whole.
constexpr std::size_t unitFileReadLimit = 4096;
constexpr int optionsBarItem = 5;

std::optional<Units> startingUnits;

// The three in the order the picker offers them, as its sample shows them.
constexpr struct {
  Units units;
  const char* sample;
} unitSamples[] = {
    {Units::Feet, "      Feet       "},
    {Units::UsFeet, " US Survey Feet  "},
    {Units::Metres, "     Metres      "},
};
constexpr int unitCount = (int)std::size(unitSamples);

int IndexOf(Units units) {
  for (int k = 0; k < unitCount; ++k)
    if (unitSamples[k].units == units) return k;
  return 0;
}

void DrawSample(int index) {
  HidePointer();
  UseMenuColors();
  GotoXY(17, 7);
  Write("╔═════════════════╗");
  GotoXY(17, 8);
  Write("║");
  Write(unitSamples[index].sample);
  Write("║");
  GotoXY(17, 9);
  Write("╚═════════════════╝");
  ShowPointer();
}

void ReportSaveFailure() {
  DrawHelpFrame();
  HidePointer();
  GotoXY(8, 23);
  Write(" Units could not be saved to sunits.dat ");
  ShowPointer();
  bool escaped = false;
  WaitKeyOrButton(escaped);
  ClearHelpArea();
}

}  // namespace

void SetStartingUnits(std::optional<Units> units) { startingUnits = units; }

std::optional<Units> ParseUnitSettings(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace((unsigned char)text[first])) ++first;
  while (last > first && std::isspace((unsigned char)text[last - 1])) --last;
  return ReadUnits(text.substr(first, last - first));
}

std::string UnitSettingsText(Units units) { return std::string(UnitsName(units)) + "\r\n"; }

void LoadUnitSettings() {
  unitsInForce = Units::Feet;
  if (startingUnits) {
    unitsInForce = *startingUnits;
    return;
  }
  std::string text;
  if (!ReadTextFile(unitFileName, text, unitFileReadLimit)) return;
  unitsInForce = ParseUnitSettings(text).value_or(Units::Feet);
}

bool SaveUnitSettings() {
  // A units file made read-only stays as it is, as the colour file does.
  const std::string path = FilePath(unitFileName);
  if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return false;
  return WriteTextFileAtomic(unitFileName, UnitSettingsText(unitsInForce));
}

void PickUnits() {
  const int oldIndex = IndexOf(unitsInForce);
  int index = oldIndex;
  for (;;) {
    index = (index + 1) % unitCount;
    DrawSample(index);
    const int key = ReadKey();
    if (key == Key::Escape) {
      index = oldIndex;
      break;
    }
    if (key == Key::CtrlQ) break;
  }
  // The picker reads keys only; a click made meanwhile must not act on the
  // menu that opens next.
  DiscardClicks();
  unitsInForce = unitSamples[index].units;
  if (index != oldIndex && !SaveUnitSettings()) ReportSaveFailure();
  pendingBarItem = optionsBarItem;
}
