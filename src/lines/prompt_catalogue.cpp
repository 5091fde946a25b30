#include "lines/prompt_catalogue.h"

#include <iterator>

namespace {

namespace P = PromptName;
namespace A = AngleName;

constexpr const char* RadiusZero = "Radius cannot be zero!";
constexpr const char* DistanceZero = "Distance cannot be zero!";

constexpr ValuePrompt prompts[] = {
    {P::ExternalDistance, "Enter External Distance in feet: ", "External cannot be zero!"},
    {P::Radius, "Enter Radius in feet: ", RadiusZero},
    {P::LengthOfArc, "Enter Length of Arc in feet: ", "Length of Arc cannot be zero!"},
    {P::LongChord, "Enter Long Chord in feet: ", "Long Chord cannot be zero!"},
    {P::MiddleOrdinate, "Enter Middle Ordinate in feet: ", "Middle Ordinate cannot be zero!"},
    {P::Tangent, "Enter Tangent in feet: ", "Tangent cannot be zero!"},
    {P::PcStation, "Enter PC Station: ", "PC Station cannot be zero!"},
    {P::PiStation, "Enter PI Station: ", "PI Station cannot be zero!"},
    {P::PtStation, "Enter PT Station: ", "PT Station cannot be zero!"},
    {P::Increment, "Enter Increment (Distance Between Stations): ", nullptr},
    {P::FirstOffset, "Enter Offset Distance #1: ", nullptr},
    {P::SecondOffset, "Enter Offset Distance #2: ", nullptr},
    {P::Station, "Enter Station: ", nullptr},
    {P::DistanceFromPi, "Distance from PI to toward PC along tangent: ", DistanceZero},
    {P::DistanceFromTangent, "Distance from tangent to curve: ", DistanceZero},
    {P::FirstRadius, "First Radius: ", RadiusZero},
    {P::SecondRadius, "Second Radius: ", RadiusZero},
    {P::ThirdRadius, "Third Radius: ", RadiusZero},
    {P::PvcStation, "PVC Station: ", nullptr},
    {P::PvcElevation, "PVC Elevation: ", nullptr},
    {P::FirstGrade, "g1 %  ", nullptr},
    {P::SecondGrade, "g2 %  ", nullptr},
    {P::VerticalLength, "Length of Curve (ft): ", "Length cannot be zero!"},
    {P::GradeConstant1, "Enter Grade Constant #1: ", nullptr},
    {P::GradeConstant2, "Enter Grade Constant #2: ", nullptr},
    {P::GradeConstant3, "Enter Grade Constant #3: ", nullptr},
    {P::GradeConstant4, "Enter Grade Constant #4: ", nullptr},
    {P::KnownPointStation, "Enter Station of Known Point: ", nullptr},
    {P::KnownPointElevation, "Enter Known Point Elevation: ", nullptr},
    {P::PviStation, "PVI Station: ", nullptr},
    {P::PviElevation, "PVI Elevation: ", nullptr},
    {P::PvtStation, "PVT Station: ", nullptr},
    {P::PvtElevation, "PVT Elevation: ", nullptr},
    {P::DecimalAngle, "Input Angle in Decimal Degrees: ", "Angle cannot be zero!"},
    {P::BeginningStation, "Input Beginning Station: ", nullptr},
    {P::BeginningOffset, "Input Beginning Offset: ", nullptr},
    {P::EndingStation, "Input Ending Station: ", nullptr},
    {P::EndingOffset, "Input Ending Offset: ", nullptr},
    {P::TriangleSideOne, "Input Triangle Side One: ", nullptr},
    {P::TriangleSideTwo, "Input Triangle Side Two: ", nullptr},
    {P::TriangleSideThree, "Input Triangle Side Three: ", nullptr},
    {P::SpiralLength, "Enter Length of Spiral in feet: ", "Length of Spiral cannot be zero!"},
    {P::SpiralRadius1, "Enter Radius 1 in feet: ", RadiusZero},
    {P::SpiralRadius2, "Enter Radius 2 in feet: ", RadiusZero},
};

constexpr const char* DeltaZero = "Delta Angle cannot be zero!";
constexpr const char* AngleZero = "Angle cannot be zero!";

constexpr AnglePrompt anglePrompts[] = {
    {A::Delta, "Enter Delta Angle: ", DeltaZero, true},
    {A::DegreeOfCurve, "Enter Degree of Curve: ", "Degree of Curve cannot be zero!", false},
    {A::DeltaOne, "Enter Delta Angle One: ", DeltaZero, true},
    {A::DeltaTwo, "Enter Delta Angle Two: ", DeltaZero, true},
    {A::DeltaThree, "Enter Delta Angle Three: ", DeltaZero, false},
    {A::AngleInDms, "Enter Angle in DMS: ", AngleZero, false},
    {A::FirstAngleInDms, "Enter Angle #1 in DMS: ", AngleZero, false},
    {A::SecondAngleInDms, "Enter Angle #2 in DMS: ", AngleZero, false},
};

}  // namespace

const AnglePrompt* FindAnglePrompt(PromptCode code) {
  for (const AnglePrompt& entry : anglePrompts) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

const char* ValueZeroMessage(PromptCode code) {
  const ValuePrompt* entry = FindValuePrompt(code);
  // Only for a caller that refuses zero on a code that never does.
  return entry != nullptr && entry->zeroMessage != nullptr ? entry->zeroMessage : "Value cannot be zero!";
}

const char* AngleZeroMessage(PromptCode code) {
  const AnglePrompt* entry = FindAnglePrompt(code);
  return entry != nullptr ? entry->zeroMessage : AngleZero;
}

const ValuePrompt* FindValuePrompt(PromptCode code) {
  for (const ValuePrompt& entry : prompts) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

std::string PromptInUnits(std::string_view prompt, Units units) {
  std::string text(prompt);
  if (units == Units::Feet) return text;
  const struct {
    std::string_view feet;
    std::string inUnits;
  } words[] = {{"in feet", std::string("in ") + UnitsWord(units)},
               {"(ft)", std::string("(") + UnitsShortName(units) + ")"}};
  for (const auto& word : words)
    if (const std::size_t at = text.find(word.feet); at != std::string::npos)
      text.replace(at, word.feet.size(), word.inUnits);
  return text;
}
