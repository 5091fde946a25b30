#include "entry/help_band.h"

#include "entry/wait_key_or_button.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/shared_state.h"
#include "stations/station_table_layouts.h"

namespace {

void ShowHelpWith(HelpCode code, const HelpValues& values) {
  DrawHelpFrame();
  const HelpBand band = HelpInBand(code, values);
  if (!band.defined) return;
  HidePointer();
  GotoXY(8, 23);
  Write(band.row23);
  GotoXY(8, 24);
  Write(band.row24);
  ShowPointer();
  if (band.waits) WaitKeyOrButton(CancelFlag);
}

}  // namespace

void ShowHelp(HelpCode code) { ShowHelpWith(code, {curveState.offset1, curveState.offset2}); }

HelpValues TableOffsets(const CurveState& curve, TableMode mode) {
  if (ModeInfo(mode).family == RowFamily::Transition)
    return {curve.transitionBeginOffset, curve.transitionEndOffset};
  return {curve.offset1, curve.offset2};
}

void ShowTableHelp(HelpCode code, TableMode mode) { ShowHelpWith(code, TableOffsets(curveState, mode)); }
