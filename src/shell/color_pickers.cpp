#include "shell/color_pickers.h"

#include "lines/codes.h"
#include "entry/value_entry.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/keys.h"

namespace {

struct Picker {
  int ColorSettings::*field;
  int limit;              // the colours offered are 0 .. limit - 1
  bool sampleBackground;  // the sample shows the colour as background, else as text
  const char* sample;
};

const Picker background{&ColorSettings::backgroundColor, 8, true, "                 "};
const Picker foreground{&ColorSettings::foregroundColor, 15, false, "   Foreground    "};
const Picker pointer{&ColorSettings::pointerColor, 8, true, "                 "};
const Picker firstLetter{&ColorSettings::firstLetterColor, 15, false, "  First Letter   "};

constexpr int optionsBarItem = 5;

void DrawSampleBox() {
  HidePointer();
  UseMenuColors();
  GotoXY(17, 7);
  Write("╔═════════════════╗");
  GotoXY(17, 8);
  Write("║                 ║");
  GotoXY(17, 9);
  Write("╚═════════════════╝");
  ShowPointer();
}

void ShowSample(const Picker& picker, int value) {
  HidePointer();
  GotoXY(18, 8);
  if (picker.sampleBackground)
    TextBackground(value);
  else
    TextColor(value);
  Write(picker.sample);
  ShowPointer();
}

// The colours stay in memory for this run; the user learns they were not kept.
void ReportSaveFailure() {
  DrawHelpFrame();
  HidePointer();
  GotoXY(8, 23);
  Write(" Colours could not be saved to scolor.dat ");
  ShowPointer();
  bool escaped = false;
  WaitKeyOrButton(escaped);
  ClearHelpArea();
}

void RunPicker(const Picker& picker) {
  DrawSampleBox();
  int& value = colors.*picker.field;
  int oldValue = value;
  for (;;) {
    ++value;
    if (value >= picker.limit) value = 0;
    ShowSample(picker, value);
    int key = ReadKey();
    if (key == Key::Escape) {
      value = oldValue;
      break;
    }
    if (key == Key::CtrlQ) break;
  }
  // The picker reads keys only; a click made meanwhile must not act on the
  // menu that opens next.
  DiscardClicks();
  if (value != oldValue && !SaveColorSettings()) ReportSaveFailure();
  pendingBarItem = optionsBarItem;
}

}  // namespace

void PickBackground() { RunPicker(background); }
void PickForeground() { RunPicker(foreground); }
void PickPointer() { RunPicker(pointer); }
void PickFirstLetter() { RunPicker(firstLetter); }
