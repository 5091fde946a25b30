#pragma once

#include "lines/band_text.h"

// The words of the error boxes drawn over the help band.

inline constexpr BoxText AngleTooLargeBox{"The Delta Angle cannot be greater than or equal to\n180 degrees!",
                                          {{11, 0, 72}, {29, 0, 72}}};
inline constexpr BoxText MinSecTooLargeBox{"Angle minutes & seconds cannot be greater than or\nequal to 60!",
                                           {{13, 0, 72}, {28, 0, 72}}};
inline constexpr BoxText PrinterErrorBox{"Check Your Printer\nPrinter Error!", {{23, 0, 72}, {25, 0, 72}}};
