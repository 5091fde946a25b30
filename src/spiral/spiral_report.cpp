#include "spiral/spiral_report.h"

#include <algorithm>

#include "lines/printer_pages.h"
#include "lines/report_text.h"
#include "lines/screen_row_fit.h"
#include "numbers/dms_text.h"
#include "numbers/station_notation.h"
#include "numbers/real_format.h"
#include "stations/station_list_builder.h"

namespace {

std::string StationField(double station, Units units) {
  std::string text = FormatStation(station, units);
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  return text;
}

std::string DmsField(const DmsAngle& a, bool toPrinter) {
  return (toPrinter ? DmsText(a, 1, 2) : DmsText(a, 2, 3)) + "                        ";
}

std::string Length(double value) { return FormatReal(value, 10, 4); }

// " feet" and its blanks, or the unit in the same places.
std::string RadiusUnit(Units units) {
  std::string text = std::string(" ") + UnitsWord(units);
  text.resize(38, ' ');
  return text;
}

constexpr int LengthDecimals = 4;

// A layout row with its lengths rounded to fewerDecimals fewer decimals.
std::string RowText(double station, const SpiralRow& row, int fewerDecimals, Units units) {
  const int d = LengthPlaces(units, LengthDecimals) - fewerDecimals;
  return "  " + FormatStation(station, units) + DmsColumns(row.deflectionDms, DmsWidths{3, 3, 5, 2}) + "  " +
         FormatReal(row.chordFromOrigin, 10, d) + "  " + FormatReal(row.chordFromPrevious, 10, d) + "  " +
         FormatReal(row.x, 10, d) + "  " + FormatReal(row.y, 10, d) + "  ";
}

// The degree as typed; the chord definition said in the blanks after it. In
// metres there is no degree of curve: the line names the unit instead.
std::string DegreeLine(const SpiralCurve& c, const DmsAngle& typedDegree, bool toPrinter) {
  if (IsMetric(c.units)) {
    std::string text = "  units:         metres";
    text.resize(17 + DmsField(typedDegree, toPrinter).size(), ' ');
    return text;
  }
  std::string text = "  degree:        " + DmsField(typedDegree, toPrinter);
  if (c.chordDefinition) {
    const std::string note = "(chord definition)";
    const std::size_t end = text.find_last_not_of(' ') + 2;
    text.replace(end, note.size(), note);
  }
  return text;
}

}  // namespace

std::array<std::string, 16> SpiralReportLines(const SpiralCurve& c, double piStation, const DmsAngle& typedDelta,
                                              const DmsAngle& typedDegree, bool toPrinter) {
  return {
      std::string(65, ' '),
      "  P.I. Station:  " + StationField(piStation, c.units) + std::string(38, ' '),
      "  delta:         " + DmsField(typedDelta, toPrinter),
      DegreeLine(c, typedDegree, toPrinter),
      "  theta spiral:  " + DmsField(c.thetaSpiralDms, toPrinter),
      "  delta circle:  " + DmsField(c.deltaCircleDms, toPrinter),
      "  radius:        " + Length(c.radius) + RadiusUnit(c.units),
      "  TS:            " + StationField(c.tsStation, c.units) + " Tangent Spiral                       ",
      "  SC:            " + StationField(c.scStation, c.units) + " Spiral Curve                         ",
      "  CS:            " + StationField(c.csStation, c.units) + " Curve Spiral                         ",
      "  ST:            " + StationField(c.stStation, c.units) + " Spiral Tangent                       ",
      "  LC:            " + Length(c.spiralChord) + " Chord Distance - TS to SC            ",
      "  LT:            " + Length(c.longTangent) + " Long Tangent                         ",
      "  ST:            " + Length(c.shortTangent) + " Short Tangent                        ",
      "   p:            " + Length(c.spiralP) + " Offset Dist./Circular Curve Produced ",
      "   k:            " + Length(c.spiralK) + " /Dist. TS to PC of Curve Produced    ",
  };
}

namespace {

// A line of each spiral's own value: the entering one's column, the
// leaving one's, and what the value is.
std::string SidesLine(const std::string& label, const std::string& entering, const std::string& leaving,
                      const std::string& what) {
  std::string text = "  " + label;
  text.resize(17, ' ');
  for (const std::string& column : {entering, leaving}) {
    std::string field = column;
    field.resize(24, ' ');
    text += field;
  }
  text += what;
  text.resize(79, ' ');
  return text;
}

std::string Evaluation(const SpiralCurve& c) {
  return c.evaluation == SpiralEvaluation::Clothoid ? "clothoid to full precision" : "five-term series";
}

}  // namespace

