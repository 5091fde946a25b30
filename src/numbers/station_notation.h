#pragma once

#include <string>
#include <string_view>

#include "numbers/units.h"

// A station in feet written as surveyors do: 1234.56 gives 12+34.56, values
// below 100 ft have nothing before the plus (5.25 gives +05.25), and anything
// that rounds to zero gives 00+00.00. A negative station is a minus sign before
// the notation of its absolute value, with a 0 before a bare plus: -7.41 gives
// -0+07.41, -155 gives -1+55.00. US survey feet are written the same way.
//
// In metres a station is whole kilometres, a plus and the metres to the
// thousandth, always with a digit before the plus: 1234.567 gives 1+234.567,
// 12.3 gives 0+012.300, zero 0+000.000, -12.345 gives -0+012.345. Rounding
// carries into the kilometres (999.9995 gives 1+000.000).
std::string FormatStation(double x, Units units = Units::Feet);

// The rule a refused station or length names, in the unit.
std::string LengthLimitRule(Units units);

// How a typed station reads. Feet is a station read, in whatever unit it was
// read in.
enum class StationReading { Feet, NotAStation, TooLarge };

struct StationText {
  StationReading reading = StationReading::NotAStation;
  double feet = 0.0;  // the length along the alignment, in the unit read
};

// The one reading of a typed station, for the screen and the command line:
//   12          whole stations, 1200 ft
//   12+         1200 ft
//   12+3        one digit after the plus is tens of feet, 1230 ft
//   12+34.56    1234.56 ft
//   +34         34 ft
//   1234.56     with a point and no plus: feet
// Any of these may start with a minus. The digits are read as one decimal
// number, so 12+34.56 is exactly the double nearest 1234.56. A station at or
// past FeetLimit reads TooLarge, its feet as near as a double comes.
//
// In metres the same forms with three places after the plus: 1 and 1+ are
// 1000 m, 1+2 is 1200 m, 1+234.567 is 1234.567 m, +034 is 34 m, 1234.5 with a
// point and no plus is metres.
StationText ReadStation(std::string_view text, Units units = Units::Feet);
