#pragma once

#include "core/codes.h"

// Lists a row for every station of the station list in the layout of mode,
// on the screen (14 rows a page) or the printer (55 rows a page) as
// printerTarget says. CancelFlag is clear on return.
void PrintStationTable(const TableMode& mode, const double& referenceStation);
