#pragma once

#include "lines/codes.h"
#include "compound/compound_curve.h"
#include "horizontal/simple_curve.h"

// The point of the curve whose station the user knows.
enum class KnownPoint { PC = 1, PI = 2, PT = 3 };

// The stations of a curve, feet: PC, PI, PT and, on a compound curve, the
// points of compound curvature.
struct CurveStations {
  double pc = 0.0, pi = 0.0, pt = 0.0;
  double pcc = 0.0, pcc2 = 0.0;
};

// What the stations follow from: the arcs from the PC to the PT (one for a
// simple curve, two or three for a compound one) and the tangent from the PC
// to the PI, feet. A compound arc's length is kept as its long double product.
struct StationedArcs {
  int count = 1;
  long double lengths[3] = {};
  double tangent = 0.0;
};
StationedArcs SimpleCurveArcs(const SimpleCurve& curve);
// arcCount is 2 or 3. By the chord definition an arc is 100 ft of stations
// for every D of its central angle, D that of a 100-ft chord of its radius.
StationedArcs CompoundCurveArcs(const CompoundCurve& curve, int arcCount);

// The other stations from the known one of given; the stations it does not
// derive are given's. Stations run along the arc: the PT is the PC plus the
// length of curve, not the PI plus the tangent.
CurveStations DeriveStations(const StationedArcs& arcs, KnownPoint known, CurveStations given);

// A PC derived back from a known PI or PT that falls before 0+00: the
// known-station menu refuses the curve.
bool PcBeforeZero(KnownPoint known, double pcStation);

// An offset line farther out than the radius, which the offset entry refuses.
bool OffsetOverRadius(double offset, double radius);

// offset1 the smaller non-zero offset, offset2 the larger or 0.
void OrderOffsets(double& offset1, double& offset2);
