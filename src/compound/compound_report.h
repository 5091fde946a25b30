#pragma once

#include <string>
#include <vector>

#include "compound/compound_curve.h"
#include "lines/printed_document.h"

// The report of a compound curve of arcCount (2 or 3) arcs: each arc's angle
// as typed, radius, tangent and length, then the two tangent distances of the
// whole curve, between two rules. The printer takes every line but the rules.
std::vector<std::string> CompoundReportLines(const CompoundCurve& state, int arcCount);

// What the report says of its numbers when they are not feet by the arc
// definition, as they always were: the unit, and that the arcs are stationed
// along 100-ft chords; empty in feet by the arc definition.
std::string CompoundReportNote(const CompoundCurve& state);
// Its second part alone, which the screen's report adds below its rows (the
// screen's prompts already name the unit).
std::string CompoundDefinitionNote(const CompoundCurve& state);

// The printed report: the note (when there is one), every line but the
// rules, then a form feed.
PrintedDocument PrintedCompoundReport(const CompoundCurve& state, int arcCount);

// The key stations, a line each: PC, each PCC (PCC for two arcs, PCC1 and
// PCC2 for three), PI and PT, with the names and points as the coordinates
// list has them.
struct CompoundKeyStation {
  const char* name;  // PC, PCC, PCC1, PCC2, PI, PT
  double station;
};
std::vector<CompoundKeyStation> CompoundKeyStations(const CompoundCurve& state, int arcCount);
// "  PCC1 Station = 13+49.07", the names aligned.
PrintedDocument PrintedCompoundKeyStations(const CompoundCurve& state, int arcCount);

// What heads an arc's printed table when the arc has an offset line: its
// title and the offset (to the unit's places); nothing without one.
PrintedDocument PrintedArcTitle(const char* title, double offset, Units units = Units::Feet);

// Arc (from 0) of a curve of arcCount (2 or 3) arcs as it is staked: its
// stretch, the letter of the message for an intermediate station outside it,
// and the title of its printed table.
struct CompoundArcStretch {
  double CompoundCurve::*first;
  double CompoundCurve::*last;
  char rangeLetter;
  const char* printerTitle;
};
const CompoundArcStretch& ArcStretch(int arcCount, int arc);
