#include "horizontal/curve_data_report.h"

#include <cmath>

#include "horizontal/arc_chords.h"
#include "lines/report_text.h"
#include "numbers/station_notation.h"
#include "numbers/angles.h"
#include "numbers/real_format.h"
#include "stations/station_list_builder.h"

namespace {

// A sub-chord this short means the PC or PT is on a full station.
constexpr long double NoSubchord = 1e-7L;

std::string Feet(double value) { return FormatReal(value, 1, 5) + " ft  "; }
std::string Chord(long double value) { return FormatReal((double)value, 9, 4); }

std::string Angle(const DmsAngle& a) { return DmsText(a, 2, 3) + " "; }

struct IncrementLabels {
  const char* increment;
  const char* chord;
};

IncrementLabels LabelsOf(int increment) {
  switch (increment) {
    case 25:
      return {" 25 ft inc ", " c25"};
    case 50:
      return {" 50 ft inc ", " c50"};
    case 75:
      return {" 75 ft inc ", " c75"};
    default:
      return {"100 ft inc ", "c100"};
  }
}

}  // namespace

std::string CurveDataTitle() { return "                            Horizontal Curve Data            "; }

std::vector<std::string> CurveDataHeader(const SimpleCurve& c) {
  return {
      "  P.C. Station = " + FormatStation(c.pcStation) + "  P.T. Station = " + FormatStation(c.ptStation),
      "  P.I. Station = " + FormatStation(c.piStation) + "  # of Sta. = " + std::to_string(c.stationCount) +
          "  Inc. = " + FormatReal(c.increment, 1, 4),
      "  Delta Angle      = " + Angle(c.deltaDms),
      "  Degree of Curve  = " + Angle(c.degreeDms),
      "  Tangent  = " + Feet(c.tangent) + "      Length of Curve  = " + Feet(c.lengthOfCurve),
      "  Radius   = " + Feet(c.radius) + "          Long Chord  = " + Feet(c.longChord),
      "  Defl. Angle per ft  = " + FormatReal((double)DeflectionPerFoot(c.degreeOfCurve), 1, 5) + " deg/ft     ",
      "  External  = " + Feet(c.external) + "  Middle Ordinate  = " + Feet(c.middleOrdinate),
  };
}

StandardChords StandardChordsOf(const SimpleCurve& c, int increment, long double limit) {
  const long double r = c.radius;
  // The sub-chords are the first and last steps of the very list a table at
  // this increment is made over: a PC or PT within half a hundredth of a foot
  // of a full station stands in its place, and the step beside it is a full
  // step and a little more, not a few thousandths. The two-station fallback
  // (too many increments) has no such list behind it and shows full chords.
  const StationLayout list = StationsBetween(increment, c.pcStation, c.ptStation, limit);
  const std::vector<double>& listed = list.stations;
  const int stations = (int)listed.size();
  // A curve so short that both ends are one full station has no step at all.
  const bool steps = !list.fallback && stations >= 2;
  const double leadIn = steps ? listed[1] - listed[0] : 0.0;
  const double leadOut = steps ? listed[stations - 1] - listed[stations - 2] : 0.0;
  auto chordOf = [&](long double arc) { return ChordOfHalfAngle(r, ArcDeflection(arc, c.degreeOfCurve) * DegToRad); };
  StandardChords chords;
  chords.increment = increment;
  chords.stationCount = stations;
  chords.full = chordOf(increment);
  chords.first = chordOf(leadIn);
  chords.last = chordOf(leadOut);
  if (std::fabs(chords.first) < NoSubchord) chords.first = chords.full;
  if (std::fabs(chords.last) < NoSubchord) chords.last = chords.full;
  return chords;
}

std::vector<std::string> ChordBlock(const SimpleCurve& c, int increment, bool forPrinter, long double limit) {
  const long double r = c.radius;
  const StandardChords chords = StandardChordsOf(c, increment, limit);
  const int stations = chords.stationCount;
  const long double full = chords.full, first = chords.first, last = chords.last;
  auto onLine = [&](long double chord, long double offset) { return OffsetLineChord(chord, r, offset); };
  const IncrementLabels labels = LabelsOf(increment);
  const std::string count = "  # of stations " + std::to_string(stations);
  const std::string chordLabel = std::string(labels.chord) + " =     ";
  const std::string gap = "   ";

  if (c.offset1 != 0.0 && c.offset2 != 0.0) {
    auto five = [&](long double chord) {
      return Chord(onLine(chord, -c.offset2)) + gap + Chord(onLine(chord, -c.offset1)) + gap + Chord(chord) + gap +
             Chord(onLine(chord, c.offset1)) + gap + Chord(onLine(chord, c.offset2));
    };
    return {
        labels.increment + ("  Offset 1 = " + FormatReal(c.offset1, 1, 4)) + "  Offset 2 = " +
            FormatReal(c.offset2, 1, 4) + count,
        "               -OS2       -OS1       CenterL       +OS1       +OS2",
        "  c1 =     " + five(first),
        chordLabel + five(full),
        "  c2 =     " + five(last),
    };
  }
  if (c.offset1 != 0.0) {
    auto three = [&](long double chord) {
      return Chord(onLine(chord, -c.offset1)) + gap + Chord(chord) + gap + Chord(onLine(chord, c.offset1));
    };
    return {
        labels.increment + ("  Offset 1 = " + FormatReal(c.offset1, 1, 4)) + count,
        "               -OS1      CenterL       +OS1  ",
        "  c1 =     " + three(first),
        chordLabel + three(full) + gap,
        "  c2 =     " + three(last) + gap,
    };
  }
  return {
      labels.increment + std::string(forPrinter ? 6 : 5, ' ') + count,
      "               CenterL    ",
      "  c1 =     " + gap + Chord(first) + gap,
      chordLabel + gap + Chord(full) + gap,
      "  c2 =     " + gap + Chord(last) + gap,
  };
}

PrintedDocument PrintedCurveData(const SimpleCurve& curve, long double limit) {
  PrintedDocument printed;
  printed.Line(CurveDataTitle());
  printed.headingEntries = 1;
  for (const std::string& line : CurveDataHeader(curve)) printed.Line(line);
  printed.Line("  ");
  printed.Line("  ");
  for (int increment : StandardIncrements) {
    for (const std::string& line : ChordBlock(curve, increment, true, limit)) printed.Line(line);
    printed.Line(" ");
    printed.Line(" ");
  }
  printed.PageBreak();
  return printed;
}

std::vector<std::string> ScreenChordBlock(const SimpleCurve& curve, int increment) {
  std::vector<std::string> block = ChordBlock(curve, increment, false);
  block[0] += "     ";
  block.push_back("Press any key to continue!");
  return block;
}
