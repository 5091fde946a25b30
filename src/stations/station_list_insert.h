#pragma once

// Adding a station to the shared station list, which stays strictly
// increasing.

// A station within this distance of a listed one (or exactly at it) counts
// as already present.
inline constexpr long double DuplicateTolerance = 0.00005L;

bool StationListed(double station);
// Places the station in order. False when the list has no room left: it is
// never written beyond its last entry.
bool InsertStation(double station);
