#include "stations/station_rows.h"

#include <cmath>
#include <iterator>

#include "horizontal/arc_chords.h"
#include "numbers/angles.h"

double Deflection(double from, double to, double degreeOfCurve) {
  return (double)ArcDeflection((long double)to - from, degreeOfCurve);
}

double ChordOfDeflection(double deflection, double radius) {
  return (double)ChordOfHalfAngle(radius, deflection * DegToRad);
}

double ChordOnOffsetLine(double chord, double radius, double offset) {
  return (double)OffsetLineChord(chord, radius, offset);
}

double TangentOffsetX(double deflection, double radius) {
  return (double)(radius * std::sin(deflection * PiOver90));
}

double TangentOffsetY(double deflection, double radius) {
  return (double)((1.0L - std::cos(deflection * PiOver90)) * radius);
}

double TransitionOffset(double station, double beginStation, double endStation, double beginOffset,
                        double endOffset) {
  long double span = (long double)endStation - beginStation;
  // An empty stretch never reaches a table; it has only its beginning offset.
  if (span == 0.0L) return beginOffset;
  return (double)(beginOffset + ((long double)station - beginStation) * ((long double)endOffset - beginOffset) / span);
}

double PointDistance(double stationA, double offsetA, double stationB, double offsetB) {
  long double along = (long double)stationA - stationB;
  long double across = (long double)offsetA - offsetB;
  return (double)std::sqrt(across * across + along * along);
}

double TangentElevation(double station, double pvcStation, double grade1, double baseElevation) {
  const long double x = (long double)station - pvcStation;
  return (double)(x * grade1 + baseElevation);
}

double OffsetFromTangent(double station, double pvcStation, double rateOfGradeChange) {
  const long double x = (long double)station - pvcStation;
  return (double)(0.5L * rateOfGradeChange * x * x);
}

double CenterlineElevation(double station, double pvcStation, double grade1, double rateOfGradeChange,
                           double baseElevation) {
  long double x = (long double)station - pvcStation;
  return (double)(x * grade1 + baseElevation + 0.5L * rateOfGradeChange * x * x);
}

RowValues DeflectionRow(bool firstRow, double station, double previous, double referenceStation,
                        double degreeOfCurve, double radius, double offset1, double offset2) {
  RowValues row;
  double deflection = firstRow ? 0.0 : Deflection(referenceStation, station, degreeOfCurve);
  double step = firstRow ? 0.0 : Deflection(previous, station, degreeOfCurve);
  row[RowValue::Deflection] = deflection;
  DecimalToDms(deflection, row[RowValue::Degrees], row[RowValue::Minutes], row[RowValue::Seconds]);

  double chord = ChordOfDeflection(step, radius);
  double total = ChordOfDeflection(deflection, radius);
  row[RowValue::Chord] = chord;
  row[RowValue::ChordMinusOs2] = ChordOnOffsetLine(chord, radius, -offset2);
  row[RowValue::ChordMinusOs1] = ChordOnOffsetLine(chord, radius, -offset1);
  row[RowValue::ChordPlusOs1] = ChordOnOffsetLine(chord, radius, offset1);
  row[RowValue::ChordPlusOs2] = ChordOnOffsetLine(chord, radius, offset2);
  row[RowValue::Total] = total;
  row[RowValue::TotalMinusOs2] = ChordOnOffsetLine(total, radius, -offset2);
  row[RowValue::TotalMinusOs1] = ChordOnOffsetLine(total, radius, -offset1);
  row[RowValue::TotalPlusOs1] = ChordOnOffsetLine(total, radius, offset1);
  row[RowValue::TotalPlusOs2] = ChordOnOffsetLine(total, radius, offset2);

  row[RowValue::TangentX] = TangentOffsetX(deflection, radius);
  row[RowValue::TangentY] = TangentOffsetY(deflection, radius);
  return row;
}

RowValues TransitionRow(bool firstRow, double station, double previous, double previousOffset,
                        double beginStation, double endStation, double beginOffset, double endOffset) {
  RowValues row;
  double offset = TransitionOffset(station, beginStation, endStation, beginOffset, endOffset);
  row[RowValue::Offset] = offset;
  if (!firstRow) {
    row[RowValue::Distance] = PointDistance(station, offset, previous, previousOffset);
    row[RowValue::TotalDistance] = PointDistance(station, offset, beginStation, beginOffset);
  }
  return row;
}

RowValues ElevationRow(double station, double pvcStation, double grade1, double rateOfGradeChange,
                       double baseElevation, const std::array<double, 4>& gradeConstants) {
  RowValues row;
  double centerline = CenterlineElevation(station, pvcStation, grade1, rateOfGradeChange, baseElevation);
  row[RowValue::Centerline] = centerline;
  row[RowValue::TangentElevation] = TangentElevation(station, pvcStation, grade1, baseElevation);
  row[RowValue::OffsetFromTangent] = OffsetFromTangent(station, pvcStation, rateOfGradeChange);
  const RowValue constants[] = {RowValue::Constant1, RowValue::Constant2, RowValue::Constant3, RowValue::Constant4};
  for (int k = 0; k < 4; ++k) row[constants[k]] = (double)((long double)centerline + gradeConstants[k]);
  return row;
}

const char* RowValueName(RowValue value) {
  static constexpr const char* names[] = {
      "deflection",
      "deflection_degrees",
      "deflection_minutes",
      "deflection_seconds",
      "chord",
      "chord_minus_offset2",
      "chord_minus_offset1",
      "chord_plus_offset1",
      "chord_plus_offset2",
      "total_chord",
      "total_chord_minus_offset2",
      "total_chord_minus_offset1",
      "total_chord_plus_offset1",
      "total_chord_plus_offset2",
      "tangent_offset_x",
      "tangent_offset_y",
      "offset",
      "distance",
      "total_distance",
      "elevation",
      "elevation_constant1",
      "elevation_constant2",
      "elevation_constant3",
      "elevation_constant4",
      "tangent_elevation",
      "offset_from_tangent",
  };
  static_assert(std::size(names) == (std::size_t)RowValue::Count);
  return names[(std::size_t)value];
}
