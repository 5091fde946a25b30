#pragma once

// Plane coordinates of an alignment for stake-out: northing and easting of
// points on tangents, arcs and spirals, and what a crew turns from an
// instrument. Angles are decimal degrees, azimuths clockwise from north.
// Everything is carried in long double: state-plane northings of millions of
// feet leave a double few digits below the foot.

struct PlanPoint {
  long double north = 0.0L;
  long double east = 0.0L;
};

// Which way the alignment turns, seen the way stations increase.
enum class Turn { Left = -1, Right = 1 };

// Where an alignment lies: the coordinates of its known point, the azimuth of
// the back tangent (the way stations increase) and the way it turns.
struct Placement {
  PlanPoint known;
  long double azimuth = 0.0L;
  Turn turn = Turn::Right;
};

// Where a plan is drawn when no coordinates are given: its first point (a
// curve placed with KnownAt::Begin) at the origin, the back tangent pointing
// east, turning right.
inline Placement LocalPlacement() { return {{0.0L, 0.0L}, 90.0L, Turn::Right}; }

// A point on the alignment with the direction stations increase there and
// the side the alignment turns to. Local x runs ahead, local y to that side.
struct PlanFrame {
  PlanPoint point;
  long double azimuth = 0.0L;
  Turn turn = Turn::Right;
};

// x ahead along the frame's direction, y square to it toward the turn.
PlanPoint FramePoint(const PlanFrame& frame, long double x, long double y);
// The frame's direction turned by angle toward its turn side.
PlanFrame Turned(const PlanFrame& frame, long double angle);
// The same point looking back: the direction reversed and the turn mirrored,
// so that a leaving spiral is laid out from its ST as an entering one.
PlanFrame Reversed(const PlanFrame& frame);

// A circular arc of radius R leaving frame along its direction.
struct ArcPlan {
  PlanFrame start;
  long double radius = 0.0L;
};
PlanPoint RadiusPoint(const ArcPlan& arc);
// The point at central angle (degrees) from the arc's start on the line
// offset from the centre line: negative toward the radius point (the minus
// lines of the tables), positive away from it. It lies R + offset from the
// radius point.
PlanPoint ArcPoint(const ArcPlan& arc, long double centralAngle, long double offset = 0.0L);
// The frame at central angle: the next arc of a compound curve, or the
// spiral after the circular arc, starts from it.
PlanFrame ArcFrame(const ArcPlan& arc, long double centralAngle);
// The central angle to a station of a table: twice its deflection from the
// arc's start.
inline long double CentralAngleOfDeflection(double deflection) { return 2.0L * deflection; }

// Spirals. A spiral's points are its series' x and y in the frame of its
// tangent-side end: the TS for the entering spiral, the ST looking back for
// the leaving one. theta is the spiral's whole angle, degrees.
PlanPoint EnteringSpiralPoint(const PlanFrame& ts, long double x, long double y);
PlanPoint LeavingSpiralPoint(const PlanFrame& st, long double x, long double y);
// The SC from the TS, where the spiral ends at xs, ys and has turned theta.
PlanFrame EnteringSpiralEnd(const PlanFrame& ts, long double xs, long double ys, long double theta);
// The ST from the CS: the leaving spiral walked forward.
PlanFrame LeavingSpiralEnd(const PlanFrame& cs, long double xs, long double ys, long double theta);

// The known point of a curve between two tangents.
enum class KnownAt { Begin, Pi, End };

// The begin (PC, TS), the PI and the end (PT, ST) of a curve whose tangents
// are tangentIn before the PI and tangentOut after it, the forward tangent
// turned by delta from the back tangent.
struct TangentPoints {
  PlanFrame begin;
  PlanPoint pi;
  PlanFrame end;
};
TangentPoints PlaceTangents(const Placement& placement, KnownAt known, long double delta, long double tangentIn,
                            long double tangentOut);

// Azimuth from one point to another, 0 <= azimuth < 360; 0 between equal points.
long double AzimuthBetween(const PlanPoint& from, const PlanPoint& to);
long double DistanceBetween(const PlanPoint& a, const PlanPoint& b);
// The angle turned clockwise at the occupied point from the backsight to the
// target, 0 <= angle < 360.
long double AngleRight(const PlanPoint& occupied, const PlanPoint& backsight, const PlanPoint& target);
// An angle brought into 0 <= angle < 360.
long double FullCircle(long double degrees);
