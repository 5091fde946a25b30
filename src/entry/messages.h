#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "lines/codes.h"
#include "shell/curve_state.h"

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

// The one or two lines of a message as the band shows them, values taken
// from curve; both empty for an undefined code, second empty for one line.
struct MessageLines {
  std::string first;
  std::string second;
};
MessageLines MessageText(MessageCode code, const CurveState& curve);

// The same text as one sentence, without the band's padding: what the
// command line says when a check refuses its values.
std::string MessageSentence(MessageCode code, const CurveState& curve);

// Lines of a box or band as one sentence: frames, padding, doubled blanks and
// the "<Hit any key to continue>" of a wait left out.
std::string Sentence(std::initializer_list<std::string_view> lines);

// Results and errors in the band on rows 22-25, chosen by code; values come
// from curveState. Error codes (and the angle and area results) wait for a
// key or button, reporting Escape into CancelFlag. An undefined code draws
// the empty frame.
void ShowMessage(MessageCode code);
