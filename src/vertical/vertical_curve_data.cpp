#include "vertical/vertical_curve_data.h"

#include "numbers/station_notation.h"
#include "numbers/real_format.h"
#include "vertical/vertical_solver.h"

namespace {

std::string Station10(double station, Units units) {
  std::string text = FormatStation(station, units);
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  return text;
}

std::string Percent(double fraction) { return FormatReal((double)((long double)fraction * 100.0L), 10, 4); }

}  // namespace

double TurningPointStation(const VerticalCurve& c) {
  return (double)((long double)c.pvcStation + c.turningPointDistance);
}

void RecordTurningPointStation(VerticalCurve& c) {
  if (HasTurningPoint(c)) c.turningPointStation = TurningPointStation(c);
}

std::vector<std::string> VerticalCurveDataLines(const VerticalCurve& c) {
  std::vector<std::string> lines = {
      "                            Vertical Curve Data              ",
      "PVC Station = " + Station10(c.pvcStation, c.units) + " and PVC Grade = " + FormatReal(c.pvcElevation, 10, LengthPlaces(c.units, 4)),
      "PVI Station = " + Station10(c.pviStation, c.units) + " and PVI Grade = " + FormatReal(c.pviElevation, 10, LengthPlaces(c.units, 4)),
      "PVT Station = " + Station10(c.pvtStation, c.units) + " and PVT Grade = " + FormatReal(c.pvtElevation, 10, LengthPlaces(c.units, 4)),
      "",
      "Beginning Gradient in % = " + Percent(c.grade1),
      "   Ending Gradient in % = " + Percent(c.grade2),
      "",
      "        Length of Curve = " + FormatReal(c.verticalLength, 10, LengthPlaces(c.units, 4)),
      "",
  };
  // Feet as ever; another unit is named under the length.
  if (c.units != Units::Feet) lines.back() = std::string("        Stations, elevations and lengths in ") + UnitsWord(c.units);
  if (HasTurningPoint(c)) {
    lines.push_back("Station of Point of Inflection = " + Station10(TurningPointStation(c), c.units));
    lines.push_back("  Grade of Point of Inflection = " + FormatReal(TurningPointElevation(c), 10, LengthPlaces(c.units, 4)));
  } else {
    lines.push_back("Curve does not have a high or low point");
  }
  lines.push_back("");
  lines.push_back("     Middle Ordinate = " + FormatReal(c.verticalMiddleOrdinate, 10, LengthPlaces(c.units, 4)));
  lines.push_back("Rate of Grade Change = " + FormatReal(c.rateOfGradeChange, 10, 8));
  return lines;
}

PrintedDocument PrintedVerticalCurveData(const VerticalCurve& curve) {
  PrintedDocument printed;
  for (std::string& line : VerticalCurveDataLines(curve)) printed.Line(std::move(line));
  printed.EndOfReport();
  return printed;
}
