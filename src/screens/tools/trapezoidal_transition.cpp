#include "screens/tools/trapezoidal_transition.h"

#include "shell/shared_state.h"
#include "entry/help_band.h"
#include "entry/message_band.h"
#include "entry/value_entry.h"
#include "shell/screen_regions.h"
#include "stations/intermediate_stations.h"
#include "entry/intermediate_station_entry.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "stations/station_overflow.h"
#include "stations/station_table.h"
#include "tools/trapezoidal_transition.h"
#include "output/station_table_output.h"
#include "lines/help_catalogue.h"
#include "lines/prompt_catalogue.h"
#include "stations/station_table_layouts.h"

namespace {

// Every entry of the chain is followed by the same clearing, escaped or not.
bool Enter(double& value, PromptCode prompt, bool station) {
  EnterValue(value, CancelFlag, prompt, {.zeroAllowed = true, .plainNumber = !station});
  ClearLowerArea();
  ClearHelpArea();
  return !CancelFlag;
}

bool EnterTransition() {
  enum class Stage { Beginning, BeginningOffset, Ending, EndingOffset, Increment };
  CurveState& cs = curveState;
  Stage stage = Stage::Beginning;
  for (;;) {
    switch (stage) {
      case Stage::Beginning:
        if (!Enter(cs.transitionBegin, PromptName::BeginningStation, true)) return false;
        stage = Stage::BeginningOffset;
        break;
      case Stage::BeginningOffset:
        stage = Enter(cs.transitionBeginOffset, PromptName::BeginningOffset, false) ? Stage::Ending : Stage::Beginning;
        break;
      case Stage::Ending:
        if (!Enter(cs.transitionEnd, PromptName::EndingStation, true)) {
          stage = Stage::BeginningOffset;
        } else if (!TransitionEndingAccepted(cs.transitionBegin, cs.transitionEnd)) {
          ShowHelp(HelpName::EndingNotAfterBeginning);
          ClearLowerArea();
          ClearHelpArea();
        } else {
          stage = Stage::EndingOffset;
        }
        break;
      case Stage::EndingOffset:
        stage = Enter(cs.transitionEndOffset, PromptName::EndingOffset, false) ? Stage::Increment : Stage::Ending;
        break;
      case Stage::Increment:
        if (!Enter(cs.increment, PromptName::Increment, false)) {
          stage = Stage::EndingOffset;
        } else if (StationsOverflow(cs.transitionBegin, cs.transitionEnd, cs.increment)) {
          ShowMessage(MessageName::StationOverflow);
        } else {
          return true;
        }
        break;
    }
  }
}

}  // namespace

void TrapezoidalTransition(bool toPrinter) {
  if (!EnterTransition()) return;
  CurveState& cs = curveState;
  cs.stationCount = BuildStationList(cs.increment, cs.transitionBegin, cs.transitionEnd, true, cs.firstSubchord, cs.lastSubchord);
  ShowMessage(MessageName::BeginningAndEnding);
  // Leaving the question by Escape goes on to the table like No.
  bool leftByEscape = false;
  AskIntermediateStations(leftByEscape, cs.transitionBegin, cs.transitionEnd, StretchName::BeginningToEnding);
  ClearLowerArea();
  ClearHelpArea();
  ClearWorkArea();
  ClearLowerArea();
  ClearHelpArea();
  printerTarget = toPrinter;
  const TableMode mode = toPrinter ? TableModeName::TransitionOnPrinter : TableModeName::TransitionOnScreen;
  PrintStationTable(mode, cs.transitionBegin);
  ClearLowerArea();
  ClearHelpArea();
}
