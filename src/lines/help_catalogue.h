#pragma once

#include <string>

#include "lines/codes.h"

// The catalogue's codes, named for what they show.
namespace HelpName {
inline constexpr HelpCode GradesAndLength = 'a';
inline constexpr HelpCode GradesAndPoint = 'b';
inline constexpr HelpCode FirstGradeLengthAndPoint = 'c';
inline constexpr HelpCode SecondGradeLengthAndPoint = 'd';
inline constexpr HelpCode Offsets = 'f';
inline constexpr HelpCode FirstOffset = 'g';
inline constexpr HelpCode HowToPrint = 'h';
inline constexpr HelpCode EndingNotAfterBeginning = 'j';
inline constexpr HelpCode EnteringSpiralStations = 'k';
inline constexpr HelpCode LeavingSpiralStations = 'l';
inline constexpr HelpCode DegreeDefinitionKeys = 'm';  // in the degree of curve's Deg field
inline constexpr HelpCode RadiusInMetres = 'n';        // a degree of curve asked for in metres
}  // namespace HelpName

// The values the offset help lines show.
struct HelpValues {
  double offset1 = 0.0;
  double offset2 = 0.0;
};

// A help or notice line as the band on rows 22-25 shows it: both rows from
// column 8, and whether it waits for a key (only the ending-station notice
// does). An undefined code is not defined and shows only the empty frame.
struct HelpBand {
  bool defined = false;
  std::string row23;
  std::string row24;
  bool waits = false;
};
HelpBand HelpInBand(HelpCode code, const HelpValues& values);

// The help line as one sentence, as the command line says it; empty for an
// undefined code.
std::string HelpSentence(HelpCode code, const HelpValues& values = {});
