#include "drawing/profile_charts.h"

#include <array>

#include "drawing/drawing_page.h"
#include "numbers/station_notation.h"
#include "numbers/real_format.h"
#include "stations/station_rows.h"
#include "vertical/vertical_curve_data.h"
#include "vertical/vertical_solver.h"

namespace {

// Pieces of the parabola: at the page's scale it looks smooth.
constexpr int parabolaPieces = 120;

std::string SignedPercent(double fraction) {
  const double percent = (double)((long double)fraction * 100.0L);
  return (percent >= 0.0 ? "+" : "") + FormatReal(percent, 1, 4) + "%";
}

std::string SignedLength(double value, Units units) {
  return (value >= 0.0 ? "+" : "") + FormatReal(value, 1, LengthPlaces(units, 4)) + UnitSuffix(units);
}

// An elevation or an offset as the title block writes it.
std::string Value(double value, Units units) { return FormatReal(value, 1, LengthPlaces(units, 4)); }

// A point on the curve or on the grade line it leaves or joins.
ChartPoint OnCurve(const VerticalCurve& c, double station) {
  return {station, CenterlineElevation(station, c.pvcStation, c.grade1, c.rateOfGradeChange, c.pvcElevation)};
}
ChartPoint OnBackGrade(const VerticalCurve& c, double station) {
  return {station, CenterlineElevation(station, c.pvcStation, c.grade1, 0.0, c.pvcElevation)};
}
ChartPoint OnForwardGrade(const VerticalCurve& c, double station) {
  return {station, CenterlineElevation(station, c.pvtStation, c.grade2, 0.0, c.pvtElevation)};
}

std::vector<double> CurveStations(const VerticalCurve& c) {
  std::vector<double> stations;
  for (int k = 0; k < parabolaPieces; ++k)
    stations.push_back((double)(c.pvcStation + (long double)c.verticalLength * k / parabolaPieces));
  stations.push_back(c.pvtStation);
  return stations;
}

// The label of the PVC or the PVT goes to the curve's side of it, into the
// corner the grade line beyond it leaves free: at the PVC the back grade runs
// to the left, up when it falls; at the PVT the forward grade runs to the
// right, up when it rises.
StationChart::Side EndLabelSide(bool up, bool gradeRunsUp, bool atPvt) {
  const bool blocked = up == gradeRunsUp;
  const bool right = atPvt ? !blocked : blocked;
  if (up) return right ? StationChart::Side::AboveRight : StationChart::Side::AboveLeft;
  return right ? StationChart::Side::BelowRight : StationChart::Side::BelowLeft;
}

}  // namespace

