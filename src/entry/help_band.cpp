#include "entry/help_band.h"

#include "entry/wait_key_or_button.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/shared_state.h"

void ShowHelp(HelpCode code) {
  DrawHelpFrame();
  const HelpBand band = HelpInBand(code, {curveState.offset1, curveState.offset2});
  if (!band.defined) return;
  HidePointer();
  GotoXY(8, 23);
  Write(band.row23);
  GotoXY(8, 24);
  Write(band.row24);
  ShowPointer();
  if (band.waits) WaitKeyOrButton(CancelFlag);
}
