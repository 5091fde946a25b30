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

// A length with its unit: feet to five decimals as ever; metres to the
// millimetre, the label padded to the same places.
std::string Length(double value, Units units) {
  if (units == Units::Feet) return FormatReal(value, 1, 5) + " ft  ";
  if (IsMetric(units)) return FormatReal(value, 1, 3) + " m   ";
  return FormatReal(value, 1, 5) + " ftUS";
}
std::string Chord(long double value, Units units) { return FormatReal((double)value, 9, IsMetric(units) ? 3 : 4); }

std::string Angle(const DmsAngle& a) { return DmsText(a, 2, 3) + " "; }

struct IncrementLabels {
  const char* increment;
  const char* chord;
};

IncrementLabels LabelsOf(int increment, Units units) {
  if (IsMetric(units)) {
    switch (increment) {
      case 5:
        return {"  5 m inc  ", "  c5"};
      case 10:
        return {" 10 m inc  ", " c10"};
      case 20:
        return {" 20 m inc  ", " c20"};
      default:
        return {" 25 m inc  ", " c25"};
    }
  }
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

const int* StandardIncrementsOf(Units units) {
  return IsMetric(units) ? MetricStandardIncrements : StandardIncrements;
}

std::vector<std::string> CurveDataHeader(const SimpleCurve& c) {
  const Units u = c.units;
  auto length = [u](double value) { return Length(value, u); };
  // In metres no degree of curve is used: the curve is its radius. The
  // deflection is per metre, from the arc degree of a 100 m arc.
  const std::string degree = IsMetric(u) ? "  Units            = metres"
                                         : "  Degree of Curve  = " + Angle(c.degreeDms) +
                                               DegreeDefinitionNote(c.degreeDefinition);
  const std::string perUnit = u == Units::Feet ? "ft" : UnitsShortName(u);
  return {
      "  P.C. Station = " + FormatStation(c.pcStation, u) + "  P.T. Station = " + FormatStation(c.ptStation, u),
      "  P.I. Station = " + FormatStation(c.piStation, u) + "  # of Sta. = " + std::to_string(c.stationCount) +
          "  Inc. = " + FormatReal(c.increment, 1, IsMetric(u) ? 3 : 4),
      "  Delta Angle      = " + Angle(c.deltaDms),
      degree,
      "  Tangent  = " + length(c.tangent) + "      Length of Curve  = " + length(c.lengthOfCurve),
      "  Radius   = " + length(c.radius) + "          Long Chord  = " + length(c.longChord),
      "  Defl. Angle per " + perUnit + "  = " + FormatReal((double)DeflectionPerFoot(c.degreeOfCurve), 1, 5) +
          " deg/" + perUnit + "     ",
      "  External  = " + length(c.external) + "  Middle Ordinate  = " + length(c.middleOrdinate),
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
  // By the chord definition too: its own D, so a 100-ft step is a 100-ft chord.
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
  const IncrementLabels labels = LabelsOf(increment, c.units);
  const std::string count = "  # of stations " + std::to_string(stations);
  const std::string chordLabel = std::string(labels.chord) + " =     ";
  const std::string gap = "   ";

  if (c.offset1 != 0.0 && c.offset2 != 0.0) {
    auto five = [&](long double chord) {
      return Chord(onLine(chord, -c.offset2), c.units) + gap + Chord(onLine(chord, -c.offset1), c.units) + gap + Chord(chord, c.units) + gap +
             Chord(onLine(chord, c.offset1), c.units) + gap + Chord(onLine(chord, c.offset2), c.units);
    };
    return {
        labels.increment + ("  Offset 1 = " + FormatReal(c.offset1, 1, IsMetric(c.units) ? 3 : 4)) + "  Offset 2 = " +
            FormatReal(c.offset2, 1, IsMetric(c.units) ? 3 : 4) + count,
        "               -OS2       -OS1       CenterL       +OS1       +OS2",
        "  c1 =     " + five(first),
        chordLabel + five(full),
        "  c2 =     " + five(last),
    };
  }
  if (c.offset1 != 0.0) {
    auto three = [&](long double chord) {
      return Chord(onLine(chord, -c.offset1), c.units) + gap + Chord(chord, c.units) + gap + Chord(onLine(chord, c.offset1), c.units);
    };
    return {
        labels.increment + ("  Offset 1 = " + FormatReal(c.offset1, 1, IsMetric(c.units) ? 3 : 4)) + count,
        "               -OS1      CenterL       +OS1  ",
        "  c1 =     " + three(first),
        chordLabel + three(full) + gap,
        "  c2 =     " + three(last) + gap,
    };
  }
  return {
      labels.increment + std::string(forPrinter ? 6 : 5, ' ') + count,
      "               CenterL    ",
      "  c1 =     " + gap + Chord(first, c.units) + gap,
      chordLabel + gap + Chord(full, c.units) + gap,
      "  c2 =     " + gap + Chord(last, c.units) + gap,
  };
}

PrintedDocument PrintedCurveData(const SimpleCurve& curve, long double limit) {
  PrintedDocument printed;
  printed.Line(CurveDataTitle());
  printed.headingEntries = 1;
  for (const std::string& line : CurveDataHeader(curve)) printed.Line(line);
  printed.Line("  ");
  printed.Line("  ");
  const int* increments = StandardIncrementsOf(curve.units);
  for (int k = 0; k < 4; ++k) {
    const int increment = increments[k];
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
