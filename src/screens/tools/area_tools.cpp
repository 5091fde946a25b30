#include "screens/tools/area_tools.h"

#include <algorithm>
#include <cmath>

#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "entry/message_band.h"
#include "entry/value_entry.h"
#include "shell/screen_regions.h"
#include "tools/area_formulas.h"
#include "lines/prompt_catalogue.h"

namespace {

void ClearBoxAndBand() {
  ClearLowerArea();
  ClearHelpArea();
}

void ClearEverything() {
  ClearWorkArea();
  ClearLowerArea();
  ClearHelpArea();
}

bool EnterDelta() {
  DmsAngle& typed = curveState.deltaDms;
  EnterDmsAngle(typed.degrees, typed.minutes, typed.seconds, curveState.delta, AngleName::Delta, CancelFlag, false);
  return !CancelFlag;
}

// The area, or Error in Data should the lengths be too large for a number.
void ShowArea(double area) {
  curveState.areaResult = area;
  ShowMessage(std::isfinite(area) ? MessageName::AreaResult : MessageName::ErrorInData);
}

}  // namespace

void HeronsFormula() {
  CurveState& cs = curveState;
  struct Side {
    double* value;
    PromptCode prompt;
  };
  const Side sides[] = {{&cs.sideOne, PromptName::TriangleSideOne},
                        {&cs.sideTwo, PromptName::TriangleSideTwo},
                        {&cs.sideThree, PromptName::TriangleSideThree}};
  int k = 0;
  while (k < 3) {
    EnterValue(*sides[k].value, CancelFlag, sides[k].prompt, {.zeroAllowed = true});
    ClearBoxAndBand();
    if (!CancelFlag) {
      ++k;
    } else if (k == 0) {
      return;
    } else {
      --k;
    }
  }
  const HeronResult heron = HeronArea(cs.sideOne, cs.sideTwo, cs.sideThree);
  cs.semiPerimeter = heron.semiPerimeter;
  if (!heron.valid) {
    ShowMessage(MessageName::ErrorInData);
  } else {
    cs.triangleArea = heron.area;
    ShowMessage(MessageName::TriangleResult);
  }
  ClearBoxAndBand();
}

void SectorArea() {
  CurveState& cs = curveState;
  for (;;) {
    EnterValue(cs.radius, CancelFlag, PromptName::Radius, {});
    if (CancelFlag) break;
    if (!EnterDelta()) continue;
    ShowArea(SectorAreaOf(cs.radius, cs.delta));
    break;
  }
  ClearEverything();
}

void AnnulusArea() {
  CurveState& cs = curveState;
  enum class Stage { Radius1, Radius2, Delta } stage = Stage::Radius1;
  for (;;) {
    if (stage == Stage::Radius1) {
      EnterValue(cs.radius1, CancelFlag, PromptName::SpiralRadius1, {});
      if (CancelFlag) break;
      stage = Stage::Radius2;
    } else if (stage == Stage::Radius2) {
      EnterValue(cs.radius2, CancelFlag, PromptName::SpiralRadius2, {});
      if (CancelFlag) {
        stage = Stage::Radius1;
        continue;
      }
      stage = Stage::Delta;
    } else {
      if (!EnterDelta()) {
        stage = Stage::Radius2;
        continue;
      }
      // Inner radius first, whichever order they came in; the typed values
      // stay as typed, so a step back to the second radius keeps the first.
      ShowArea(AnnulusAreaOf(std::min(cs.radius1, cs.radius2), std::max(cs.radius1, cs.radius2), cs.delta));
      break;
    }
  }
  ClearEverything();
}
