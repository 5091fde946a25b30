#include "cli/coordinate_list.h"

#include <cmath>

#include "numbers/angles.h"
#include "numbers/dms_text.h"
#include "numbers/real_format.h"
#include "numbers/station_notation.h"
#include "lines/printer_pages.h"
#include "stations/station_table_layouts.h"

namespace {

// An angle for a column: 0 <= degrees < 360 after the seconds are rounded.
DmsAngle AngleColumns(long double angle) {
  DmsAngle dms;
  DecimalToDms((double)angle, dms.degrees, dms.minutes, dms.seconds);
  // Round-off against the whole angle in seconds is no second.
  dms.seconds = WithoutRoundOff(dms.seconds, std::fmax(60.0, std::fabs((double)angle) * 3600.0));
  if (dms.degrees >= 360.0) dms.degrees -= 360.0;
  return dms;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string LeftAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// The text columns after the station: each is two blanks, then the value
// right-aligned in its width.
constexpr int northWidth = 13, degreeWidth = 3, minuteWidth = 3, secondWidth = 5, distanceWidth = 12;

std::string AngleText(const DmsAngle& dms) {
  return DmsColumns(dms, DmsWidths{degreeWidth, minuteWidth, secondWidth, 2});
}
const std::string angleHeading = "  " + RightAligned("Deg", degreeWidth) + "  " + RightAligned("Min", minuteWidth) +
                                 "  " + RightAligned("Sec", secondWidth);

std::string PointLine(const char* name, const PlanPoint& at, Units units) {
  const int places = LengthPlaces(units, 4);
  return std::string("    ") + name + "  N " + FormatReal((double)at.north, 1, places) + "  E " +
         FormatReal((double)at.east, 1, places);
}

}  // namespace

CommandPart CoordinatePart(const std::vector<CoordinateRow>& rows, const SurveySetup& survey, double offset1,
                           double offset2, Units units) {
  CommandPart part{"coordinates", {}, {}};
  const bool from = survey.occupied.has_value();
  const bool backsight = from && survey.backsight.has_value();

  // Heading: the offsets and the instrument, a line naming the angle groups,
  // the column line.
  // Coordinates and distances to the unit's places, in the same widths.
  const int places = LengthPlaces(units, 4);
  if (offset1 != 0.0 || offset2 != 0.0) part.printed.Line(OffsetsLine(offset1, offset2, units));
  if (from) part.printed.Line(PointLine("Occupied point", *survey.occupied, units));
  if (backsight) part.printed.Line(PointLine("Backsight     ", *survey.backsight, units));
  std::string columns = RightAligned("Station", 12) + "  " + LeftAligned("Point", 5) + RightAligned("Line", 5) + "  " +
                        RightAligned("Northing", northWidth) + "  " + RightAligned("Easting", northWidth);
  if (from) {
    std::string groups(columns.size(), ' ');
    const std::string fromColumns = angleHeading + "  " + RightAligned("Distance", distanceWidth);
    groups += LeftAligned("  From the occupied point", fromColumns.size());
    columns += fromColumns;
    if (backsight) {
      groups += "  Angle right";
      columns += angleHeading;
    }
    groups.erase(groups.find_last_not_of(' ') + 1);
    part.printed.Line(groups);
  }
  part.printed.Line(columns);

  DataTable& data = part.data;
  data.columns = {"point", StationColumnName(units), "station_text", "line", "offset", "north", "east"};
  if (from)
    for (const char* name : {"azimuth", "azimuth_degrees", "azimuth_minutes", "azimuth_seconds", "distance"})
      data.columns.push_back(name);
  if (backsight)
    for (const char* name : {"angle_right", "angle_right_degrees", "angle_right_minutes", "angle_right_seconds"})
      data.columns.push_back(name);

  std::vector<std::string> lines;
  for (const CoordinateRow& row : rows) {
    std::string text = RightAligned(row.station ? FormatStation(*row.station, units) : "", 12) + "  " +
                       LeftAligned(row.point, 5) + RightAligned(row.line, 5) + "  " +
                       FormatReal((double)row.at.north, northWidth, places) + "  " +
                       FormatReal((double)row.at.east, northWidth, places);
    std::vector<DataCell> cells = {row.point,
                                   row.station ? DataCell(*row.station) : DataCell(),
                                   row.station ? DataCell(FormatStation(*row.station, units)) : DataCell(),
                                   row.line,
                                   row.offset ? DataCell(*row.offset) : DataCell(),
                                   (double)row.at.north,
                                   (double)row.at.east};
    if (const std::optional<StakeOut> s = StakeOutOf(survey, row.at)) {
      if (s->azimuth) {
        const DmsAngle dms = AngleColumns(*s->azimuth);
        text += AngleText(dms);
        cells.insert(cells.end(), {(double)*s->azimuth, dms.degrees, dms.minutes, dms.seconds});
      } else {
        text += std::string(AngleText({}).size(), ' ');
        cells.insert(cells.end(), 4, DataCell());
      }
      text += "  " + FormatReal((double)s->distance, distanceWidth, places);
      cells.push_back((double)s->distance);
      if (s->angleRight) {
        const DmsAngle turned = AngleColumns(*s->angleRight);
        text += AngleText(turned);
        cells.insert(cells.end(), {(double)*s->angleRight, turned.degrees, turned.minutes, turned.seconds});
      } else if (survey.backsight) {
        cells.insert(cells.end(), 4, DataCell());
      }
    }
    lines.push_back(text);
    data.rows.push_back(std::move(cells));
  }
  AppendPrinterPages(part.printed, lines, {PrintedDocument::Piece::EndOfReport, PrintedDocument::Piece::EndOfReport});
  return part;
}
