#include "shell/shared_state.h"

CurveState curveState;
StationList stationList;
bool CancelFlag = false;
bool horizontalCancel = false;
bool verticalCancel = false;
bool printerTarget = false;

void ResetSharedState() {
  curveState = CurveState{};
  stationList.Clear();
  CancelFlag = false;
  horizontalCancel = false;
  verticalCancel = false;
  printerTarget = false;
}
