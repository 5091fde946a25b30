#include "entry/message_band.h"

#include "entry/wait_key_or_button.h"
#include "platform/crt.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell/shared_state.h"
#include "shell/unit_settings.h"

MessageValues MessageValuesOf(const CurveState& c, MessageCode code) {
  MessageValues values;
  values.lengthOfArc = c.lengthOfCurve;
  values.radius = c.radius;
  values.tangent = c.tangent;
  const bool transition = code == MessageName::BeginningAndEnding;
  values.pcStation = transition ? c.transitionBegin : c.pcStation;
  values.ptStation = transition ? c.transitionEnd : c.ptStation;
  values.pccStation = c.pccStation;
  values.pcc2Station = c.pcc2Station;
  values.angleDms = c.deltaDms;
  values.angle = c.delta;
  values.triangleArea = c.triangleArea;
  values.area = c.areaResult;
  values.units = unitsInForce;
  return values;
}

void ShowMessage(MessageCode code) {
  DrawHelpFrame();
  const MessageBand band = MessageInBand(code, MessageValuesOf(curveState, code));
  if (!band.defined) return;
  HidePointer();
  GotoXY(band.column, 23);
  Write(band.row23);
  if (band.twoRows) {
    GotoXY(band.column, 24);
    Write(band.row24);
  }
  ShowPointer();
  if (band.waits) WaitKeyOrButton(CancelFlag);
}
