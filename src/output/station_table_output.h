#pragma once

#include "lines/codes.h"

// The station table (stations/station_table.h) of mode over the shared
// station list, on the screen (14 rows a page) or the printer (55 rows a
// page) as the mode says. CancelFlag is clear on return.
void PrintStationTable(const TableMode& mode, const double& referenceStation);

// The fuzzer's coverage count: when set, called with the mode as a table
// starts. Unset in the program.
extern void (*stationTableStarted)(TableMode mode);
