#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "profile/profile.h"

// A LandXML document as plain data: what the file states, in its linear
// unit, with no geometry worked out. Building an alignment's chain from it is
// a later step. Points are northing and easting, the order LandXML writes.

enum class LinearUnit { Foot, UsSurveyFoot, Meter };

// How a file states angles (delta, theta) and directions (dir, dirStart,
// dirEnd): radians unless its Units say otherwise.
enum class AngularUnit { Radians, Grads, DecimalDegrees, DecimalDms };

struct LandXmlPoint {
  double northing = 0.0;
  double easting = 0.0;
};

enum class Rotation { Clockwise, CounterClockwise };

struct LandXmlLine {
  LandXmlPoint start, end;
  std::optional<double> length;
  std::optional<double> dir;  // as written; writers differ in how they state it
};

struct LandXmlCurve {
  Rotation rot = Rotation::Clockwise;
  double radius = 0.0;
  double length = 0.0;
  LandXmlPoint start, center, end;
  std::optional<LandXmlPoint> pi;
  // As written, for a cross-check only: the coordinates are the geometry.
  std::optional<double> dirStart, dirEnd, delta;
};

// A clothoid; an infinite radius (a tangent's end) is stated as INF.
struct LandXmlSpiral {
  Rotation rot = Rotation::Clockwise;
  double radiusStart = 0.0, radiusEnd = 0.0;
  double length = 0.0;
  LandXmlPoint start, pi, end;
  std::optional<double> dirStart, dirEnd;
};

using LandXmlElement = std::variant<LandXmlLine, LandXmlCurve, LandXmlSpiral>;

// One PI of an alignment stated by its PIs, with what turns there.
struct LandXmlAlignPi {
  std::optional<double> station;
  LandXmlPoint pi;
  std::optional<LandXmlSpiral> inSpiral;
  std::optional<LandXmlCurve> curve;
  std::optional<LandXmlSpiral> outSpiral;
};

struct LandXmlStaEquation {
  std::optional<double> staBack;
  double staAhead = 0.0;
  double staInternal = 0.0;
};

// A proposed vertical alignment: its PVIs and curves as the file states them.
// They are checked when the profile is built (BuildLandXmlProfile), so that a
// file whose profile will not build still gives its horizontal geometry.
struct LandXmlProfile {
  std::string name;
  std::vector<ProfilePvi> pvis;
  std::vector<std::string> places;  // "line L, column C" of each PVI, when read from a file
};

// BuildProfile on the PVIs, its refusal led by the profile's name and the
// line and column of the PVI it names.
ProfileBuild BuildLandXmlProfile(const LandXmlProfile& profile);

struct LandXmlAlignment {
  std::string name;
  std::string desc;
  double staStart = 0.0;
  double length = 0.0;
  std::vector<LandXmlElement> elements;  // the CoordGeom, in order
  std::vector<LandXmlAlignPi> pis;       // the AlignPIs, in order
  std::vector<LandXmlStaEquation> equations;
  std::vector<LandXmlProfile> profiles;  // each ProfAlign
};

struct LandXmlDocument {
  LinearUnit unit = LinearUnit::Foot;
  AngularUnit angularUnit = AngularUnit::Radians;
  AngularUnit directionUnit = AngularUnit::Radians;
  std::vector<LandXmlAlignment> alignments;
};

// The unit's name as LandXML writes it.
const char* LinearUnitName(LinearUnit unit);
const char* AngularUnitName(AngularUnit unit);

// An angle as the file states it in its unit, in radians ("decimal dd.mm.ss"
// writes 45.3025 for 45 degrees 30 minutes 25 seconds).
double AngleInRadians(double value, AngularUnit unit);
