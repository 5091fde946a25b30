#include "compound/compound_curves.h"

void TwoArcCompoundCurve() {}
void ThreeArcCompoundCurve() {}
