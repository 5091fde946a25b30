#pragma once

#include "numbers/units.h"

#include <string>

#include "lines/codes.h"
#include "numbers/dms_angle.h"

// The catalogue's codes, named for what they show. Errors come after the
// results they guard; 'n' to 'p' all read "Error in Data".
namespace MessageName {
inline constexpr MessageCode LengthOfArc = 'a';
inline constexpr MessageCode Radius = 'b';
inline constexpr MessageCode PcAndPt = 'c';
inline constexpr MessageCode TangentAndArc = 'd';
inline constexpr MessageCode NegativePc = 'e';
inline constexpr MessageCode StationOverflow = 'f';
inline constexpr MessageCode ArcNotUnderTwoTangents = 'g';
inline constexpr MessageCode ChordNotUnderTwoTangents = 'h';
inline constexpr MessageCode TangentMiddleOrdinate = 'i';
inline constexpr MessageCode TangentExternal = 'j';
inline constexpr MessageCode ChordNotUnderArc = 'k';
inline constexpr MessageCode MiddleOrdinateNotUnderArc = 'l';
inline constexpr MessageCode MiddleOrdinateNotUnderExternal = 'm';
inline constexpr MessageCode ErrorInData = 'n';
inline constexpr MessageCode ErrorInDataRadius = 'o';
inline constexpr MessageCode ErrorInDataSpare = 'p';
inline constexpr MessageCode PcAndPcc = 'q';
inline constexpr MessageCode PccAndPt = 'r';
inline constexpr MessageCode PccAndPcc2 = 's';
inline constexpr MessageCode Pcc2AndPt = 't';
inline constexpr MessageCode OffsetOverRadius = 'u';
inline constexpr MessageCode KnownPointAtPvc = 'v';
inline constexpr MessageCode LengthNotPositive = 'w';
inline constexpr MessageCode NegativePvc = 'x';
inline constexpr MessageCode KnownPointAtOrBeforePvc = 'y';
inline constexpr MessageCode DmsResult = 'z';
inline constexpr MessageCode DecimalResult = 'A';
inline constexpr MessageCode SumOrDifferenceResult = 'B';
inline constexpr MessageCode BeginningAndEnding = 'C';
inline constexpr MessageCode TriangleResult = 'D';
inline constexpr MessageCode AreaResult = 'E';
}  // namespace MessageName

// The values the results show; errors show none.
struct MessageValues {
  double lengthOfArc = 0.0;
  double radius = 0.0;
  double tangent = 0.0;
  double pcStation = 0.0;  // also the beginning station of a transition
  double ptStation = 0.0;  // and its ending station
  double pccStation = 0.0;
  double pcc2Station = 0.0;
  DmsAngle angleDms;       // an angle result as degrees, minutes, seconds
  double angle = 0.0;      // and in decimal degrees
  double triangleArea = 0.0;
  double area = 0.0;
  Units units = Units::Feet;  // of the stations shown
};

// A message as the band on rows 22-25 shows it: its one or two rows from
// column, and whether it waits for a key. An undefined code is not defined
// and shows only the empty frame.
struct MessageBand {
  bool defined = false;
  int column = 0;
  std::string row23;
  std::string row24;
  bool twoRows = false;
  bool waits = false;
};
MessageBand MessageInBand(MessageCode code, const MessageValues& values);

// The message as one sentence, as the command line says it; empty for an
// undefined code.
std::string MessageSentence(MessageCode code, const MessageValues& values = {});
