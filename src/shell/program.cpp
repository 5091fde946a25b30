#include "shell/program.h"

#include "shell/shared_state.h"
#include "platform/backend.h"
#include "shell/menu_bar.h"
#include "shell/mouse.h"
#include "shell/unit_settings.h"

void RunProgram() {
  mousePresent = DetectMouse();
  pointerShown = false;
  Backend().PrinterOpen();
  stationList.Clear();
  LoadUnitSettings();
  RunMenuBar();
  EndProgram();
}
