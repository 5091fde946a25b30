#pragma once

#include <optional>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "alignment/built.h"
#include "landxml/landxml_model.h"
#include "landxml/landxml_writer.h"
#include "numbers/units.h"
#include "profile/profile.h"

// Between a LandXML alignment as the file states it and the engine's
// alignment: the one place where a file's elements become Elements, and
// where an Alignment becomes a file's elements again.

Units UnitsOf(LinearUnit unit);
LinearUnit LinearUnitOf(Units units);

struct AlignmentFromFile {
  Alignment alignment;
  std::optional<Profile> profile;  // the first ProfAlign, when it builds
  std::string profileError;        // why it does not; the horizontal stands without it
  // Everything the file states that its geometry does not bear out: gaps and
  // kinks between elements, directions, ends, radii and station equations
  // that disagree with the coordinates. Each names its element and station.
  std::vector<std::string> warnings;
  Units units = Units::Feet;  // the file's linear unit; every length is in it
};

// The horizontal geometry comes from the CoordGeom's coordinates, radii and
// lengths: a line from its Start and End, a curve from its Start, Center,
// rotation, radius and length, a spiral from its Start, its PI (the tangent
// at the start), its radii and length. The directions and deltas written are
// only checked against them, read in the file's angular units as azimuths
// clockwise from north, or as angles counter-clockwise from east or from
// north (writers differ; the reading most of them fit is taken). Without a
// CoordGeom the AlignPIs are built as PIs. staStart and the StaEquations
// (placed by their internal station) number the stations.
Built<AlignmentFromFile> AlignmentFromLandXml(const LandXmlDocument& document, const LandXmlAlignment& alignment);

// The alignment as LandXML: a CoordGeom of lines, curves (with their centre
// and PI) and clothoid spirals (split where a spiral's curvature changes
// side, since one LandXML spiral turns one way), directions as azimuths
// clockwise from north in radians, the station equations, and the profile as
// one ProfAlign when there is one. The name is the alignment's (and the
// profile's).
LandXmlWriteInput AlignmentToLandXml(const Alignment& alignment, const Profile* profile, const std::string& name,
                                     Units units);
