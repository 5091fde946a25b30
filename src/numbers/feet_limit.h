#pragma once

#include <cmath>

// Stations are printed to hundredths and lengths to five decimals, and a
// double holds 15 significant digits for certain. Below 10^10 ft a length
// keeps all five of its decimals, and a station three digits past its
// hundredths for the sums and differences its neighbours and deflections
// are worked out by. A value typed at or past the limit is refused.
inline constexpr double FeetLimit = 1e10;

inline bool WithinFeetLimit(double feet) { return std::fabs(feet) < FeetLimit; }

// The limit as a refusal names it.
inline constexpr const char* FeetLimitRule =
    "stations and lengths must be below 10000000000 ft (100000000+00.00), past which not every digit printed "
    "would be right";
