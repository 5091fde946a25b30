#pragma once

#include "core/codes.h"

// Lists a row for every station of the station list in the layout of mode
// ('a'-'f', 'A', 'D', 'g', 'h', 'y', 'z'); the letter also picks the screen
// (14 rows a page) or the printer (55 rows a page). referenceStation is the
// station the deflections count from. CancelFlag is clear on return.
void PrintStationTable(const TableMode& mode, const double& referenceStation);

// The fuzzer's coverage count: when set, called with the mode as a table
// starts. Unset in the program.
extern void (*stationTableStarted)(TableMode mode);
