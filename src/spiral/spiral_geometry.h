#pragma once

#include "numbers/dms_angle.h"
#include "numbers/units.h"

// A symmetric spiral-circular-spiral curve: two equal clothoids of length Ls
// around a circular arc of degree D, between tangents deflecting by delta at
// the PI.
struct SpiralInputs {
  double piStation = 0.0;
  double delta = 0.0;          // decimal degrees
  double degreeOfCurve = 0.0;  // arc definition, decimal degrees
  double spiralLength = 0.0;   // Ls, feet
  Units units = Units::Feet;   // of the stations and lengths, as the report writes them
};

enum class SpiralFault {
  None,
  // The spirals alone turn more than the deflection: the circular arc would
  // run backwards and the CS fall before the SC.
  SpiralsExceedDelta,
  // Values too large or too small to give finite results, or stations so
  // large that a spiral's length vanishes beside them.
  Unrepresentable,
};

struct SpiralCurve {
  SpiralFault fault = SpiralFault::None;
  double radius = 0.0;
  double thetaSpiralDegrees = 0.0;  // θs
  double thetaSpiral = 0.0;         // θs in radians
  double deltaCircle = 0.0;         // Δc, degrees
  DmsAngle thetaSpiralDms;
  DmsAngle deltaCircleDms;
  double circularLength = 0.0;  // Lc
  double deltaRadians = 0.0;
  double spiralP = 0.0;
  double spiralK = 0.0;
  double totalTangent = 0.0;  // Ts
  double tsStation = 0.0, scStation = 0.0, csStation = 0.0, stStation = 0.0;
  double spiralX = 0.0, spiralY = 0.0;
  double longTangent = 0.0, shortTangent = 0.0;
  double spiralChord = 0.0;  // LC, TS to SC
  double spiralLength = 0.0;
  Units units = Units::Feet;  // as the inputs were given
  // How the typed degree was read (its radius is worked out before the
  // spiral, which then takes the arc degree of that radius); the report says so.
  bool chordDefinition = false;
};

// Every element of the curve, worked out in the order the layout relies on
// (the key stations before the coordinates of the SC).
SpiralCurve ComputeSpiralCurve(const SpiralInputs& in);

// The clothoid's coordinates at spiral angle t (radians) for arc length l,
// along the tangent (x) and square to it (y): the series to the ninth power.
double ClothoidX(double l, double t);
double ClothoidY(double l, double t);

// The spiral angle at distance l from the origin, radians: theta_s (l/Ls)^2,
// the angle between the tangent there and the tangent at the origin.
double SpiralAngleAt(const SpiralCurve& curve, double l);

// One row of a layout table: the point at distance l along the spiral from
// its origin (the TS, or the ST for the leaving spiral).
struct SpiralRow {
  double deflection = 0.0;  // degrees, from the tangent at the origin
  DmsAngle deflectionDms;
  double chordFromOrigin = 0.0;    // C
  double chordFromPrevious = 0.0;  // c
  double x = 0.0, y = 0.0;
};

// What a table carries from row to row.
struct SpiralRowCarry {
  double deflection = 0.0;
  double chord = 0.0;
};

// The row at l, with its chord from the previous row's point; carry is moved
// on to this row.
SpiralRow ComputeSpiralRow(const SpiralCurve& curve, double l, SpiralRowCarry& carry);
