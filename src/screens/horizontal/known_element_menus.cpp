#include "screens/horizontal/known_element_menus.h"

#include <functional>
#include <span>

#include "lines/codes.h"
#include "shell/curve_state_values.h"
#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "entry/value_entry.h"
#include "screens/horizontal/curve_stationing.h"
#include "horizontal/known_element.h"
#include "screens/horizontal/known_pair_solver.h"
#include "shell/menu_loop.h"
#include "shell/screen_regions.h"
#include "shell/keys.h"
#include "lines/prompt_catalogue.h"
#include "entry/help_band.h"
#include "numbers/angles.h"
#include "shell/unit_settings.h"

namespace {

using K = KnownElement;

constexpr const char* secondItems[] = {
    " Delta                   ", " Degree of Curve         ", " Radius                  ",
    " Tangent                 ", " Length of Arc           ", " Length of Long Chord    ",
    " Middle Ordinate         ", " External                ",
};
constexpr K secondElements[] = {K::Delta,       K::DegreeOfCurve, K::Radius,         K::Tangent,
                                K::LengthOfArc, K::LongChord,     K::MiddleOrdinate, K::External};

constexpr const char* givenPointItems[] = {
    " Delta                   ",
    " Degree of Curve         ",
    " Radius                  ",
    " Tangent                 ",
};

// The pull-down's item texts (cells 4-28 of rows 2-10): a click there leaves
// the second-element menu open.
constexpr CellRect horizontalItems = {4, 2, 28, 10};
// The pull-down's "Given Point on Curve" item.
constexpr CellRect givenPointItem = {4, 10, 28, 10};

int ItemOf(K element) { return (int)element + 1; }

void EnterElement(K element, bool& cancel) {
  const ElementEntry& entry = EntryOf(element);
  double& value = StoredElement(curveState, entry.field);
  if (element == K::DegreeOfCurve && IsMetric(unitsInForce)) {
    // No degree of curve in metres: the radius stands for it, and the
    // degree the solver reads is the arc degree of that radius.
    ShowHelp(HelpName::RadiusInMetres);
    EnterValue(curveState.radius, cancel, PromptName::Radius, {});
    curveState.degreeDefinition = DegreeDefinition::Arc;
    if (!cancel) {
      value = (double)DegreeOfRadiusBy(DegreeDefinition::Arc, curveState.radius);
      DmsAngle& dms = StoredElement(curveState, entry.dms);
      DecimalToDms(value, dms.degrees, dms.minutes, dms.seconds);
    }
    ClearHelpArea();
    return;
  }
  if (element == K::DegreeOfCurve) {
    DmsAngle& dms = StoredElement(curveState, entry.dms);
    EnterDegreeOfCurve(dms.degrees, dms.minutes, dms.seconds, value, entry.code, cancel,
                       curveState.degreeDefinition);
    return;
  }
  if (entry.isAngle) {
    DmsAngle& dms = StoredElement(curveState, entry.dms);
    EnterDmsAngle(dms.degrees, dms.minutes, dms.seconds, value, entry.code, cancel, false);
  } else {
    EnterValue(value, cancel, entry.code, {});
  }
}

// A chain of stages in which Escape (or a refused value) goes back one stage.
// True when the last stage finished, false when the user escaped from the
// first one.
bool RunStages(std::span<const std::function<void()>> stages) {
  horizontalCancel = false;
  std::size_t stage = 0;
  for (;;) {
    horizontalCancel = false;
    stages[stage]();
    if (horizontalCancel) {
      ClearLowerArea();
      if (stage == 0) return false;
      --stage;
      continue;
    }
    if (stage + 1 == stages.size()) {
      ClearLowerArea();
      return true;
    }
    ++stage;
  }
}

bool SolveAndStationPair(K first, K second) {
  const std::function<void()> stages[] = {
      [&] {
        EnterElement(first, horizontalCancel);
        ClearLowerArea();
      },
      [&] {
        EnterElement(second, horizontalCancel);
        if (!horizontalCancel) SolveKnownPair(first, second);
        ClearLowerArea();
      },
      [] { StationCurve(horizontalCancel); },
  };
  return RunStages(stages);
}

bool SolveAndStationGivenPoint(K second) {
  const std::function<void()> stages[] = {
      [] {
        EnterValue(curveState.pointDistanceFromPi, horizontalCancel, PromptName::DistanceFromPi, {});
        ClearLowerArea();
      },
      [] {
        EnterValue(curveState.pointOffsetFromTangent, horizontalCancel, PromptName::DistanceFromTangent, {});
        ClearLowerArea();
      },
      [&] {
        EnterElement(second, horizontalCancel);
        if (!horizontalCancel) SolveGivenPoint(second);
        ClearLowerArea();
      },
      [] { StationCurve(horizontalCancel); },
  };
  return RunStages(stages);
}

}  // namespace

void SecondElementMenu(char elementCode) {
  const K first = ElementOfCode(elementCode);
  MenuDescription menu;
  menu.boxLeft = 32;
  menu.topRow = 2;
  menu.itemTexts = secondItems;
  menu.firstItem = first == K::Delta ? 2 : 1;
  // Either of degree of curve and radius fixes the other.
  menu.disabledItems = first == K::DegreeOfCurve || first == K::Radius
                           ? Items({ItemOf(K::DegreeOfCurve), ItemOf(K::Radius)})
                           : Items({ItemOf(first)});
  menu.closeOnClickElsewhere = true;
  menu.keepOpenOver = horizontalItems;
  int item = 1, itemDrawn = 0, key = Key::StayOpen, pendingBar = 0;
  MenuHooks hooks;
  hooks.choose = [&](int chosen, bool) {
    key = SolveAndStationPair(first, secondElements[chosen - 1]) ? Key::Escape : Key::StayOpen;
  };
  RunMenu(menu, {item, itemDrawn, key, pendingBar}, hooks);
}

void GivenPointMenu() {
  MenuDescription menu;
  menu.boxLeft = 32;
  menu.topRow = 7;
  menu.itemTexts = givenPointItems;
  menu.closeOnClickElsewhere = true;
  menu.keepOpenOver = givenPointItem;
  int item = 1, itemDrawn = 0, key = Key::StayOpen, pendingBar = 0;
  MenuHooks hooks;
  hooks.choose = [&](int chosen, bool) {
    key = SolveAndStationGivenPoint(secondElements[chosen - 1]) ? Key::Escape : Key::StayOpen;
  };
  RunMenu(menu, {item, itemDrawn, key, pendingBar}, hooks);
}
