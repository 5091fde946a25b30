#include "screens/horizontal/pick_one.h"

#include <string>

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "entry/key_or_button.h"
#include "entry/entry_box.h"
#include "entry/message_band.h"
#include "lines/report_text.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "horizontal/tangent_middle_ordinate.h"
#include "platform/crt.h"
#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/keys.h"

namespace {

void DrawCandidate(int line, double delta, bool selected) {
  DmsAngle angle;
  DecimalToDms(delta, angle.degrees, angle.minutes, angle.seconds);
  UseMenuColors();
  GotoXY(3, line + 2);
  Write(std::string(11, ' '));
  if (selected) TextBackground(colors.pointerColor);
  Write(line == 1 ? "Delta #1:" : "Delta #2:");
  UseMenuColors();
  Write("  " + DmsText(angle, 4, 2));
}

void DrawChoices(const TangentMiddleOrdinateCandidates& c, int selected) {
  HidePointer();
  UseMenuColors();
  GotoXY(3, 2);
  Write("Pick One: ");
  DrawCandidate(1, c.delta1, selected == 1);
  DrawCandidate(2, c.delta2, selected == 2);
  ShowPointer();
}

// 0 when the user left the dialog, else the line taken.
int AskWhichCurve(const TangentMiddleOrdinateCandidates& candidates) {
  DrawEntryBox(EmptyBoxLine);
  int selected = 1;
  DrawChoices(candidates, selected);
  for (;;) {
    KeyOrButton input = NextKeyOrButton();
    if (input.button) {
      if (LeftClickAt(0, 1, 13)) return 0;
      if (LeftClickAt(13, 21, 15)) return 1;
      if (LeftClickAt(13, 21, 16)) return 2;
    } else if (input.scanCode == Key::Up || input.scanCode == Key::Down) {
      selected = 3 - selected;
      DrawChoices(candidates, selected);
    } else if (input.key == Key::Enter) {
      return selected;
    } else if (input.key == Key::Escape) {
      return 0;
    }
  }
}

void Take(double delta) {
  curveState.delta = delta;
  curveState.radius = RadiusOfTangentAndDelta(curveState.tangent, delta);
}

}  // namespace

void PickOne(bool& cancel) {
  const TangentMiddleOrdinateCandidates candidates =
      CandidatesOfTangentAndMiddleOrdinate(curveState.tangent, curveState.middleOrdinate);
  if (candidates.failure != 0) {
    ShowMessage(candidates.failure);
    ClearHelpArea();
    cancel = true;
    return;
  }
  if (candidates.delta2 == 0.0) {
    Take(candidates.delta1);
    return;
  }
  switch (AskWhichCurve(candidates)) {
    case 1:
      Take(candidates.delta1);
      break;
    case 2:
      Take(candidates.delta2);
      break;
    default:
      cancel = true;
      break;
  }
}
