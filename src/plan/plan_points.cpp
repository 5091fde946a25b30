#include "plan/plan_points.h"

#include <algorithm>
#include <cmath>

#include "numbers/number_text.h"
#include "numbers/station_notation.h"
#include "numbers/real_format.h"
#include "stations/station_rows.h"

PlanFrame ArcStationFrame(const ArcPlan& arc, double deflection, double offset) {
  const long double angle = CentralAngleOfDeflection(deflection);
  return {ArcPoint(arc, angle, offset), Turned(arc.start, angle).azimuth, arc.start.turn};
}

std::vector<CoordinateRow> ArcStationPoints(const ArcPlan& arc, const StationTable& deflections, double offset1,
                                            double offset2) {
  std::vector<CoordinateRow> points;
  const std::vector<StakedLine> lines = StakedLines(offset1, offset2);
  for (const StationTableRow& row : deflections.rows) {
    const double deflection = row.values[RowValue::Deflection];
    for (const StakedLine& line : lines)
      points.push_back({"", row.station, line.name, line.offset, ArcStationFrame(arc, deflection, line.offset).point});
  }
  return points;
}

std::vector<PlanPoint> ArcLine(const ArcPlan& arc, double delta, double offset) {
  const int pieces = std::clamp((int)std::ceil(delta / 0.5), 16, 720);
  std::vector<PlanPoint> points;
  for (int k = 0; k <= pieces; ++k) points.push_back(ArcPoint(arc, (long double)delta * k / pieces, offset));
  return points;
}

std::vector<PlanDrawing::Tick> StationTicks(double first, double last, const std::vector<double>& staked,
                                            Units units) {
  std::vector<PlanDrawing::Tick> ticks;
  std::vector<double> full = FullStations(first, last, units);
  for (double station : full) ticks.push_back({{}, 0.0L, TickLabel(station, units), station, true, std::nullopt});
  std::vector<double> others;
  for (double station : staked)
    if (station >= first && station <= last && std::find(full.begin(), full.end(), station) == full.end() &&
        std::find(others.begin(), others.end(), station) == others.end())
      others.push_back(station);
  std::sort(others.begin(), others.end());
  for (double station : others) {
    const bool end = station == first || station == last;
    ticks.push_back({{}, 0.0L, end ? std::string() : FormatStation(station, units), station, false, std::nullopt});
  }
  return ticks;
}

void AddArcTicks(PlanDrawing& drawing, const ArcPlan& arc, double startStation, double degreeOfCurve, double first,
                 double last, const std::vector<double>& staked) {
  for (PlanDrawing::Tick tick : StationTicks(first, last, staked, drawing.units)) {
    const PlanFrame at = ArcStationFrame(arc, Deflection(startStation, tick.station, degreeOfCurve));
    tick.at = at.point;
    tick.azimuth = at.azimuth;
    drawing.ticks.push_back(tick);
  }
}

std::string OffsetTag(double offset) {
  return (offset < 0.0 ? "-" : "+") + NumberText(std::fabs(offset)) + " OS";
}

std::vector<std::string> PlacementLines(const std::string& beginName, const PlanFrame& begin, bool placed,
                                        Units units) {
  if (!placed) return {"No coordinates given:", beginName + " at 0,0, back tangent east,", "drawn turning right"};
  const int places = LengthPlaces(units, 4);
  return {beginName + "  N " + FormatReal((double)begin.point.north, 1, places) + "  E " +
              FormatReal((double)begin.point.east, 1, places),
          "Back tangent azimuth " + DrawingAngle(begin.azimuth),
          std::string("Turns ") + (begin.turn == Turn::Right ? "right" : "left")};
}

std::string OffsetLinesText(const std::vector<double>& offsets, Units units) {
  std::string text;
  for (double offset : offsets) text += (text.empty() ? "" : ", ") + FormatReal(offset, 1, LengthPlaces(units, 4));
  return "Offset lines " + text + UnitSuffix(units);
}
