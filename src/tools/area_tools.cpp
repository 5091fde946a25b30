#include "tools/area_tools.h"

void HeronsFormula() {}
void SectorArea() {}
void AnnulusArea() {}
