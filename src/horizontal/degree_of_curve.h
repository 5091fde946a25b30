#pragma once

#include <optional>
#include <string_view>

// The degree of curve D by either of its definitions, in feet:
//   arc    the central angle of a 100-ft arc, R = 5729.578 / D (18000 / pi D);
//          the curve is stationed along its arc;
//   chord  the central angle of a 100-ft chord, R = 50 / sin(D/2); the curve
//          is stationed along chords of 100 ft, so its length of curve is
//          100 delta / D; each full chord deflects D/2, a sub-chord of c ft
//          c D / 200 (the tables' own), its chord 2 R sin of that.
// In metres the degree of curve is not used: a curve is given by its radius.
enum class DegreeDefinition { Arc, Chord };

// "arc" or "chord", as an option names it.
const char* DegreeDefinitionName(DegreeDefinition definition);
// arc or chord, case aside; anything else is no definition.
std::optional<DegreeDefinition> ReadDegreeDefinition(std::string_view text);
// What a report writes after the degree of curve: nothing for the arc
// definition, which every report has always meant, " (chord definition)" for
// the chord.
const char* DegreeDefinitionNote(DegreeDefinition definition);

// The radius of a curve of degree D (decimal degrees, above 0 and below 180).
long double RadiusOfDegreeBy(DegreeDefinition definition, long double degree);
// The degree of a curve of this radius. A chord of 100 ft needs a radius of
// 50 ft or more: below that the chord definition's degree is 180.
long double DegreeOfRadiusBy(DegreeDefinition definition, long double radius);

// The central angle, radians, under a chord of this length: 2 asin(c / 2R).
long double CentralAngleOfChord(long double chord, long double radius);
