#pragma once

#include <string_view>

#include "numbers/units.h"
#include "profile/profile.h"

// A profile from CSV text: a header line naming the columns in any order and
// case (station, elevation, and for a row's curve either length, or length_in
// and length_out, or radius), then one PVI a line. Stations in station
// notation (12+34.56; a bare 12 is 12+00; 1234.56 with a point is feet), the
// others plain numbers; an empty field is no curve. Blank lines are skipped;
// fields may be quoted as RFC 4180 has it. Every refusal names the line and
// column. In metres stations are read in the metric notation (1+234.567).
ProfileBuild ReadProfileCsv(std::string_view text, Units units = Units::Feet);
