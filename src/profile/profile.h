#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A road's vertical profile: grade lines through points of vertical
// intersection, with a vertical curve at every PVI but the first and last.
// Stations, elevations, lengths and radii in the file's or the user's linear
// unit; grades in percent wherever they are handed out.

enum class VerticalCurveShape {
  None,                // the grades meet at the PVI
  Parabola,            // symmetric: length, half before and half after the PVI
  UnsymmetricParabola, // lengthIn before the PVI, lengthOut after it
  Circular             // an arc of radius tangent to both grades
};

struct ProfilePvi {
  double station = 0.0;
  double elevation = 0.0;
  VerticalCurveShape shape = VerticalCurveShape::None;
  double length = 0.0;                     // Parabola; for Circular, the length a file states (not used)
  double lengthIn = 0.0, lengthOut = 0.0;  // UnsymmetricParabola
  double radius = 0.0;                     // Circular
};

// One vertical curve, solved from its PVI and the grades either side.
struct ProfileCurve {
  std::size_t pvi = 0;  // index into the profile's PVIs
  VerticalCurveShape shape = VerticalCurveShape::Parabola;
  double pvcStation = 0.0, pviStation = 0.0, pvtStation = 0.0;
  double pvcElevation = 0.0, pviElevation = 0.0, pvtElevation = 0.0;
  double grade1Percent = 0.0, grade2Percent = 0.0;
  double radius = 0.0;  // Circular only
  // Length per percent of algebraic difference; none for equal grades.
  std::optional<double> k;
  bool crest = false;  // the grade falls through the curve; a sag otherwise
};

struct ProfilePoint {
  double elevation = 0.0;
  double gradePercent = 0.0;
};

struct Profile {
  std::vector<ProfilePvi> pvis;
  std::vector<ProfileCurve> curves;  // in station order, one per PVI with a curve

  // Elevation and grade at a station from the first PVI to the last; none
  // outside. At a PVI without a curve the grade ahead is given (the grade
  // back at the last PVI).
  std::optional<ProfilePoint> At(double station) const;
  const std::vector<ProfileCurve>& Curves() const { return curves; }
};

// A build answers the profile or a refusal; faultPvi is the index of the
// PVI the refusal is about (the later one where two are named), so a reader
// can add the line it came from.
struct ProfileBuild {
  std::optional<Profile> profile;
  std::string error;
  std::size_t faultPvi = 0;
};

// Checks and solves: at least two PVIs, finite values, stations increasing,
// no curve at the first or last PVI, positive lengths and radii, no curve
// running past either end, no two curves overlapping.
ProfileBuild BuildProfile(std::vector<ProfilePvi> pvis);

// The shape's name in refusals and reports.
const char* VerticalCurveShapeName(VerticalCurveShape shape);
