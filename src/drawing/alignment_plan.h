#pragma once

#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "drawing/plan_drawing.h"
#include "numbers/units.h"

// The plan of a whole alignment: its lines, arcs and spirals, the tangents
// through each curve's PI (dashed) with the PI marked and named, every key
// point (POB, TS, SC, CS, ST, PC, PT, POE and the joints of an alignment
// built from elements) marked and labelled with its station, station ticks,
// offset lines, a north arrow and a scale bar, on the page every plan is
// drawn on (PlanSvg).
struct AlignmentPlanInput {
  const Alignment* alignment = nullptr;
  // Ticks at every multiple of the increment in each region's numbering; on a
  // long alignment every 2nd, 5th, 10th... multiple, so that the ticks stay
  // apart. 0 (or anything not above 0): the unit's default, 100 ft or 20 m.
  double increment = 0.0;
  // Distances, each drawn left and right of the centre line, as the stake
  // list stakes them; any not above 0 is left out.
  std::vector<double> offsets;
  // The unit of the alignment's coordinates and lengths: stations, lengths
  // and the scale are written in it.
  Units units = Units::Feet;
  // The title block's title; empty: "Alignment".
  std::string title;
};

// The plan as PlanSvg draws it. The tangents and PIs are those of an
// alignment built from PIs; one built from elements alone has none. Every key
// point is marked; a label that finds no room (a long alignment at a small
// scale) is left out rather than set over another.
PlanDrawing AlignmentPlanDrawing(const AlignmentPlanInput& input);

// The plan as a self-contained SVG page; a missing or empty alignment gives
// an empty page with its title block.
std::string AlignmentPlanSvg(const AlignmentPlanInput& input);
