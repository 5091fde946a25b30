#include "screens/horizontal/output_menu.h"

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "entry/help_band.h"
#include "screens/horizontal/curve_data_output.h"
#include "platform/crt.h"
#include "shell/menu_loop.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "stations/station_table.h"
#include "output/station_table_output.h"
#include "shell/keys.h"
#include "lines/help_catalogue.h"
#include "stations/station_table_layouts.h"

namespace {

constexpr const char* outputItems[] = {
    " General Curve Data                         ",
    " Deflection Angles & Chord Lengths          ",
    " Length of Chords from PC to Each Station   ",
    " Tangent Offsets                            ",
};

// The station table modes of items 2 to 4; item 1 is the curve data report.
struct OutputRow {
  TableMode screen;
  TableMode printer;
};
constexpr OutputRow outputs[] = {
    {0, 0},
    {TableModeName::ChordsOnScreen, TableModeName::ChordsOnPrinter},
    {TableModeName::ChordsFromPcOnScreen, TableModeName::ChordsFromPcOnPrinter},
    {TableModeName::TangentOffsetsOnScreen, TableModeName::TangentOffsetsOnPrinter},
};

void RunOutput(int item, bool toPrinter) {
  const OutputRow& row = outputs[item - 1];
  if (item == 1) {
    printerTarget = toPrinter;
    CurveDataReport();
    return;
  }
  const TableMode mode = toPrinter ? row.printer : row.screen;
  PrintStationTable(mode, curveState.pcStation);
}

}  // namespace

void OutputMenu() {
  ClearWorkArea();
  ClearLowerArea();
  Window(1, 1, 80, 23);
  ShowHelp(HelpName::HowToPrint);
  MenuDescription menu;
  menu.boxLeft = 16;
  menu.topRow = 4;
  menu.itemTexts = outputItems;
  menu.topLeft = "■";
  menu.closeBox = {16, 17, 3};
  menu.windowBottom = 23;
  menu.printerItems = AllItems;
  int item = 1, itemDrawn = 0, key = Key::StayOpen, pendingBar = 0;
  MenuHooks hooks;
  hooks.choose = [&](int chosen, bool toPrinter) {
    HidePointer();
    RunOutput(chosen, toPrinter);
    Window(1, 1, 80, 23);
    ShowPointer();
    key = Key::StayOpen;
  };
  hooks.keysRead = [&] {
    if (key == Key::Escape) horizontalCancel = false;
  };
  RunMenu(menu, {item, itemDrawn, key, pendingBar}, hooks);
  ClearHelpArea();
}
