#include "lines/help_catalogue.h"

#include "lines/band_text.h"
#include "numbers/real_format.h"

namespace {

namespace H = HelpName;

struct Help {
  HelpCode code;
  std::string (*text)(const HelpValues&);  // its lines, '\n' between them
  RowPlacement rows[2];
  bool waits;
};

#define TEXT(literal) [](const HelpValues&) { return std::string(literal); }

constexpr RowPlacement Row65{0, 0, 65};
constexpr RowPlacement Row66{0, 0, 66};
constexpr RowPlacement Centred{19, 0, 66};

const Help catalogue[] = {
    {H::GradesAndLength, TEXT("g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent\nlength = vertical curve length"),
     {Row65, Row65}, false},
    {H::GradesAndPoint,
     TEXT("g1 = gradient of 1st tangent        g2 = gradient of 2nd tangent\n"
          "point = known point on curve and its elevation"),
     {Row65, Row65}, false},
    {H::FirstGradeLengthAndPoint,
     TEXT("g1 = gradient of 1st tangent   length = vertical curve length\n"
          "point = known point on curve and its elevation"),
     {Row65, Row65}, false},
    {H::SecondGradeLengthAndPoint,
     TEXT("g2 = gradient of 2nd tangent   length = vertical curve length\n"
          "point = known point on curve and its elevation"),
     {Row65, Row65}, false},
    {H::Offsets,
     [](const HelpValues& v) {
       return "Offset #1 = " + FormatReal(v.offset1, 1, 4) + "     Offset #2 = " + FormatReal(v.offset2, 1, 4);
     },
     {{4, 7, 0}, Row65}, false},
    {H::FirstOffset, [](const HelpValues& v) { return "Offset #1 = " + FormatReal(v.offset1, 1, 4); }, {{19, 19, 0}, Row65},
     false},
    {H::HowToPrint,
     TEXT("To print:  Hold down the control key and press enter\n"
          "To print with mouse:  Point & press the right mouse button"),
     {{6, 0, 65}, {2, 0, 65}}, false},
    {H::EndingNotAfterBeginning, TEXT("Ending Station Cannot be less than or equal to Beginning Station"), {{1, 0, 66}, Row66}, true},
    {H::EnteringSpiralStations, TEXT("Stations from TS to SC"), {Centred, Row66}, false},
    {H::LeavingSpiralStations, TEXT("Stations from CS to ST"), {Centred, Row66}, false},
    {H::DegreeDefinitionKeys,
     TEXT("C = chord definition (100-ft chord, stationed along chords)\nA = arc definition (100-ft arc)"),
     {Row65, Row65}, false},
    {H::RadiusInMetres,
     TEXT("In metres no degree of curve is used:\nthe curve is given by its radius instead"), {Row65, Row65}, false},
};

#undef TEXT

const Help* Find(HelpCode code) {
  for (const Help& help : catalogue)
    if (help.code == code) return &help;
  return nullptr;
}

}  // namespace

HelpBand HelpInBand(HelpCode code, const HelpValues& values) {
  const Help* help = Find(code);
  if (help == nullptr) return {};
  const std::string text = help->text(values);
  return {true, PlaceInRow(LineOf(text, 0), help->rows[0]), PlaceInRow(LineOf(text, 1), help->rows[1]), help->waits};
}

std::string HelpSentence(HelpCode code, const HelpValues& values) {
  const Help* help = Find(code);
  return help != nullptr ? SentenceOf(help->text(values)) : std::string();
}
