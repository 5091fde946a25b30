#pragma once

#include <string>

// "w:d": fixed point with d decimals (no point when d is 0), right-aligned in
// at least w characters; a wider number takes the room it needs.
std::string FormatReal(double value, int width, int decimals);

// Scientific form with 15 significant digits: sign or blank, one digit, point,
// 14 digits, "E", exponent sign and four exponent digits.
std::string FormatScientific15(double value);

// How many times a NaN or an infinity was given to be formatted: never, in a
// sound run (the checks before every report keep them out).
long NonFiniteFormatCount();
