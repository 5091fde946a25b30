#include "screens/compound/compound_curves.h"

#include <string>
#include <vector>

#include "compound/compound_geometry.h"
#include "compound/compound_report.h"
#include "screens/compound/compound_report_screen.h"
#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "entry/message_band.h"
#include "output/printer_output.h"
#include "entry/value_entry.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "horizontal/curve_elements.h"
#include "screens/horizontal/curve_stationing.h"
#include "horizontal/station_derivation.h"
#include "shell/menu_state.h"
#include "shell/screen_regions.h"
#include "stations/intermediate_stations.h"
#include "entry/intermediate_station_entry.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "stations/station_table.h"
#include "output/station_table_output.h"
#include "shell/keys.h"
#include "stations/station_overflow.h"
#include "lines/prompt_catalogue.h"
#include "shell/unit_settings.h"
#include "stations/station_table_layouts.h"

namespace {

// One arc of the curve as the entries, the report and the staking see it.
struct ArcData {
  PromptCode radiusPrompt;
  PromptCode anglePrompt;
  double CurveState::*radius;
  double CurveState::*delta;  // radians
  DmsAngle CurveState::*dms;
};

const ArcData arcData[] = {
    {PromptName::FirstRadius, AngleName::DeltaOne, &CurveState::radius1, &CurveState::delta1, &CurveState::delta1Dms},
    {PromptName::SecondRadius, AngleName::DeltaTwo, &CurveState::radius2, &CurveState::delta2, &CurveState::delta2Dms},
    {PromptName::ThirdRadius, AngleName::DeltaThree, &CurveState::radius3, &CurveState::delta3, &CurveState::delta3Dms},
};

// Where an Escape at an arc's increment leads.
enum class IncrementEscape { KnownStation, FirstRadius, PreviousArc };

// The stretch, range letter and printed title of each arc are its ArcStretch.
struct StakingStage {
  MessageCode stationsMessage;
  IncrementEscape escape;
};

struct CompoundFlow {
  int arcCount;
  CurveKind kind;
  int reportBottomRow;
  StakingStage arcs[3];
};

const CompoundFlow twoArcFlow = {
    2,
    CurveKindName::TwoArc,
    16,
    {
        {MessageName::PcAndPcc, IncrementEscape::KnownStation},
        {MessageName::PccAndPt, IncrementEscape::FirstRadius},
    },
};

const CompoundFlow threeArcFlow = {
    3,
    CurveKindName::ThreeArc,
    22,
    {
        {MessageName::PcAndPcc, IncrementEscape::KnownStation},
        {MessageName::PccAndPcc2, IncrementEscape::PreviousArc},
        {MessageName::Pcc2AndPt, IncrementEscape::PreviousArc},
    },
};

// The flow's stages: the entries (radii, then angles), the report, the known
// station, then for each arc its length and increment, offset, stations and
// tables.
enum class StageKind { Entry, Report, KnownStation, ArcIncrement, ArcOffset, ArcStations, ArcTables, Done, Left };

struct Stage {
  StageKind kind;
  int index = 0;  // entry number (radii first) or arc number, from 0
};

// Entry 0 is the first radius, arcCount - 1 the last radius, then the angles.
Stage EnterOne(const CompoundFlow& flow, int entry) {
  bool isRadius = entry < flow.arcCount;
  const ArcData& arc = arcData[isRadius ? entry : entry - flow.arcCount];
  CurveState& s = curveState;
  double typedDegrees = 0.0;
  if (isRadius) {
    // The arcs are given by their radii; in feet the field also takes the
    // definition the curve is stationed and deflected by (none in metres).
    ValueEntryOptions options;
    if (!IsMetric(unitsInForce)) options.definition = &s.degreeDefinition;
    EnterValue(s.*arc.radius, CancelFlag, arc.radiusPrompt, options);
  } else {
    DmsAngle& dms = s.*arc.dms;
    EnterDmsAngle(dms.degrees, dms.minutes, dms.seconds, typedDegrees, arc.anglePrompt, CancelFlag, false);
  }
  ClearLowerArea();
  if (CancelFlag) {
    if (entry == 0) {
      menuKey = Key::StayOpen;
      return {StageKind::Left};
    }
    return {StageKind::Entry, entry - 1};
  }
  if (entry == 0) ClearHelpArea();
  if (!isRadius) s.*arc.delta = ArcAngleRadians(typedDegrees);
  if (entry + 1 < 2 * flow.arcCount) return {StageKind::Entry, entry + 1};
  return {StageKind::Report};
}

int LastAngleEntry(const CompoundFlow& flow) { return 2 * flow.arcCount - 1; }

Stage Report(const CompoundFlow& flow) {
  if (!SolveCompoundCurve(curveState, flow.arcCount)) {
    // The angles leave no PI in front of the PC: ask the last angle again.
    ShowMessage(MessageName::ErrorInData);
    ClearHelpArea();
    return {StageKind::Entry, LastAngleEntry(flow)};
  }
  std::vector<std::string> lines = CompoundReportLines(CompoundCurveOf(curveState), flow.arcCount);
  if (const std::string note = CompoundDefinitionNote(CompoundCurveOf(curveState)); !note.empty()) lines.push_back(note);
  ShowCompoundReport(lines, flow.reportBottomRow);
  if (printerTarget && !PrinterReport().Print(PrintedCompoundReport(CompoundCurveOf(curveState), flow.arcCount))) {
    ClearLowerArea();
    ClearWorkArea();
    return {StageKind::Left};
  }
  bool escaped = false;
  WaitKeyOrButton(escaped);
  ClearHelpArea();
  ClearLowerArea();
  ClearWorkArea();
  return {StageKind::KnownStation};
}

Stage KnownStation(const CompoundFlow& flow) {
  CancelFlag = false;
  KnownStationMenu(CancelFlag, flow.kind);
  ClearLowerArea();
  if (CancelFlag) {
    ClearHelpArea();
    return {StageKind::Entry, LastAngleEntry(flow)};
  }
  return {StageKind::ArcIncrement, 0};
}

Stage ArcIncrement(const CompoundFlow& flow, int arc) {
  CurveState& s = curveState;
  const StakingStage& stage = flow.arcs[arc];
  s.radius = s.*arcData[arc].radius;
  // The arc's length in stations: along 100-ft chords by the chord definition.
  s.lengthOfCurve = s.degreeDefinition == DegreeDefinition::Chord
                        ? (double)CompoundCurveArcs(CompoundCurveOf(s), flow.arcCount).lengths[arc]
                        : ArcLength(s.radius, s.*arcData[arc].delta);
  ShowMessage(MessageName::LengthOfArc);
  EnterValue(s.increment, CancelFlag, PromptName::Increment, {.zeroAllowed = true});
  ClearLowerArea();
  if (CancelFlag) {
    switch (stage.escape) {
      case IncrementEscape::KnownStation:
        return {StageKind::KnownStation};
      case IncrementEscape::FirstRadius:
        return {StageKind::Entry, 0};
      case IncrementEscape::PreviousArc:
        return {StageKind::ArcIncrement, arc - 1};
    }
  }
  const CompoundArcStretch& stretch = ArcStretch(flow.arcCount, arc);
  if (StationsOverflow(CompoundCurveOf(s).*stretch.first, CompoundCurveOf(s).*stretch.last, s.increment)) {
    ShowMessage(MessageName::StationOverflow);
    return {StageKind::ArcIncrement, arc};
  }
  return {StageKind::ArcOffset, arc};
}

Stage ArcOffset(const CompoundFlow& flow, int arc) {
  CurveState& s = curveState;
  double radius = s.*arcData[arc].radius;
  ShowMessage(MessageName::Radius);
  EnterValue(s.offset1, CancelFlag, PromptName::FirstOffset, {.zeroAllowed = true});
  // Tested before the Escape, as the entry left it.
  if (OffsetOverRadius(s.offset1, radius)) {
    ShowMessage(MessageName::OffsetOverRadius);
    ClearLowerArea();
    return {StageKind::ArcOffset, arc};
  }
  s.offset2 = 0.0;
  if (CancelFlag) {
    ClearLowerArea();
    return {StageKind::ArcIncrement, arc};
  }
  return {StageKind::ArcStations, arc};
}

Stage ArcStations(const CompoundFlow& flow, int arc) {
  CurveState& s = curveState;
  const StakingStage& stage = flow.arcs[arc];
  const CompoundArcStretch& stretch = ArcStretch(flow.arcCount, arc);
  const CompoundCurve curve = CompoundCurveOf(s);
  s.stationCount =
      BuildStationList(s.increment, curve.*stretch.first, curve.*stretch.last, true, s.firstSubchord, s.lastSubchord);
  ShowMessage(stage.stationsMessage);
  AskIntermediateStations(CancelFlag, curve.*stretch.first, curve.*stretch.last, stretch.rangeLetter);
  ClearLowerArea();
  ClearHelpArea();
  if (CancelFlag) {
    CancelFlag = false;
    return {StageKind::ArcOffset, arc};
  }
  return {StageKind::ArcTables, arc};
}

// The title and offset lines head the printed table of an offset arc; a
// printer that fails on them gets its box once and no table for this arc.
bool PrintArcTitle(const char* title, double offset) {
  return PrinterReport().Print(PrintedArcTitle(title, offset, unitsInForce));
}

Stage ArcTables(const CompoundFlow& flow, int arc) {
  CurveState& s = curveState;
  const CompoundArcStretch& stretch = ArcStretch(flow.arcCount, arc);
  s.radius = s.*arcData[arc].radius;
  s.delta = ArcAngleDegrees(s.*arcData[arc].delta);
  ComputeCurveElements();
  PrintStationTable(TableModeName::ArcChordsOnScreen, CompoundCurveOf(s).*stretch.first);
  if (printerTarget && PrintArcTitle(stretch.printerTitle, s.offset1))
    PrintStationTable(TableModeName::ArcChordsOnPrinter, CompoundCurveOf(s).*stretch.first);
  if (arc + 1 < flow.arcCount) return {StageKind::ArcIncrement, arc + 1};
  return {StageKind::Done};
}

void RunCompoundFlow(const CompoundFlow& flow) {
  Stage stage{StageKind::Entry, 0};
  for (;;) {
    switch (stage.kind) {
      case StageKind::Entry:
        stage = EnterOne(flow, stage.index);
        break;
      case StageKind::Report:
        stage = Report(flow);
        break;
      case StageKind::KnownStation:
        stage = KnownStation(flow);
        break;
      case StageKind::ArcIncrement:
        stage = ArcIncrement(flow, stage.index);
        break;
      case StageKind::ArcOffset:
        stage = ArcOffset(flow, stage.index);
        break;
      case StageKind::ArcStations:
        stage = ArcStations(flow, stage.index);
        break;
      case StageKind::ArcTables:
        stage = ArcTables(flow, stage.index);
        break;
      case StageKind::Done:
        ClearLowerArea();
        return;
      case StageKind::Left:
        return;
    }
  }
}

}  // namespace

void TwoArcCompoundCurve() { RunCompoundFlow(twoArcFlow); }
void ThreeArcCompoundCurve() { RunCompoundFlow(threeArcFlow); }
