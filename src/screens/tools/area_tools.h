#pragma once

void HeronsFormula();
void SectorArea();
void AnnulusArea();
