#pragma once

#include <string>
#include <string_view>

// A station in feet written as surveyors do: 1234.56 gives 12+34.56, values
// below 100 ft have nothing before the plus (5.25 gives +05.25), and anything
// that rounds to zero gives 00+00.00. A negative station is a minus sign before
// the notation of its absolute value, with a 0 before a bare plus: -7.41 gives
// -0+07.41, -155 gives -1+55.00.
std::string FormatStation(double x);

// How a typed station reads.
enum class StationReading { Feet, NotAStation, TooLarge };

struct StationText {
  StationReading reading = StationReading::NotAStation;
  double feet = 0.0;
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
StationText ReadStation(std::string_view text);
