#include "screens/tools/angle_tools.h"

#include "shell/shared_state.h"
#include "entry/angle_entry.h"
#include "entry/message_band.h"
#include "entry/value_entry.h"
#include "numbers/angles.h"
#include "shell/screen_regions.h"
#include "tools/area_formulas.h"
#include "lines/prompt_catalogue.h"

namespace {

void ShowDmsOf(double angle, MessageCode code) {
  DmsAngle& dms = curveState.deltaDms;
  DecimalToDms(angle, dms.degrees, dms.minutes, dms.seconds);
  ShowMessage(code);
}

// Angle #1 into deltaDms and delta, angle #2 into degreeDms and
// degreeOfCurve; Escape at #2 asks #1 again, at #1 it gives up.
bool EnterTwoAngles() {
  CurveState& cs = curveState;
  for (;;) {
    EnterDmsAngle(cs.deltaDms.degrees, cs.deltaDms.minutes, cs.deltaDms.seconds, cs.delta, AngleName::FirstAngleInDms, CancelFlag, false);
    ClearLowerArea();
    if (CancelFlag) return false;
    EnterDmsAngle(cs.degreeDms.degrees, cs.degreeDms.minutes, cs.degreeDms.seconds, cs.degreeOfCurve, AngleName::SecondAngleInDms,
                  CancelFlag, false);
    ClearLowerArea();
    if (!CancelFlag) return true;
  }
}

void CombineAngles(double (*combine)(double, double)) {
  if (EnterTwoAngles()) {
    curveState.angleResult = combine(curveState.delta, curveState.degreeOfCurve);
    ShowDmsOf(curveState.angleResult, MessageName::SumOrDifferenceResult);
  }
  ClearLowerArea();
  ClearHelpArea();
}

}  // namespace

void ConvertDecimalToDms() {
  EnterValue(curveState.delta, CancelFlag, PromptName::DecimalAngle, {});
  if (!CancelFlag) ShowDmsOf(curveState.delta, MessageName::DmsResult);
  ClearLowerArea();
  ClearHelpArea();
}

void ConvertDmsToDecimal() {
  CurveState& cs = curveState;
  EnterDmsAngle(cs.deltaDms.degrees, cs.deltaDms.minutes, cs.deltaDms.seconds, cs.delta, AngleName::AngleInDms, CancelFlag, false);
  if (!CancelFlag) ShowMessage(MessageName::DecimalResult);
  ClearLowerArea();
  ClearHelpArea();
}

void AngleSum() { CombineAngles(AngleSumOf); }

void AngleDifference() { CombineAngles(AngleDifferenceOf); }
