#pragma once

// Deflections and chords of a circular arc, each relation written once for
// the tables, the reports, the spiral and the command line.

// The deflection of an arc of arcLength feet on a curve of degree D (arc
// definition), decimal degrees: half the arc's central angle, L * D / 200.
long double ArcDeflection(long double arcLength, long double degreeOfCurve);

// The deflection of one foot of arc, D / 200 degrees.
inline long double DeflectionPerFoot(long double degreeOfCurve) { return ArcDeflection(1.0L, degreeOfCurve); }

// The chord under a central angle of twice halfAngle (radians): 2 R sin(h).
long double ChordOfHalfAngle(long double radius, long double halfAngle);

// A chord carried to a concentric offset line: radii scale chords. Lines
// toward the centre pass a negative offset.
long double OffsetLineChord(long double chord, long double radius, long double offset);
