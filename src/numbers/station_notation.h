#pragma once

#include <string>

// A station in feet written as surveyors do: 1234.56 gives 12+34.56, values
// below 100 ft have nothing before the plus (5.25 gives +05.25), and anything
// that rounds to zero gives 00+00.00. A negative station is a minus sign before
// the notation of its absolute value.
std::string FormatStation(double x);
