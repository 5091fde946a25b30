#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "alignment/built.h"
#include "numbers/units.h"

// Stations along an alignment: a start station and station equations
// BACK = AHEAD, in the order met. Stations after an equation are counted
// from its ahead station; each stretch between equations is a region,
// numbered from 1. Where an equation goes back, a station exists twice and
// names a point only with its region ("12+00:2").

struct StationEquation {
  double back = 0.0;
  double ahead = 0.0;
};

struct StationRegion {
  long double startDistance = 0.0L;  // from the beginning of the alignment
  long double endDistance = 0.0L;
  long double startStation = 0.0L;
};

struct Stationing {
  std::vector<StationRegion> regions;  // at least one
  Units units = Units::Feet;           // the notation its refusals write stations in
};

// A station, with its region where one is named (0: none named).
struct StationRef {
  double station = 0.0;
  int region = 0;
};

// The regions of an alignment of the given length; refused when an
// equation's back station is not on the stretch before it.
Built<Stationing> MakeStationing(double startStation, const std::vector<StationEquation>& equations,
                                 long double length, Units units = Units::Feet);

// The station at a distance from the beginning; at an equation, the ahead
// one.
StationRef StationAt(const Stationing& stationing, long double distance);

// The distance of a station from the beginning. Refused when no region holds
// it, when its region has no such station, or when two regions hold it and
// none is named.
Built<long double> DistanceOfStation(const Stationing& stationing, const StationRef& station);

// True when more than one region holds the station.
bool StationIsAmbiguous(const Stationing& stationing, double station);

// "12+00" or, where the station exists twice, "12+00:2"; in metres
// "1+200.000".
std::string StationRefText(const Stationing& stationing, const StationRef& station, Units units = Units::Feet);

// A typed station with an optional region after a colon: 12+00, 1200.5,
// 12+00:2; in metres in their notation, 1+200:2.
Built<StationRef> ReadStationRef(std::string_view text, Units units = Units::Feet);
