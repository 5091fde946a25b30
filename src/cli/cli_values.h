#pragma once

#include <string>
#include <utility>

#include "numbers/dms_angle.h"
#include "numbers/units.h"

// Values as a user types them on the command line. Each parser names the
// option and the text in the UsageError it throws; a number or station at or
// past FeetLimit is a CheckFailure that names the limit.

// A number in plain decimal notation; a minus sign only where allowed.
double ParseNumber(const std::string& option, const std::string& text, bool minusAllowed = false);

// A station as the screen reads it (ReadStation): 12+34.56, 12 for 12+00,
// 12+3 for 12+30, or 1234.56 in feet; before 0+00 as written, -0+07.41 or
// -1+55.00. Whether a negative one makes a curve is the checks' to say. In
// metres: 1+234.567, 1 for 1+000, or 1234.567 in metres.
double ParseStation(const std::string& option, const std::string& text, Units units = Units::Feet);

// An angle: decimal degrees (30.5) or degrees, minutes and seconds written
// 30d15m20.5s, 30:15:20.5 or 30°15'20.5". Minutes and seconds are whole
// minutes and seconds below 60 as the angle entry takes them.
struct AngleValue {
  double decimal = 0.0;
  DmsAngle dms;  // as typed; from the decimal value when typed in degrees
};
AngleValue ParseAngle(const std::string& option, const std::string& text);

// A quadrant bearing, N or S, an angle of at most 90 degrees as above, then
// E or W: "N 45d30m E", "S12.5W". Returns the azimuth, clockwise from north.
double ParseBearing(const std::string& option, const std::string& text);

// Two values separated by a comma, each read by the given parser.
// A grade in percent, minus allowed, with or without a trailing %.
double ParseGrade(const std::string& option, const std::string& text);

std::pair<std::string, std::string> SplitPair(const std::string& option, const std::string& text);
