#pragma once

void ConvertDecimalToDms();
void ConvertDmsToDecimal();
void AngleSum();
void AngleDifference();
