#pragma once

#include <optional>
#include <string>

#include "numbers/dms_angle.h"
#include "numbers/units.h"

// How a spiral's coordinates are worked out: the five-term series the
// printed tables were made with (equal spirals only), or the clothoid to
// full precision that the alignments use.
enum class SpiralEvaluation { FiveTermSeries, Clothoid };
// Its name in a CSV or JSON answer: five_term_series, clothoid.
const char* SpiralEvaluationName(SpiralEvaluation evaluation);

// A spiral-circular-spiral curve: a clothoid of length Ls into a circular arc
// of degree D and one out of it, between tangents deflecting by delta at the
// PI. The two spirals are equal unless leavingLength says otherwise.
struct SpiralInputs {
  double piStation = 0.0;
  double delta = 0.0;          // decimal degrees
  double degreeOfCurve = 0.0;  // arc definition, decimal degrees
  double spiralLength = 0.0;   // Ls, of the entering spiral (and the leaving one unless given below)
  Units units = Units::Feet;   // of the stations and lengths, as the report writes them
  std::optional<double> leavingLength = std::nullopt;  // L2, either spiral may be 0
  // Spirals of different lengths are always worked out by the clothoid.
  SpiralEvaluation evaluation = SpiralEvaluation::FiveTermSeries;
};

// The length of the spiral of clothoid parameter A into the circular curve
// of (arc) degree D, of radius R: A^2 = R Ls.
double SpiralLengthOfParameter(double parameter, double degreeOfCurve);

// One spiral of the curve, from its origin (the TS, or the ST for the
// leaving spiral) to its end at the circular arc (the SC, or the CS).
struct SpiralSideValues {
  double length = 0.0;         // Ls
  double parameter = 0.0;      // A, the square root of R Ls
  double thetaDegrees = 0.0;   // θs
  double theta = 0.0;          // θs in radians
  DmsAngle thetaDms;
  double x = 0.0, y = 0.0;     // of its end, along and square to the tangent
  double p = 0.0, k = 0.0;     // the circle's shift, and the TS to the shifted PC
  double longTangent = 0.0, shortTangent = 0.0;
  double chord = 0.0;          // LC, origin to end
  double tangent = 0.0;        // PI to its origin: T1 (Ts) or T2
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
  // The fields above from θs on are the entering spiral's; the leaving one
  // has its own (the same numbers when the spirals are equal).
  SpiralSideValues leaving;
  SpiralEvaluation evaluation = SpiralEvaluation::FiveTermSeries;
  double external = 0.0;  // Es, PI to the circular arc (worked out with the clothoid only)
  std::string refusal;    // why the clothoid's curve was refused, in the alignment engine's words

  // Either spiral's values.
  SpiralSideValues Side(bool leavingSpiral) const;
  // Whether both spirals are of one length.
  bool Equal() const { return leaving.length == spiralLength; }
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
double SpiralAngleAt(const SpiralCurve& curve, double l, bool leaving = false);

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

// The row at l along the entering spiral (or the leaving one), with its
// chord from the previous row's point, by the curve's evaluation; carry is
// moved on to this row.
SpiralRow ComputeSpiralRow(const SpiralCurve& curve, double l, SpiralRowCarry& carry, bool leaving = false);
