#include "entry/help_lines.h"

#include <string>

#include "shell/shared_state.h"
#include "entry/messages.h"
#include "entry/value_entry.h"
#include "numbers/real_format.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"

namespace {

const std::string blank65(65, ' ');
const std::string blank66(66, ' ');

struct HelpText {
  HelpCode code;
  std::string (*row23)();
  const std::string* row24;
};

#define TEXT(literal) [] { return std::string(literal); }
const std::string gradientsLength = "length = vertical curve length                                   ";
const std::string pointLine = "point = known point on curve and its elevation                   ";
const std::string rightButton = "  To print with mouse:  Point & press the right mouse button     ";

const HelpText catalogue[] = {
    {'a', TEXT("g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent "), &gradientsLength},
    {'b', TEXT("g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent "), &pointLine},
    {'c', TEXT("g1 = gradient of 1st tangent   length = vertical curve length    "), &pointLine},
    {'d', TEXT("g2 = gradient of 2nd tangent   length = vertical curve length    "), &pointLine},
    {'f',
     [] {
       return "    Offset #1 = " + FormatReal(curveState.offset1, 1, 4) + "     Offset #2 = " +
              FormatReal(curveState.offset2, 1, 4) + "       ";
     },
     &blank65},
    {'g', [] { return "                   Offset #1 = " + FormatReal(curveState.offset1, 1, 4) + "                   "; },
     &blank65},
    {'h', TEXT("      To print:  Hold down the control key and press enter       "), &rightButton},
    {'j', TEXT(" Ending Station Cannot be less than or equal to Beginning Station "), &blank66},
    {'k', TEXT("                   Stations from TS to SC                         "), &blank66},
    {'l', TEXT("                   Stations from CS to ST                         "), &blank66},
};
#undef TEXT

}  // namespace

void ShowHelp(HelpCode code) {
  DrawHelpFrame();
  for (const HelpText& help : catalogue) {
    if (help.code != code) continue;
    HidePointer();
    GotoXY(8, 23);
    Write(help.row23());
    GotoXY(8, 24);
    Write(*help.row24);
    ShowPointer();
    if (code == 'j') WaitKeyOrButton(CancelFlag);
    return;
  }
}

std::string HelpSentence(HelpCode code) {
  for (const HelpText& help : catalogue)
    if (help.code == code) return Sentence({help.row23(), *help.row24});
  return {};
}
