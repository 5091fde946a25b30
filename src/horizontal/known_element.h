#pragma once

#include "lines/codes.h"
#include "horizontal/simple_curve.h"

// What a user can start a simple curve from, in the order of the menus.
enum class KnownElement {
  Delta,
  DegreeOfCurve,
  Radius,
  Tangent,
  LengthOfArc,
  LongChord,
  MiddleOrdinate,
  External,
  GivenPoint,
};

// How one element is typed and where it lands: an angle in degrees, minutes
// and seconds (into the decimal field and its DMS parts) or a plain value.
struct ElementEntry {
  bool isAngle;
  PromptCode code;
  double SimpleCurve::*field;
  DmsAngle SimpleCurve::*dms;  // angles only
};

const ElementEntry& EntryOf(KnownElement element);

// The code letters of the first element picked in the Horizontal pull-down.
namespace ElementCodeName {
inline constexpr char Delta = 'a';
inline constexpr char DegreeOfCurve = 'b';
inline constexpr char Radius = 'x';
inline constexpr char Tangent = 'c';
inline constexpr char LengthOfArc = 'd';
inline constexpr char LongChord = 'e';
inline constexpr char MiddleOrdinate = 'f';
inline constexpr char External = 'g';
}  // namespace ElementCodeName

// The first element of its code letter (ElementCodeName). Any other letter
// gives GivenPoint, which no second-element menu accepts.
KnownElement ElementOfCode(char elementCode);
