#pragma once

#include <array>
#include <cstddef>

// The values of one station-table row. Each formula is a small pure function;
// the three family routines fill a RowValues for the layouts to pick from.

// 2 * deflection in radians: the central angle of the arc to the station.
inline constexpr long double PiOver90 = 0.0349065850398865915L;

// Deflection at the start of an arc over the stretch from..to, decimal
// degrees (ArcDeflection of to - from).
double Deflection(double from, double to, double degreeOfCurve);
// The chord that subtends a deflection, as a table stores it (ChordOfHalfAngle).
double ChordOfDeflection(double deflection, double radius);
// A stored chord carried to an offset line (OffsetLineChord).
double ChordOnOffsetLine(double chord, double radius, double offset);
// Along the tangent, x = R sin(2d); off the tangent to the curve, y = R (1 - cos 2d).
double TangentOffsetX(double deflection, double radius);
double TangentOffsetY(double deflection, double radius);
// The offset of a trapezoidal transition at a station, straight from the
// beginning offset to the ending offset.
double TransitionOffset(double station, double beginStation, double endStation, double beginOffset,
                        double endOffset);
// Straight distance between two points given by station and offset.
double PointDistance(double stationA, double offsetA, double stationB, double offsetB);
// Elevation on the first grade line, carried on past the PVI: the PVC's
// elevation plus the grade times the distance from the PVC.
double TangentElevation(double station, double pvcStation, double grade1, double baseElevation);
// The parabola's offset from that grade line: half the rate of grade change
// times the squared distance from the PVC (negative under a crest).
double OffsetFromTangent(double station, double pvcStation, double rateOfGradeChange);
// Elevation on the parabola: tangent elevation plus half the rate of grade
// change times the squared distance from the PVC.
double CenterlineElevation(double station, double pvcStation, double grade1, double rateOfGradeChange,
                           double baseElevation);

enum class RowValue : unsigned char {
  Deflection,  // decimal degrees, from the reference station
  Degrees,
  Minutes,
  Seconds,
  Chord,  // from the previous station
  ChordMinusOs2,
  ChordMinusOs1,
  ChordPlusOs1,
  ChordPlusOs2,
  Total,  // from the reference station
  TotalMinusOs2,
  TotalMinusOs1,
  TotalPlusOs1,
  TotalPlusOs2,
  TangentX,
  TangentY,
  Offset,
  Distance,
  TotalDistance,
  Centerline,
  Constant1,
  Constant2,
  Constant3,
  Constant4,
  TangentElevation,
  OffsetFromTangent,
  Count
};

// A value's name where a row is written as named values (snake_case).
const char* RowValueName(RowValue value);

struct RowValues {
  std::array<double, (std::size_t)RowValue::Count> value{};
  double& operator[](RowValue v) { return value[(std::size_t)v]; }
  double operator[](RowValue v) const { return value[(std::size_t)v]; }
};

// Deflections, chords on every line and tangent offsets. Row 1 (no previous
// station) has zero angles and chords.
RowValues DeflectionRow(bool firstRow, double station, double previous, double referenceStation,
                        double degreeOfCurve, double radius, double offset1, double offset2);
// Offset, distance from the previous row's point and straight distance from
// the beginning point; both distances are zero on row 1.
RowValues TransitionRow(bool firstRow, double station, double previous, double previousOffset,
                        double beginStation, double endStation, double beginOffset, double endOffset);
// Centre-line elevation and the elevation with each grade constant added,
// with the first grade line's elevation and the curve's offset from it.
RowValues ElevationRow(double station, double pvcStation, double grade1, double rateOfGradeChange,
                       double baseElevation, const std::array<double, 4>& gradeConstants);
