#include "horizontal/degree_of_curve.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "numbers/angles.h"

namespace {
// The chord a degree of curve is defined over, feet.
constexpr long double DefiningChord = 100.0L;
}  // namespace

const char* DegreeDefinitionName(DegreeDefinition definition) {
  return definition == DegreeDefinition::Chord ? "chord" : "arc";
}

std::optional<DegreeDefinition> ReadDegreeDefinition(std::string_view text) {
  std::string lower;
  for (char ch : text) lower += (char)std::tolower((unsigned char)ch);
  if (lower == "arc") return DegreeDefinition::Arc;
  if (lower == "chord") return DegreeDefinition::Chord;
  return std::nullopt;
}

const char* DegreeDefinitionNote(DegreeDefinition definition) {
  return definition == DegreeDefinition::Chord ? " (chord definition)" : "";
}

long double RadiusOfDegreeBy(DegreeDefinition definition, long double degree) {
  if (definition == DegreeDefinition::Arc) return RadiusOfDegree(degree);
  // Half the 100-ft chord over the sine of half its central angle.
  return DefiningChord / 2.0L / std::sin(degree * DegToRad / 2.0L);
}

long double DegreeOfRadiusBy(DegreeDefinition definition, long double radius) {
  if (definition == DegreeDefinition::Arc) return ArcDefinitionConstant / radius;
  return CentralAngleOfChord(DefiningChord, radius) * RadToDeg;
}

long double CentralAngleOfChord(long double chord, long double radius) {
  // A chord past the diameter has no arc; the half circle is the most it gets.
  return 2.0L * std::asin(std::clamp(chord / (2.0L * radius), -1.0L, 1.0L));
}
