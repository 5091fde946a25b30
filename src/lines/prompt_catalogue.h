#pragma once

#include <string>
#include <string_view>

#include "lines/codes.h"
#include "numbers/units.h"

// The value prompts' codes, named for what they ask.
namespace PromptName {
inline constexpr PromptCode ExternalDistance = 'a';
inline constexpr PromptCode Radius = 'b';
inline constexpr PromptCode LengthOfArc = 'c';
inline constexpr PromptCode LongChord = 'd';
inline constexpr PromptCode MiddleOrdinate = 'e';
inline constexpr PromptCode Tangent = 'f';
inline constexpr PromptCode PcStation = 'g';
inline constexpr PromptCode PiStation = 'h';
inline constexpr PromptCode PtStation = 'i';
inline constexpr PromptCode Increment = 'j';
inline constexpr PromptCode FirstOffset = 'k';
inline constexpr PromptCode SecondOffset = 'l';
inline constexpr PromptCode Station = 'm';
inline constexpr PromptCode DistanceFromPi = 'n';
inline constexpr PromptCode DistanceFromTangent = 'o';
inline constexpr PromptCode FirstRadius = 'p';
inline constexpr PromptCode SecondRadius = 'q';
inline constexpr PromptCode ThirdRadius = 'r';
inline constexpr PromptCode PvcStation = 's';
inline constexpr PromptCode PvcElevation = 't';
inline constexpr PromptCode FirstGrade = 'u';
inline constexpr PromptCode SecondGrade = 'v';
inline constexpr PromptCode VerticalLength = 'w';
inline constexpr PromptCode GradeConstant1 = 'x';
inline constexpr PromptCode GradeConstant2 = 'y';
inline constexpr PromptCode GradeConstant3 = 'z';
inline constexpr PromptCode GradeConstant4 = 'A';
inline constexpr PromptCode KnownPointStation = 'B';
inline constexpr PromptCode KnownPointElevation = 'C';
inline constexpr PromptCode PviStation = 'D';
inline constexpr PromptCode PviElevation = 'E';
inline constexpr PromptCode PvtStation = 'F';
inline constexpr PromptCode PvtElevation = 'G';
inline constexpr PromptCode DecimalAngle = 'H';
inline constexpr PromptCode BeginningStation = 'I';
inline constexpr PromptCode BeginningOffset = 'J';
inline constexpr PromptCode EndingStation = 'K';
inline constexpr PromptCode EndingOffset = 'L';
inline constexpr PromptCode TriangleSideOne = 'M';
inline constexpr PromptCode TriangleSideTwo = 'N';
inline constexpr PromptCode TriangleSideThree = 'O';
inline constexpr PromptCode SpiralLength = 'P';
inline constexpr PromptCode SpiralRadius1 = 'Q';
inline constexpr PromptCode SpiralRadius2 = 'R';
}  // namespace PromptName

// The angle prompts' codes.
namespace AngleName {
inline constexpr PromptCode Delta = 'a';
inline constexpr PromptCode DegreeOfCurve = 'b';
inline constexpr PromptCode DeltaOne = 'c';
inline constexpr PromptCode DeltaTwo = 'd';
inline constexpr PromptCode DeltaThree = 'e';
inline constexpr PromptCode AngleInDms = 'f';
inline constexpr PromptCode FirstAngleInDms = 'g';
inline constexpr PromptCode SecondAngleInDms = 'h';
}  // namespace AngleName

// The question of a value entry and, when the value may be refused as zero,
// the sentence that refuses it (nullptr: the code is always entered with zero
// allowed).
struct ValuePrompt {
  PromptCode code;
  const char* prompt;
  const char* zeroMessage;
};

// The prompt of a code 'a'-'z' or 'A'-'R'; nullptr for any other code.
const ValuePrompt* FindValuePrompt(PromptCode code);

// The question of an angle entry in degrees, minutes and seconds, and the
// sentence that refuses a zero angle.
struct AnglePrompt {
  PromptCode code;
  const char* prompt;
  const char* zeroMessage;
  bool belowHalfTurn;  // a central angle: 180 degrees or more is refused
};

// The angle prompt of a code 'a'-'h'; nullptr for any other code.
const AnglePrompt* FindAnglePrompt(PromptCode code);

// A prompt in the unit in force: "in feet" and "(ft)" say the unit, so a
// prompt in feet is as it always was.
std::string PromptInUnits(std::string_view prompt, Units units);

// The sentence refusing a zero for a value or angle code; a general one for a
// code that has none.
const char* ValueZeroMessage(PromptCode code);
const char* AngleZeroMessage(PromptCode code);
