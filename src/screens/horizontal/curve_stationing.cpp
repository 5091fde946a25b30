#include "screens/horizontal/curve_stationing.h"

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "entry/message_band.h"
#include "entry/value_entry.h"
#include "horizontal/curve_elements.h"
#include "screens/horizontal/output_menu.h"
#include "horizontal/station_derivation.h"
#include "shell/menu_loop.h"
#include "shell/screen_regions.h"
#include "stations/intermediate_stations.h"
#include "entry/intermediate_station_entry.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "shell/keys.h"
#include "stations/station_overflow.h"
#include "lines/prompt_catalogue.h"

namespace {

namespace Msg = MessageName;

constexpr const char* knownStationItems[] = {" PC Station        ", " PI Station        ", " PT Station        "};

struct KnownStationEntry {
  PromptCode prompt;
  double CurveState::*field;
};
constexpr KnownStationEntry knownStationEntries[] = {
    {PromptName::PcStation, &CurveState::pcStation},
    {PromptName::PiStation, &CurveState::piStation},
    {PromptName::PtStation, &CurveState::ptStation},
};

enum class Stage { KnownStation, Increment, Offsets, Stations, Output };

// The offset lines, up to two, none above the radius.
Stage EnterOffsets(bool& cancel) {
  CurveState& c = curveState;
  ShowMessage(Msg::Radius);
  EnterValue(c.offset1, cancel, PromptName::FirstOffset, {.zeroAllowed = true});
  // An escaped entry holds no value to test.
  if (cancel) {
    ClearLowerArea();
    return Stage::Increment;
  }
  if (OffsetOverRadius(c.offset1, c.radius)) {
    ShowMessage(Msg::OffsetOverRadius);
    ClearLowerArea();
    return Stage::Offsets;
  }
  ClearLowerArea();
  if (c.offset1 == 0.0) {
    c.offset2 = 0.0;
    return Stage::Stations;
  }
  EnterValue(c.offset2, cancel, PromptName::SecondOffset, {.zeroAllowed = true});
  if (!cancel && OffsetOverRadius(c.offset2, c.radius)) {
    ShowMessage(Msg::OffsetOverRadius);
    ClearLowerArea();
    return Stage::Offsets;
  }
  ClearLowerArea();
  if (cancel) return Stage::Offsets;
  OrderOffsets(c.offset1, c.offset2);
  return Stage::Stations;
}

}  // namespace

void StationCurve(bool& cancel) {
  CurveState& c = curveState;
  ComputeCurveElements();
  Stage stage = Stage::KnownStation;
  for (;;) {
    switch (stage) {
      case Stage::KnownStation:
        cancel = false;
        KnownStationMenu(cancel, CurveKindName::Simple);
        if (cancel) {
          ClearHelpArea();
          ClearLowerArea();
          return;
        }
        stage = Stage::Increment;
        break;
      case Stage::Increment:
        ShowMessage(Msg::LengthOfArc);
        EnterValue(c.increment, cancel, PromptName::Increment, {.zeroAllowed = true});
        ClearLowerArea();
        if (cancel)
          stage = Stage::KnownStation;
        else if (StationsOverflow(c.pcStation, c.ptStation, c.increment))
          ShowMessage(Msg::StationOverflow);
        else
          stage = Stage::Offsets;
        break;
      case Stage::Offsets:
        stage = EnterOffsets(cancel);
        break;
      case Stage::Stations:
        c.stationCount = BuildStationList(c.increment, c.pcStation, c.ptStation, true, c.firstSubchord, c.lastSubchord);
        ShowMessage(Msg::PcAndPt);
        AskIntermediateStations(cancel, c.pcStation, c.ptStation, StretchName::PcToPt);
        ClearLowerArea();
        ClearHelpArea();
        if (cancel) {
          cancel = false;
          stage = Stage::Offsets;
        } else {
          stage = Stage::Output;
        }
        break;
      case Stage::Output:
        OutputMenu();
        ClearLowerArea();
        cancel = false;
        return;
    }
  }
}

void KnownStationMenu(bool& cancel, CurveKind kind) {
  if (kind == CurveKindName::Simple) ShowMessage(Msg::TangentAndArc);
  MenuDescription menu;
  menu.boxLeft = 20;
  menu.topRow = 14;
  menu.itemTexts = knownStationItems;
  menu.topLeft = "■";
  menu.closeBox = {20, 21, 13};
  menu.windowBottom = 23;
  int item = 1, itemDrawn = 0, key = Key::StayOpen, pendingBar = 0;
  auto choose = [&](int chosen, bool) {
    const KnownPoint known = (KnownPoint)chosen;
    const KnownStationEntry& entry = knownStationEntries[chosen - 1];
    EnterValue(curveState.*entry.field, cancel, entry.prompt, {.zeroAllowed = true, .plainNumber = false});
    // An escaped entry holds no station to derive from.
    if (!cancel) DeriveStations(kind, known, curveState);
    key = Key::Escape;
    if (known == KnownPoint::PC) {
      ClearLowerArea();
      if (cancel) {
        ClearLowerArea();
        key = Key::StayOpen;
      }
      return;
    }
    if (!cancel && PcBeforeZero(known, curveState)) {
      ShowMessage(Msg::NegativePc);
      ClearHelpArea();
      cancel = true;
    }
    ClearLowerArea();
    if (cancel) {
      item = 1;
      ClearLowerArea();
      key = Key::StayOpen;
    }
  };
  MenuHooks hooks;
  hooks.choose = choose;
  hooks.keysRead = [&] {
    if (key == Key::Escape) cancel = true;
  };
  RunMenu(menu, {item, itemDrawn, key, pendingBar}, hooks);
}
