#include "screens/vertical/vertical_case.h"

#include <vector>

#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "entry/message_band.h"
#include "entry/value_entry.h"
#include "shell/screen_regions.h"
#include "stations/intermediate_stations.h"
#include "entry/intermediate_station_entry.h"
#include "stations/station_list_builder.h"
#include "shell/shared_station_list.h"
#include "stations/station_table.h"
#include "output/station_table_output.h"
#include "vertical/grade_constants.h"
#include "screens/vertical/vertical_curve_data_output.h"
#include "lines/prompt_catalogue.h"
#include "stations/station_table_layouts.h"

bool caseBackedOut = false;

namespace {

enum class Notation { Plain, Station };
enum class Sign { Positive, Signed };

struct VerticalEntry {
  PromptCode code;
  double CurveState::*target;
  bool zeroAllowed;
  Notation notation;
  Sign sign;
};

using V = VerticalVariant;

struct AnchorEntries {
  VerticalAnchor anchor;
  VerticalEntry station, elevation;
};

constexpr AnchorEntries anchorEntries[] = {
    {VerticalAnchor::Pvc,
     {PromptName::PvcStation, &CurveState::pvcStation, true, Notation::Station, Sign::Positive},
     {PromptName::PvcElevation, &CurveState::pvcElevation, true, Notation::Plain, Sign::Positive}},
    {VerticalAnchor::Pvi,
     {PromptName::PviStation, &CurveState::pviStation, true, Notation::Station, Sign::Positive},
     {PromptName::PviElevation, &CurveState::pviElevation, true, Notation::Plain, Sign::Positive}},
    {VerticalAnchor::Pvt,
     {PromptName::PvtStation, &CurveState::pvtStation, true, Notation::Station, Sign::Positive},
     {PromptName::PvtElevation, &CurveState::pvtElevation, true, Notation::Plain, Sign::Positive}},
};

// The facts after the anchor, each with the variants that ask it.
struct FactEntry {
  VerticalEntry entry;
  std::initializer_list<V> variants;
};

const FactEntry factEntries[] = {
    {{PromptName::FirstGrade, &CurveState::grade1Percent, true, Notation::Plain, Sign::Signed},
     {V::GradesLength, V::GradesPoint, V::FirstGradeLengthPoint}},
    {{PromptName::SecondGrade, &CurveState::grade2Percent, true, Notation::Plain, Sign::Signed},
     {V::GradesLength, V::GradesPoint, V::SecondGradeLengthPoint}},
    {{PromptName::VerticalLength, &CurveState::verticalLength, false, Notation::Plain, Sign::Positive},
     {V::GradesLength, V::FirstGradeLengthPoint, V::SecondGradeLengthPoint}},
    {{PromptName::KnownPointStation, &CurveState::knownPointStation, true, Notation::Station, Sign::Positive},
     {V::GradesPoint, V::FirstGradeLengthPoint, V::SecondGradeLengthPoint}},
    {{PromptName::KnownPointElevation, &CurveState::knownPointElevation, true, Notation::Plain, Sign::Positive},
     {V::GradesPoint, V::FirstGradeLengthPoint, V::SecondGradeLengthPoint}},
};

constexpr VerticalEntry incrementEntry = {PromptName::Increment, &CurveState::increment, true, Notation::Plain, Sign::Positive};

// In the table's columns, after the centre line; the first zero ends them.
constexpr VerticalEntry gradeConstantEntries[] = {
    {PromptName::GradeConstant1, &CurveState::gradeConstant1, true, Notation::Plain, Sign::Signed},
    {PromptName::GradeConstant2, &CurveState::gradeConstant2, true, Notation::Plain, Sign::Signed},
    {PromptName::GradeConstant3, &CurveState::gradeConstant3, true, Notation::Plain, Sign::Signed},
    {PromptName::GradeConstant4, &CurveState::gradeConstant4, true, Notation::Plain, Sign::Signed},
};

struct EntryChain {
  std::vector<VerticalEntry> entries;
  int incrementIndex = 0;
  int firstConstantIndex = 0;
};

EntryChain ChainFor(VerticalAnchor anchor, VerticalVariant variant) {
  EntryChain chain;
  for (const AnchorEntries& a : anchorEntries)
    if (a.anchor == anchor) chain.entries = {a.station, a.elevation};
  for (const FactEntry& f : factEntries)
    for (V v : f.variants)
      if (v == variant) chain.entries.push_back(f.entry);
  chain.incrementIndex = (int)chain.entries.size();
  chain.entries.push_back(incrementEntry);
  chain.firstConstantIndex = (int)chain.entries.size();
  for (const VerticalEntry& e : gradeConstantEntries) chain.entries.push_back(e);
  return chain;
}

// Asks the entries from index on. Returns false when the first entry was
// escaped; index is then 0.
bool AskEntries(const EntryChain& chain, int& index) {
  const int count = (int)chain.entries.size();
  while (index < count) {
    const VerticalEntry& e = chain.entries[index];
    double value = 0.0;
    EnterValue(value, verticalCancel, e.code,
               {.zeroAllowed = e.zeroAllowed, .plainNumber = e.notation == Notation::Plain,
                .minusAllowed = e.sign == Sign::Signed});
    ClearLowerArea();
    if (verticalCancel) {
      if (index == 0) return false;
      --index;
      continue;
    }
    curveState.*e.target = value;
    if (index >= chain.firstConstantIndex && value == 0.0) {
      VerticalCurve curve = VerticalCurveOf(curveState);
      EndGradeConstantsAt(curve, index - chain.firstConstantIndex);
      StoreVerticalCurve(curveState, curve);
      return true;
    }
    ++index;
  }
  return true;
}

}  // namespace

