#pragma once

// Compound curves of two and three arcs; both read printerTarget. An Escape at
// the first prompt sets menuKey to keep the Compound pull-down open.
void TwoArcCompoundCurve();
void ThreeArcCompoundCurve();
