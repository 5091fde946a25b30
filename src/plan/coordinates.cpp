#include "plan/coordinates.h"

#include <cmath>

#include "numbers/angles.h"

namespace {

long double Side(Turn turn) { return turn == Turn::Right ? 1.0L : -1.0L; }

PlanPoint Moved(const PlanPoint& from, long double azimuth, long double distance) {
  const long double a = azimuth * DegToRad;
  return {from.north + distance * std::cos(a), from.east + distance * std::sin(a)};
}

}  // namespace

PlanPoint FramePoint(const PlanFrame& frame, long double x, long double y) {
  // Ahead is (cos a, sin a) in (north, east); square to the right is (-sin a, cos a).
  const long double a = frame.azimuth * DegToRad;
  const long double across = Side(frame.turn) * y;
  return {frame.point.north + x * std::cos(a) - across * std::sin(a),
          frame.point.east + x * std::sin(a) + across * std::cos(a)};
}

PlanFrame Turned(const PlanFrame& frame, long double angle) {
  return {frame.point, FullCircle(frame.azimuth + Side(frame.turn) * angle), frame.turn};
}

PlanFrame Reversed(const PlanFrame& frame) {
  return {frame.point, FullCircle(frame.azimuth + 180.0L), frame.turn == Turn::Right ? Turn::Left : Turn::Right};
}

PlanPoint RadiusPoint(const ArcPlan& arc) { return FramePoint(arc.start, 0.0L, arc.radius); }

PlanPoint ArcPoint(const ArcPlan& arc, long double centralAngle, long double offset) {
  // The radius point is (0, R) in the start frame; the point lies R + offset
  // from it, at the central angle from the start's radius.
  const long double phi = centralAngle * DegToRad;
  const long double distance = arc.radius + offset;
  return FramePoint(arc.start, distance * std::sin(phi), arc.radius - distance * std::cos(phi));
}

PlanFrame ArcFrame(const ArcPlan& arc, long double centralAngle) {
  return {ArcPoint(arc, centralAngle), Turned(arc.start, centralAngle).azimuth, arc.start.turn};
}

PlanPoint EnteringSpiralPoint(const PlanFrame& ts, long double x, long double y) { return FramePoint(ts, x, y); }

PlanPoint LeavingSpiralPoint(const PlanFrame& st, long double x, long double y) {
  return FramePoint(Reversed(st), x, y);
}

PlanFrame EnteringSpiralEnd(const PlanFrame& ts, long double xs, long double ys, long double theta) {
  return {FramePoint(ts, xs, ys), Turned(ts, theta).azimuth, ts.turn};
}

PlanFrame LeavingSpiralEnd(const PlanFrame& cs, long double xs, long double ys, long double theta) {
  // Seen from the ST looking back the CS is at (xs, ys); step back from the CS
  // by that much.
  PlanFrame st = Turned(cs, theta);
  st.point = {};
  const PlanPoint csFromSt = LeavingSpiralPoint(st, xs, ys);
  st.point = {cs.point.north - csFromSt.north, cs.point.east - csFromSt.east};
  return st;
}

TangentPoints PlaceTangents(const Placement& placement, KnownAt known, long double delta, long double tangentIn,
                            long double tangentOut) {
  const long double back = FullCircle(placement.azimuth);
  const long double ahead = FullCircle(back + Side(placement.turn) * delta);
  TangentPoints points;
  switch (known) {
    case KnownAt::Begin:
      points.begin.point = placement.known;
      points.pi = Moved(placement.known, back, tangentIn);
      points.end.point = Moved(points.pi, ahead, tangentOut);
      break;
    case KnownAt::Pi:
      points.pi = placement.known;
      points.begin.point = Moved(points.pi, back, -tangentIn);
      points.end.point = Moved(points.pi, ahead, tangentOut);
      break;
    case KnownAt::End:
      points.end.point = placement.known;
      points.pi = Moved(placement.known, ahead, -tangentOut);
      points.begin.point = Moved(points.pi, back, -tangentIn);
      break;
  }
  points.begin.azimuth = back;
  points.begin.turn = placement.turn;
  points.end.azimuth = ahead;
  points.end.turn = placement.turn;
  return points;
}

long double FullCircle(long double degrees) {
  long double angle = std::fmod(degrees, 360.0L);
  if (angle < 0.0L) angle += 360.0L;
  // fmod of a hair below zero, moved up by 360, can round to 360 itself.
  return angle >= 360.0L ? 0.0L : angle;
}

long double AzimuthBetween(const PlanPoint& from, const PlanPoint& to) {
  const long double dn = to.north - from.north, de = to.east - from.east;
  if (dn == 0.0L && de == 0.0L) return 0.0L;
  return FullCircle(std::atan2(de, dn) * RadToDeg);
}

long double DistanceBetween(const PlanPoint& a, const PlanPoint& b) {
  return std::hypot(b.north - a.north, b.east - a.east);
}

long double AngleRight(const PlanPoint& occupied, const PlanPoint& backsight, const PlanPoint& target) {
  return FullCircle(AzimuthBetween(occupied, target) - AzimuthBetween(occupied, backsight));
}