void SolveVerticalCase(VerticalAnchor anchor, VerticalVariant variant, bool toPrinter) {
  const EntryChain chain = ChainFor(anchor, variant);
  const int lastConstantIndex = (int)chain.entries.size() - 1;
  int index = 0;
  for (;;) {
    if (!AskEntries(chain, index)) {
      caseBackedOut = true;
      return;
    }

    VerticalSolution solution = SolveVerticalCurve(VerticalCurveOf(curveState), anchor, variant);
    if (solution.fault == MessageName::StationOverflow) {
      ShowMessage(solution.fault);
      index = chain.incrementIndex;
      continue;
    }
    if (solution.fault != VerticalFault::None) {
      ShowMessage(solution.fault);
      ClearHelpArea();
      return;
    }
    StoreVerticalCurve(curveState, solution.curve);

    PrintVerticalCurveData(toPrinter);
    if (!toPrinter) WaitKeyOrButton(verticalCancel);
    ClearHelpArea();
    ClearLowerArea();
    ClearWorkArea();
    const TableMode mode = toPrinter ? TableModeName::ElevationsOnPrinter : TableModeName::ElevationsOnScreen;

    // An Escape at the report stays in the flag, which the dialog only ever
    // sets: the stations are still offered, and then the case goes back.
    double leadIn = 0.0, leadOut = 0.0;
    curveState.stationCount =
        BuildStationList(curveState.increment, curveState.pvcStation, curveState.pvtStation, true, leadIn, leadOut);
    AskIntermediateStations(verticalCancel, curveState.pvcStation, curveState.pvtStation, StretchName::PvcToPvt);
    if (verticalCancel) {
      ClearLowerArea();
      ClearHelpArea();
      // The next pass over the same data takes the grades back from the
      // fractions the solve left.
      curveState.grade1Percent = (double)((long double)curveState.grade1 * 100.0L);
      curveState.grade2Percent = (double)((long double)curveState.grade2 * 100.0L);
      index = lastConstantIndex;
      continue;
    }

    ClearLowerArea();
    ClearHelpArea();
    PrintStationTable(mode, curveState.pvcStation);
    return;
  }
}
