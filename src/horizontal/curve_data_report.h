#pragma once

#include <string>
#include <vector>

#include "horizontal/simple_curve.h"
#include "lines/printed_document.h"
#include "stations/station_overflow.h"

// The elements of the stationed simple curve and, for each standard
// increment, its first sub-chord, full chord and last sub-chord on the centre
// line and the offset lines.

inline constexpr int StandardIncrements[] = {25, 50, 75, 100};
// In metres: 5, 10, 20 and 25 m.
inline constexpr int MetricStandardIncrements[] = {5, 10, 20, 25};
// The four of the curve's unit.
const int* StandardIncrementsOf(Units units);

// The chords of one standard increment on the centre line: the first
// sub-chord (c1), the full chord and the last sub-chord (c2), over the list
// of stationCount stations a table at that increment holds. A PC or PT on a
// full station has a full chord in place of its sub-chord.
struct StandardChords {
  int increment = 0;
  int stationCount = 0;
  long double first = 0.0L, full = 0.0L, last = 0.0L;
};
StandardChords StandardChordsOf(const SimpleCurve& curve, int increment, long double limit = StationIncrementLimit);

// "Horizontal Curve Data", placed as both targets write it.
std::string CurveDataTitle();

// The eight lines under the title, the same on both targets.
std::vector<std::string> CurveDataHeader(const SimpleCurve& curve);
// The five lines of one standard increment (25, 50, 75 or 100), over the
// list a table at that increment holds (up to limit increments).
std::vector<std::string> ChordBlock(const SimpleCurve& curve, int increment, bool forPrinter,
                                    long double limit = StationIncrementLimit);

// The block as the screen shows it, one increment at a time: its first line
// padded by five blanks, then the request for a key.
std::vector<std::string> ScreenChordBlock(const SimpleCurve& curve, int increment);

// The printed report: title, elements and the four increments' chords; it
// ejects its page with a form feed alone.
PrintedDocument PrintedCurveData(const SimpleCurve& curve, long double limit = StationIncrementLimit);
