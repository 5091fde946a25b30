#pragma once

#include <cstddef>

#include "lines/codes.h"

// The station table (stations/station_table.h) of mode over the shared
// station list, on the screen (14 rows a page) or the printer (55 rows a
// page) as the mode says. CancelFlag is clear on return. Returns how many
// rows were given out: all on the printer, on the screen those up to a page
// ended with Escape.
std::size_t PrintStationTable(const TableMode& mode, const double& referenceStation);

// The fuzzer's coverage count: when set, called with the mode as a table
// starts. Unset in the program.
extern void (*stationTableStarted)(TableMode mode);
