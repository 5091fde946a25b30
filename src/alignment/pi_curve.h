#pragma once

#include <string>

#include "plan/coordinates.h"

// A PI as a survey gives it: a name, its coordinates, the radius of its
// curve (0: an angle point, no curve) and the lengths of the spirals into and
// out of the curve (0: none; they may differ).
struct PiRow {
  std::string name;
  long double north = 0.0L;
  long double east = 0.0L;
  long double radius = 0.0L;
  long double spiralIn = 0.0L;
  long double spiralOut = 0.0L;
};

// One side's spiral of a curve: lengths in feet, angles in degrees.
struct SpiralSide {
  long double length = 0.0L;      // Ls
  long double theta = 0.0L;       // θs, degrees
  long double x = 0.0L, y = 0.0L;  // at the SC (or CS), from the TS (or ST)
  long double p = 0.0L;           // the shift of the circle from the tangent
  long double k = 0.0L;           // from the TS to the shifted PC along the tangent
  long double longTangent = 0.0L, shortTangent = 0.0L;
  long double tangent = 0.0L;     // PI to TS (or ST): Ts, or T of a simple curve
};

// The curve at a PI and its elements.
struct PiCurve {
  std::string name;
  PlanPoint pi;
  bool curve = false;  // false: an angle point (or no deflection)
  Turn turn = Turn::Right;
  long double delta = 0.0L;  // Δ, degrees, the deflection of the tangents
  long double radius = 0.0L;
  long double degreeOfCurve = 0.0L;  // arc definition, 5729.578 / R
  SpiralSide in, out;
  long double circularDelta = 0.0L;   // Δc, degrees
  long double circularLength = 0.0L;  // Lc (L of a simple curve)
  long double external = 0.0L;        // E, Es: PI to the circular arc
  long double middleOrdinate = 0.0L;  // M, of the circular arc
  long double longChord = 0.0L;       // LC, of the circular arc
  long double tangentIn = 0.0L;       // T1: PI back to TS (PC)
  long double tangentOut = 0.0L;      // T2: PI ahead to ST (PT)
  long double beginDistance = 0.0L;   // TS or PC, from the beginning
  long double endDistance = 0.0L;     // ST or PT
};

// A curve's elements worked out from its PI, the two tangents' azimuths
// (radians) and its row. Refused with a message naming the PI when the
// spirals turn more than Δ, the tangents reverse, or the radius is negative
// or missing under spirals.
struct CurveSolution {
  bool ok = false;
  std::string refusal;
  PiCurve curve;
};
CurveSolution SolvePiCurve(const PiRow& row, long double azimuthIn, long double azimuthOut);

// The elements of a curve of radius r (above 0) between tangents deflecting
// by delta radians (0 to below pi), with spirals of spiralIn and spiralOut
// (0: none) worked out by the clothoid to full precision: each side's
// spiral, Δc, Lc, T1 and T2, E, M and LC. Empty when solved; otherwise why
// not (the spirals turn more than Δ, or the tangents run past any number).
std::string SolveCurveElements(PiCurve& curve, long double radius, long double delta, long double spiralIn,
                               long double spiralOut);
