#pragma once

#include <string>
#include <vector>

#include "shell/curve_state.h"
#include "lines/printed_document.h"

// The elements of the stationed simple curve and, for each standard
// increment of 25, 50, 75 and 100 ft, its first sub-chord, full chord and last
// sub-chord on the centre line and the offset lines. To the printer when
// printerTarget is set, else on the screen one increment at a time.
void CurveDataReport();

// The eight lines under the title, the same on both targets.
std::vector<std::string> CurveDataHeader(const CurveState& curve);
// The five lines of one standard increment (25, 50, 75 or 100).
std::vector<std::string> ChordBlock(const CurveState& curve, int increment, bool forPrinter);

// The printed report: title, elements and the four increments' chords; it
// ejects its page with a form feed alone.
PrintedDocument PrintedCurveData(const CurveState& curve);
