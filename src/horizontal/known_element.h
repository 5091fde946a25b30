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

// The first element picked in the Horizontal pull-down, by its code letter
// ('a' Delta, 'b' Degree of Curve, 'x' Radius, 'c' Tangent, 'd' Length of
// Arc, 'e' Long Chord, 'f' Middle Ordinate, 'g' External). Any other letter
// gives GivenPoint, which no second-element menu accepts.
KnownElement ElementOfCode(char elementCode);
