#include "lines/prompt_catalogue.h"

#include <iterator>

namespace {

constexpr const char* RadiusZero = "Radius cannot be zero!";
constexpr const char* DistanceZero = "Distance cannot be zero!";

constexpr ValuePrompt prompts[] = {
    {'a', "Enter External Distance in feet: ", "External cannot be zero!"},
    {'b', "Enter Radius in feet: ", RadiusZero},
    {'c', "Enter Length of Arc in feet: ", "Length of Arc cannot be zero!"},
    {'d', "Enter Long Chord in feet: ", "Long Chord cannot be zero!"},
    {'e', "Enter Middle Ordinate in feet: ", "Middle Ordinate cannot be zero!"},
    {'f', "Enter Tangent in feet: ", "Tangent cannot be zero!"},
    {'g', "Enter PC Station: ", "PC Station cannot be zero!"},
    {'h', "Enter PI Station: ", "PI Station cannot be zero!"},
    {'i', "Enter PT Station: ", "PT Station cannot be zero!"},
    {'j', "Enter Increment (Distance Between Stations): ", nullptr},
    {'k', "Enter Offset Distance #1: ", nullptr},
    {'l', "Enter Offset Distance #2: ", nullptr},
    {'m', "Enter Station: ", nullptr},
    {'n', "Distance from PI to toward PC along tangent: ", DistanceZero},
    {'o', "Distance from tangent to curve: ", DistanceZero},
    {'p', "First Radius: ", RadiusZero},
    {'q', "Second Radius: ", RadiusZero},
    {'r', "Third Radius: ", RadiusZero},
    {'s', "PVC Station: ", nullptr},
    {'t', "PVC Elevation: ", nullptr},
    {'u', "g1 %  ", nullptr},
    {'v', "g2 %  ", nullptr},
    {'w', "Length of Curve (ft): ", "Length cannot be zero!"},
    {'x', "Enter Grade Constant #1: ", nullptr},
    {'y', "Enter Grade Constant #2: ", nullptr},
    {'z', "Enter Grade Constant #3: ", nullptr},
    {'A', "Enter Grade Constant #4: ", nullptr},
    {'B', "Enter Station of Known Point: ", nullptr},
    {'C', "Enter Known Point Elevation: ", nullptr},
    {'D', "PVI Station: ", nullptr},
    {'E', "PVI Elevation: ", nullptr},
    {'F', "PVT Station: ", nullptr},
    {'G', "PVT Elevation: ", nullptr},
    {'H', "Input Angle in Decimal Degrees: ", "Angle cannot be zero!"},
    {'I', "Input Beginning Station: ", nullptr},
    {'J', "Input Beginning Offset: ", nullptr},
    {'K', "Input Ending Station: ", nullptr},
    {'L', "Input Ending Offset: ", nullptr},
    {'M', "Input Triangle Side One: ", nullptr},
    {'N', "Input Triangle Side Two: ", nullptr},
    {'O', "Input Triangle Side Three: ", nullptr},
    {'P', "Enter Length of Spiral in feet: ", "Length of Spiral cannot be zero!"},
    {'Q', "Enter Radius 1 in feet: ", RadiusZero},
    {'R', "Enter Radius 2 in feet: ", RadiusZero},
};

constexpr const char* DeltaZero = "Delta Angle cannot be zero!";
constexpr const char* AngleZero = "Angle cannot be zero!";

constexpr AnglePrompt anglePrompts[] = {
    {'a', "Enter Delta Angle: ", DeltaZero, true},
    {'b', "Enter Degree of Curve: ", "Degree of Curve cannot be zero!", false},
    {'c', "Enter Delta Angle One: ", DeltaZero, true},
    {'d', "Enter Delta Angle Two: ", DeltaZero, true},
    {'e', "Enter Delta Angle Three: ", DeltaZero, false},
    {'f', "Enter Angle in DMS: ", AngleZero, false},
    {'g', "Enter Angle #1 in DMS: ", AngleZero, false},
    {'h', "Enter Angle #2 in DMS: ", AngleZero, false},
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
