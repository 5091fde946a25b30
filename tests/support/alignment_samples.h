#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "alignment/alignment.h"
#include "profile/profile.h"

// Seeded PI alignments for the alignment tests: headings kept within 50
// degrees of east so the line never comes back near itself, deflections of
// 3 to 50 degrees either way, radii of 600 to 3000 ft, and spirals of 0 to
// 300 ft on each side, unequal as often as not.
inline std::vector<PiRow> SamplePis(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<PiRow> pis;
  double north = 500000.0 + 1000.0 * unit(random), east = 2000000.0 + 1000.0 * unit(random);
  double heading = 90.0;  // degrees
  pis.push_back({"1", north, east, 0, 0, 0});
  for (int i = 1; i < count; ++i) {
    const double leg = 2500.0 + 1500.0 * unit(random);
    north += leg * std::cos(heading * 0.017453292519943295);
    east += leg * std::sin(heading * 0.017453292519943295);
    const double turn = 3.0 + 47.0 * unit(random);
    const double next = heading + (heading > 90.0 ? -turn : heading < 90.0 ? turn : (unit(random) < 0.5 ? turn : -turn));
    const double delta = std::fabs(next - heading) * 0.017453292519943295;
    const double radius = std::fmin(600.0 + 2400.0 * unit(random), 0.25 * leg / std::tan(delta / 2.0));
    // Spirals together turn at most three quarters of the deflection.
    const double most = 0.75 * delta * radius;  // θ1 + θ2 = (L1 + L2) / 2R
    double in = unit(random) < 0.25 ? 0.0 : 300.0 * unit(random);
    double out = unit(random) < 0.25 ? 0.0 : 300.0 * unit(random);
    if (in + out > most) {
      const double scale = most / (in + out);
      in *= scale;
      out *= scale;
    }
    const bool anglePoint = unit(random) < 0.05;
    pis.push_back({std::to_string(i + 1), north, east, anglePoint ? 0.0 : radius, anglePoint ? 0.0 : in,
                   anglePoint ? 0.0 : out});
    heading = next;
  }
  pis.back().radius = pis.back().spiralIn = pis.back().spiralOut = 0.0;
  return pis;
}

// POB, a simple curve, unequal spirals either side of a curve, an angle
// point, a spiral on one side only, POE: some 13,300 ft of road.
inline std::vector<PiRow> MixedPis() {
  return {{"POB", 500000.0L, 2000000.0L, 0, 0, 0},          {"1", 501800.0L, 2001200.0L, 1500.0L, 0, 0},
          {"2", 503000.0L, 2004000.0L, 900.0L, 250.0L, 120.0L}, {"3", 502600.0L, 2006500.0L, 0, 0, 0},
          {"4", 503900.0L, 2009000.0L, 1200.0L, 0, 200.0L},    {"POE", 503700.0L, 2011800.0L, 0, 0, 0}};
}

// A profile 10,000 ft long from a start station: a parabola, an
// unsymmetrical curve and a circular one between its ends.
inline Profile MixedProfile(double start) {
  return *BuildProfile({{start, 812.5},
                        {start + 2000, 840.25, VerticalCurveShape::Parabola, 600},
                        {start + 4500, 826.0, VerticalCurveShape::UnsymmetricParabola, 0, 300, 500},
                        {start + 7500, 851.75, VerticalCurveShape::Circular, 0, 0, 0, 40000},
                        {start + 10000, 845.0}})
              .profile;
}