StationChart VerticalCurveChart(const VerticalCurve& c, const std::vector<double>& stations) {
  const Units u = c.units;
  StationChart chart;
  chart.units = u;
  chart.title = "Vertical curve";
  chart.valueName = "elevation";
  chart.valueHeading = std::string("Elevation,") + UnitSuffix(u);
  chart.valuePrefix = "EL";
  // The grades run on a fifth of the curve's length beyond each end.
  const double before = (double)(c.pvcStation - 0.2L * c.verticalLength);
  const double after = (double)(c.pvtStation + 0.2L * c.verticalLength);
  chart.tangentLines = {{OnBackGrade(c, before), {c.pvcStation, c.pvcElevation}},
                        {{c.pvtStation, c.pvtElevation}, OnForwardGrade(c, after)}};
  chart.projectedLines = {{{c.pvcStation, c.pvcElevation}, {c.pviStation, c.pviElevation}, {c.pvtStation, c.pvtElevation}}};
  std::vector<ChartPoint> parabola;
  for (double station : CurveStations(c)) parabola.push_back(OnCurve(c, station));
  chart.mainLines = {parabola};

  // A crest's grade lines run above its curve, a sag's below; labels keep to
  // the grade lines' side, the curve's points to the other. The grades are
  // written on the tangents beyond the curve, clear of the constants' lines.
  const bool crest = c.rateOfGradeChange <= 0.0;
  chart.slopeLabels = {{OnBackGrade(c, before), {c.pvcStation, c.pvcElevation}, SignedPercent(c.grade1), crest},
                       {{c.pvtStation, c.pvtElevation}, OnForwardGrade(c, after), SignedPercent(c.grade2), crest}};
  using Side = StationChart::Side;
  const Side grades = crest ? Side::Above : Side::Below;
  const Side curve = crest ? Side::Below : Side::Above;
  chart.keyPoints = {{"PVC", {c.pvcStation, c.pvcElevation}, {EndLabelSide(!crest, c.grade1 < 0.0, false)}},
                     {"PVT", {c.pvtStation, c.pvtElevation}, {EndLabelSide(!crest, c.grade2 > 0.0, true)}},
                     {"PVI", {c.pviStation, c.pviElevation}, {grades}}};
  std::string turning = "No high or low point";
  if (HasTurningPoint(c)) {
    const double station = TurningPointStation(c);
    const std::string name = c.rateOfGradeChange < 0.0 ? "High point" : "Low point";
    // Beside the curve if the ends' labels leave room, else by the grades.
    const std::vector<Side> sides = crest ? std::vector<Side>{curve, Side::BelowLeft, Side::BelowRight, grades}
                                          : std::vector<Side>{curve, Side::AboveLeft, Side::AboveRight, grades};
    chart.keyPoints.push_back({name, {station, TurningPointElevation(c)}, sides});
    turning = name + " " + FormatStation(station, u) + "  EL " + Value(TurningPointElevation(c), u);
  }

  // The ends carry their own labels.
  for (double station : stations) {
    if (!(station > c.pvcStation && station < c.pvtStation)) continue;
    const ChartPoint on = OnCurve(c, station);
    const long double grade = station <= c.pviStation ? OnBackGrade(c, station).value : OnForwardGrade(c, station).value;
    chart.marks.push_back({station, grade, on.value,
                           FormatStation(station, u) + "  " + FormatReal((double)on.value, 1, LengthPlaces(u, 2))});
  }

  const std::array<double, 4> constants = {c.gradeConstant1, c.gradeConstant2, c.gradeConstant3, c.gradeConstant4};
  const RowValue constantValues[] = {RowValue::Constant1, RowValue::Constant2, RowValue::Constant3,
                                     RowValue::Constant4};
  std::vector<std::string> constantLines;
  for (std::size_t k = 0; k < constants.size(); ++k) {
    if (constants[k] == 0.0) continue;
    StationChart::LabelledLine line;
    for (double station : CurveStations(c))
      line.points.push_back(
          {station, ElevationRow(station, c.pvcStation, c.grade1, c.rateOfGradeChange, c.pvcElevation,
                                 constants)[constantValues[k]]});
    line.label = "#" + std::to_string(k + 1) + " " + SignedLength(constants[k], u);
    chart.thinLines.push_back(line);
    constantLines.push_back("Grade constant #" + std::to_string(k + 1) + " " + SignedLength(constants[k], u));
  }

  chart.elementColumns = {
      {"g1 = " + SignedPercent(c.grade1), "g2 = " + SignedPercent(c.grade2), LengthText("L", c.verticalLength, u),
       LengthText("M", c.verticalMiddleOrdinate, u),
       "r = " + FormatReal(c.rateOfGradeChange, 1, 8) + " per" + UnitSuffix(u)},
      {"PVC " + FormatStation(c.pvcStation, u) + "  EL " + Value(c.pvcElevation, u),
       "PVI " + FormatStation(c.pviStation, u) + "  EL " + Value(c.pviElevation, u),
       "PVT " + FormatStation(c.pvtStation, u) + "  EL " + Value(c.pvtElevation, u), turning},
  };
  if (!constantLines.empty()) chart.elementColumns.push_back(constantLines);
  return chart;
}

StationChart TransitionChart(const TransitionStretch& c, const std::vector<double>& stations) {
  const Units u = c.units;
  StationChart chart;
  chart.units = u;
  chart.title = "Transition";
  chart.valueName = "offset";
  chart.valueHeading = std::string("Offset,") + UnitSuffix(u);
  chart.valuePrefix = "OFFSET";
  chart.valueFloor = 0.0L;
  chart.thinLines = {{{{c.beginStation, 0.0L}, {c.endStation, 0.0L}}, ""}};
  chart.mainLines = {{{c.beginStation, c.beginOffset}, {c.endStation, c.endOffset}}};
  for (double station : stations) {
    const double offset = TransitionOffset(station, c.beginStation, c.endStation, c.beginOffset, c.endOffset);
    // The ends carry their own labels.
    const bool end = station == c.beginStation || station == c.endStation;
    chart.marks.push_back(
        {station, 0.0L, offset, end ? std::string() : FormatStation(station, u) + "  " + Value(offset, u)});
  }
  chart.keyPoints = {{"BEGIN", {c.beginStation, c.beginOffset}, {StationChart::Side::Left}},
                     {"END", {c.endStation, c.endOffset}, {StationChart::Side::Right}}};
  chart.elementColumns = {
      {"Beginning " + FormatStation(c.beginStation, u), "Ending " + FormatStation(c.endStation, u),
       LengthText("Length", (double)((long double)c.endStation - c.beginStation), u)},
      {LengthText("Beginning offset", c.beginOffset, u), LengthText("Ending offset", c.endOffset, u),
       LengthText("Increment", c.increment, u)},
  };
  return chart;
}
