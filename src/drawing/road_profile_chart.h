#pragma once

#include <string>

#include "drawing/station_chart.h"
#include "profile/profile.h"

// A road's profile from its first PVI to its last: the grade lines through
// the PVIs (dashed), each grade written on its tangent, the elevations along
// the road with every vertical curve (heavy), each PVI and each curve's PVC
// and PVT marked with station and elevation, and the curves listed in the
// title block; its stations and elevations are in units.
StationChart RoadProfileChart(const Profile& profile, Units units = Units::Feet);

// The chart as a self-contained SVG page.
std::string RoadProfileSvg(const Profile& profile, Units units = Units::Feet);
