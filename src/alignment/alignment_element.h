#pragma once

#include "plan/coordinates.h"

// The pieces of a centre line: tangents, circular arcs and clothoid spirals,
// each placed by its start point and direction. Curvature is signed,
// positive turning right (azimuth increasing), so one description serves
// all three: a line has none, an arc a constant one, a spiral one changing
// linearly along it. Offsets are positive to the right looking up-station.
// Azimuths here are radians clockwise from north; coordinates in feet.

enum class ElementKind { Line, Arc, Spiral };

// "line", "arc", "spiral".
const char* ElementKindName(ElementKind kind);

struct Element {
  ElementKind kind = ElementKind::Line;
  PlanPoint start;
  long double startAzimuth = 0.0L;  // radians
  long double length = 0.0L;
  long double startCurvature = 0.0L;  // 1/ft, positive turning right
  long double endCurvature = 0.0L;
};

Element MakeLine(const PlanPoint& start, long double azimuth, long double length);
// The tangent from a to b.
Element LineBetween(const PlanPoint& a, const PlanPoint& b);
Element MakeArc(const PlanPoint& start, long double azimuth, long double radius, long double length, Turn turn);
// A spiral between two radii; 0 stands for an infinite radius (a tangent).
Element MakeSpiral(const PlanPoint& start, long double azimuth, long double length, long double startRadius,
                   long double endRadius, Turn turn);

// Curvature changing per foot along the element.
long double CurvatureRate(const Element& e);
// Radians the element turns through, signed (positive to the right).
long double TurnOf(const Element& e);
// The radius point of an arc (or of the circle osculating any element at its
// start); meaningless for a line.
PlanPoint CentreOf(const Element& e);
// A spiral's parameter A, sqrt(L / |k1 - k0|); 0 for a line or an arc.
long double SpiralParameter(const Element& e);

// The point at s along the element (0 <= s <= length), offset square to it.
PlanPoint ElementPoint(const Element& e, long double s, long double offset = 0.0L);
// The azimuth at s, radians, not brought into a full circle.
long double ElementAzimuth(const Element& e, long double s);
inline PlanPoint ElementEnd(const Element& e) { return ElementPoint(e, e.length); }
inline long double ElementEndAzimuth(const Element& e) { return ElementAzimuth(e, e.length); }

// The nearest point of the element to p. Where the nearest point is an end
// and p lies past it, along says how far past (negative before the start,
// positive after the end), measured along the tangent there.
struct Projection {
  long double s = 0.0L;
  PlanPoint foot;
  long double offset = 0.0L;    // positive right of the element at the foot
  long double distance = 0.0L;  // from p to the foot
  long double along = 0.0L;
};
Projection ProjectOnElement(const Element& e, const PlanPoint& p);

// A point of an element and the way it runs there, its direction's cosine
// and sine as the element's own sums take them: an element's ends worked out
// once, so that locating many points does not sum a spiral's series again
// for each.
struct ElementFrame {
  PlanPoint point;
  long double azimuth = 0.0L;  // radians
  double north = 1.0, east = 0.0;  // the unit tangent, as the sums' double cosine and sine give it
};
struct ElementEnds {
  ElementFrame start, end;
};
ElementEnds EndsOf(const Element& e);
// The same projection with the element's ends already known.
Projection ProjectOnElement(const Element& e, const ElementEnds& ends, const PlanPoint& p);
