#pragma once

#include <vector>

#include "cli/cli_output.h"
#include "plan/coordinate_table.h"
#include "plan/stake_out.h"

// The coordinate list as printed lines (heading in the style of the printed
// tables, station right-aligned in 12, coordinates to 4 places, angles to
// hundredths of a second) and as named columns at full precision. With an
// occupied point each row adds the azimuth and distance from it; with a
// backsight, the angle right from the backsight. Stations are written in
// the notation of the unit in force.
CommandPart CoordinatePart(const std::vector<CoordinateRow>& rows, const SurveySetup& survey, double offset1,
                           double offset2, Units units = Units::Feet);
