#include "entry/intermediate_station_entry.h"

#include <string>
#include <string_view>

#include "entry/entry_box.h"
#include "entry/key_or_button.h"
#include "entry/value_entry.h"
#include "lines/band_text.h"
#include "lines/prompt_catalogue.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/keys.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/shared_state.h"
#include "shell/shared_station_list.h"
#include "stations/intermediate_stations.h"
#include "stations/station_list.h"

namespace {

// Inside the box's borders; its last inner line is free while a station is asked.
constexpr int lastInnerColumn = 76;
constexpr int messageRow = 4;

enum class Answer { Yes, No, Leave };

void DrawBox() {
  DrawEntryBox(EmptyBoxLine);
  HidePointer();
}

void WriteQuestion(bool anyMore, bool yesChosen) {
  Window(1, 14, 80, 20);
  HidePointer();
  GotoXY(3, 2);
  UseMenuColors();
  Write(anyMore ? "Any more intermediate stations?     " : "Do you need intermediate stations?  ");
  TextBackground(yesChosen ? colors.pointerColor : colors.backgroundColor);
  Write("Y");
  TextBackground(colors.backgroundColor);
  Write(")es or ");
  TextBackground(yesChosen ? colors.backgroundColor : colors.pointerColor);
  Write("N");
  TextBackground(colors.backgroundColor);
  Write(")o" + std::string(22, ' '));
  ShowPointer();
}

// Clicks on the close box, Y and N, and keys, in the order they came.
Answer WaitAnswer(bool anyMore, bool& yesChosen) {
  for (;;) {
    KeyOrButton input = NextKeyOrButton();
    if (input.button) {
      if (LeftClickAt(0, 1, 13)) return Answer::Leave;
      if (LeftClickAt(38, 39, 14)) return Answer::Yes;
      if (LeftClickAt(46, 47, 14)) return Answer::No;
      continue;
    }
    if (input.key == 0) {
      if (input.scanCode == Key::Left || input.scanCode == Key::Right) {
        yesChosen = !yesChosen;
        WriteQuestion(anyMore, yesChosen);
      }
      continue;
    }
    if (input.key == Key::Escape) return Answer::Leave;
    if (input.key == Key::Enter) return yesChosen ? Answer::Yes : Answer::No;
    if (input.key == 'Y' || input.key == 'y') return Answer::Yes;
    if (input.key == 'N' || input.key == 'n') return Answer::No;
  }
}

// A notice at the cursor, then a wait; an Escape there only reaches
// CancelFlag.
void Notice(std::string_view text) {
  HidePointer();
  UseMenuColors();
  Write(text);
  ShowPointer();
  WaitKeyOrButton(CancelFlag);
}

// After the typed value when the box has room for it there, else on the
// box's last line: a long value leaves too little before the border.
void RangeNotice(std::string_view text) {
  if (WhereX() + (int)text.size() - 1 > lastInnerColumn) GotoXY(3, messageRow);
  Notice(text);
}

}  // namespace

void AskIntermediateStations(bool& intermediateCancel, const double& first, const double& last, char rangeLetter) {
  const double from = first;
  const double to = last;
  bool anyMore = false;
  bool yesChosen = false;
  bool drawBox = true;
  for (;;) {
    if (drawBox) DrawBox();
    drawBox = false;
    WriteQuestion(anyMore, yesChosen);
    Answer answer = WaitAnswer(anyMore, yesChosen);
    if (answer == Answer::Leave) {
      intermediateCancel = true;
      return;
    }
    if (answer == Answer::No) return;
    anyMore = true;

    if (curveState.stationCount >= StationList::capacity) {
      // No room for another row: say so in the blank end of the question line.
      GotoXY(51, 2);
      Notice(PlaceInRow(ListFullMessage(), {1, 1, 0}));
      continue;
    }

    double station = 0.0;
    EnterValue(station, CancelFlag, PromptName::Station, {.zeroAllowed = true, .plainNumber = false});
    if (CancelFlag) return;
    if (!StationInStretch(station, from, to)) {
      RangeNotice(OutsideStretchMessage(rangeLetter));
      drawBox = true;  // nothing of the value or the message stays beside the question
      continue;
    }
    if (StationListed(station)) {
      drawBox = true;
      continue;
    }
    InsertStation(station);
  }
}
