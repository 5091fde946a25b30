#pragma once

#include <string_view>
#include <vector>

#include "alignment/built.h"
#include "alignment/pi_curve.h"
#include "numbers/units.h"

// PIs from CSV text. A header line names the columns, in any order and any
// case: name, north, east (required), radius or degree (arc definition, as
// an angle in any form the angle reader takes), spiral_in, spiral_out. An
// empty cell is no curve or no spiral. Fields may be quoted as RFC 4180 has
// it; blank lines are skipped. A refusal names the line and the column and
// what was expected; nothing half-read is returned.
Built<std::vector<PiRow>> ReadPiCsv(std::string_view text, Units units = Units::Feet);
