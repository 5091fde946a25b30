#include "tools/angle_tools.h"

void ConvertDecimalToDms() {}
void ConvertDmsToDecimal() {}
void AngleSum() {}
void AngleDifference() {}
