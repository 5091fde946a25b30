#include "spiral/spiral_report.h"

#include "entry/station_notation.h"
#include "geometry/real_format.h"

namespace {

std::string StationField(double station) {
  std::string text = FormatStation(station);
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  return text;
}

std::string DmsField(const DmsAngle& a, bool toPrinter) {
  return FormatReal(a.degrees, 3, 0) + " deg " + FormatReal(a.minutes, 2, 0) + " min " +
         (toPrinter ? FormatReal(a.seconds, 1, 2) : FormatReal(a.seconds, 2, 3)) +
         " sec                        ";
}

std::string Length(double value) { return FormatReal(value, 10, 4); }

}  // namespace

std::array<std::string, 16> SpiralReportLines(const SpiralCurve& c, double piStation, const DmsAngle& typedDelta,
                                              const DmsAngle& typedDegree, bool toPrinter) {
  return {
      std::string(65, ' '),
      "  P.I. Station:  " + StationField(piStation) + std::string(38, ' '),
      "  delta:         " + DmsField(typedDelta, toPrinter),
      "  degree:        " + DmsField(typedDegree, toPrinter),
      "  theta spiral:  " + DmsField(c.thetaSpiralDms, toPrinter),
      "  delta circle:  " + DmsField(c.deltaCircleDms, toPrinter),
      "  radius:        " + Length(c.radius) + " feet                                 ",
      "  TS:            " + StationField(c.tsStation) + " Tangent Spiral                       ",
      "  SC:            " + StationField(c.scStation) + " Spiral Curve                         ",
      "  CS:            " + StationField(c.csStation) + " Curve Spiral                         ",
      "  ST:            " + StationField(c.stStation) + " Spiral Tangent                       ",
      "  LC:            " + Length(c.spiralChord) + " Chord Distance - TS to SC            ",
      "  LT:            " + Length(c.longTangent) + " Long Tangent                         ",
      "  ST:            " + Length(c.shortTangent) + " Short Tangent                        ",
      "   p:            " + Length(c.spiralP) + " Offset Dist./Circular Curve Produced ",
      "   k:            " + Length(c.spiralK) + " /Dist. TS to PC of Curve Produced    ",
  };
}

std::string SpiralTableHeading() {
  return "  Station      Deflection      L. Chord    S. Chord     Tangent      Offset  ";
}

std::string SpiralRowText(double station, const SpiralRow& row) {
  return "  " + FormatStation(station) + "  " + FormatReal(row.deflectionDms.degrees, 3, 0) + "  " +
         FormatReal(row.deflectionDms.minutes, 3, 0) + "  " + FormatReal(row.deflectionDms.seconds, 5, 2) + "  " +
         FormatReal(row.chordFromOrigin, 10, 4) + "  " + FormatReal(row.chordFromPrevious, 10, 4) + "  " +
         FormatReal(row.x, 10, 4) + "  " + FormatReal(row.y, 10, 4) + "  ";
}

std::string SpiralScreenRowText(double station, const SpiralRow& row) {
  // A row that reaches the 80th column wraps onto a second line and pushes
  // the page's first rows off the top, as stations of 10000+00 and more
  // would: the trailing blanks go, and for stations of a hundred million
  // feet and more the indent too, then whatever still does not fit.
  constexpr std::size_t Width = 79;
  std::string text = SpiralRowText(station, row);
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.size() > Width) text.erase(0, text.find_first_not_of(' '));
  if (text.size() > Width) text.resize(Width);
  return text;
}