std::vector<std::string> SpiralSidesReportLines(const SpiralCurve& c, double piStation, const DmsAngle& typedDelta,
                                                const DmsAngle& typedDegree, bool toPrinter) {
  const std::array<std::string, 16> equal = SpiralReportLines(c, piStation, typedDelta, typedDegree, toPrinter);
  // The lines of the whole curve; the spirals' own follow in two columns.
  std::vector<std::string> lines = {equal[0], equal[1], equal[2], equal[3], equal[5], equal[6],
                                    equal[7], equal[8], equal[9], equal[10]};
  const SpiralSideValues in = c.Side(false), out = c.Side(true);
  auto lengths = [&](const char* label, double SpiralSideValues::*value, const char* what) {
    lines.push_back(SidesLine(label, Length(in.*value), Length(out.*value), what));
  };
  lines.push_back("  Lc:            " + Length(c.circularLength) + " Length of Circular Curve             ");
  lines.push_back("  Es:            " + Length(c.external) + " External, PI to Circular Curve       ");
  std::string evaluation = "  spirals:       " + Evaluation(c);
  evaluation.resize(79, ' ');
  lines.push_back(evaluation);
  lines.push_back(SidesLine("", "Entering, TS to SC", "Leaving, ST to CS", ""));
  lengths("Ls:", &SpiralSideValues::length, "Length");
  lengths("A:", &SpiralSideValues::parameter, "Parameter");
  // The degrees' first place, blank below 100 degrees, goes to keep the
  // column's blank when the seconds take two figures.
  const auto angle = [&](const DmsAngle& a) {
    const std::string text = DmsText(a, 1, toPrinter ? 2 : 3);
    return text[0] == ' ' ? text.substr(1) : text;
  };
  lines.push_back(SidesLine("theta spiral:", angle(in.thetaDms), angle(out.thetaDms), "Spiral Angle"));
  lengths("T:", &SpiralSideValues::tangent, "PI to TS, ST");
  lengths("X:", &SpiralSideValues::x, "Along Tangent");
  lengths("Y:", &SpiralSideValues::y, "Off Tangent");
  lengths("LC:", &SpiralSideValues::chord, "Chord Distance");
  lengths("LT:", &SpiralSideValues::longTangent, "Long Tangent");
  lengths("ST:", &SpiralSideValues::shortTangent, "Short Tangent");
  lengths(" p:", &SpiralSideValues::p, "Circle Offset");
  lengths(" k:", &SpiralSideValues::k, "To PC Produced");
  return lines;
}

std::string SpiralTableHeading() {
  return "  Station      Deflection      L. Chord    S. Chord     Tangent      Offset  ";
}

std::string SpiralRowText(double station, const SpiralRow& row, Units units) {
  return RowText(station, row, 0, units);
}

std::string SpiralScreenRowText(double station, const SpiralRow& row, Units units) {
  // The trailing blanks never show; the four lengths may give up decimals,
  // the station and the angle never.
  return FitScreenRow(
      [&](int fewerDecimals) {
        std::string text = RowText(station, row, fewerDecimals, units);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
      },
      LengthDecimals);
}

PrintedDocument PrintedSpiralReport(const SpiralCurve& curve, double piStation, const DmsAngle& typedDelta,
                                    const DmsAngle& typedDegree) {
  PrintedDocument printed;
  if (curve.evaluation == SpiralEvaluation::FiveTermSeries) {
    for (const std::string& line : SpiralReportLines(curve, piStation, typedDelta, typedDegree, true))
      printed.Line(line);
  } else {
    for (const std::string& line : SpiralSidesReportLines(curve, piStation, typedDelta, typedDegree, true))
      printed.Line(line);
  }
  printed.EndOfReport();
  return printed;
}

std::vector<SpiralTableRow> SpiralTableRows(const SpiralCurve& curve, double increment, bool leaving,
                                            long double limit) {
  // A spiral of no length has nothing to lay out.
  if (curve.Side(leaving).length <= 0.0) return {};
  const double first = leaving ? curve.csStation : curve.tsStation;
  const double last = leaving ? curve.stStation : curve.scStation;
  std::vector<double> stations = StationsBetween(increment, first, last, limit).stations;
  // The leaving spiral is laid out from its origin at the ST.
  if (leaving) std::reverse(stations.begin(), stations.end());
  std::vector<SpiralTableRow> rows;
  SpiralRowCarry carry;
  for (double station : stations) {
    const double l = leaving ? curve.stStation - station : station - curve.tsStation;
    SpiralTableRow row{station, l, ComputeSpiralRow(curve, l, carry, leaving), {}};
    row.text = SpiralRowText(station, row.row, curve.units);
    rows.push_back(std::move(row));
  }
  return rows;
}

PrintedDocument PrintedSpiralTable(const SpiralCurve& curve, double increment, bool leaving, long double limit) {
  PrintedDocument printed;
  printed.Line(SpiralTableHeading());
  printed.headingEntries = 1;
  std::vector<std::string> lines;
  for (const SpiralTableRow& row : SpiralTableRows(curve, increment, leaving, limit)) lines.push_back(row.text);
  AppendPrinterPages(printed, lines, {PrintedDocument::Piece::PageBreak, PrintedDocument::Piece::PageBreak});
  return printed;
}

PrintedDocument SpiralTableOnScreen(const SpiralCurve& curve, double increment, bool leaving) {
  PrintedDocument shown;
  shown.Line(SpiralTableHeading());
  shown.headingEntries = 1;
  for (const SpiralTableRow& row : SpiralTableRows(curve, increment, leaving))
    shown.Line(SpiralScreenRowText(row.station, row.row, curve.units));
  return shown;
}
