#pragma once

#include <cmath>
#include <optional>

#include "landxml/landxml_model.h"

// An alignment with every kind of element and attribute the LandXML writer
// knows: lines, clothoids in and out of a curve, AlignPIs, station equations
// with and without a back station, and a profile with each kind of vertical
// curve. Names hold the characters XML must escape.
inline LandXmlAlignment EveryLandXmlElement() {
  LandXmlAlignment a;
  a.name = "Every <element> & \"attribute\"";
  a.desc = "lines, a spiral in and out, a curve, PIs, equations, a profile";
  a.staStart = 1000;
  a.length = 636.34;
  a.elements.emplace_back(LandXmlLine{{5000, 2000}, {5100, 2050}, 111.8034, 0.4636});
  LandXmlSpiral in;
  in.rot = Rotation::CounterClockwise;
  in.radiusStart = INFINITY;
  in.radiusEnd = 500;
  in.length = 80;
  in.start = {5100, 2050};
  in.pi = {5123.85, 2061.93};
  in.end = {5171.3, 2086.9};
  in.dirStart = 0.4636;
  a.elements.emplace_back(in);
  LandXmlCurve curve;
  curve.rot = Rotation::CounterClockwise;
  curve.radius = 500;
  curve.length = 200;
  curve.start = {5171.3, 2086.9};
  curve.center = {5394.9, 1639.7};
  curve.end = {5340.0, 2136.7};
  curve.pi = LandXmlPoint{5260.2, 2131.4};
  curve.dirStart = 0.48;
  curve.dirEnd = 0.88;
  curve.delta = 0.4;
  a.elements.emplace_back(curve);
  LandXmlSpiral out = in;
  out.radiusStart = 500;
  out.radiusEnd = INFINITY;
  out.start = {5340.0, 2136.7};
  out.pi = {5366.1, 2138.5};
  out.end = {5419.5, 2138.9};
  a.elements.emplace_back(out);
  a.elements.emplace_back(LandXmlLine{{5419.5, 2138.9}, {5584.0, 2140.0}, std::nullopt, std::nullopt});
  LandXmlAlignPi first, middle, last;
  first.station = 1000;
  first.pi = {5000, 2000};
  middle.pi = {5260.2, 2131.4};
  middle.inSpiral = in;
  middle.curve = curve;
  middle.outSpiral = out;
  last.pi = {5584.0, 2140.0};
  a.pis = {first, middle, last};
  a.equations.push_back({1200.0, 1250.0, 1200.0});
  a.equations.push_back({std::nullopt, 1500.0, 1400.0});
  LandXmlProfile profile;
  profile.name = "design";
  profile.pvis = {{1000, 30.5}, {1100, 32, VerticalCurveShape::Parabola, 60}, {1200, 31},
                  {1300, 33.25, VerticalCurveShape::UnsymmetricParabola, 0, 20, 35.5}, {1400, 32.5},
                  {1500, 34.75, VerticalCurveShape::Circular, 0, 0, 0, 1500}, {1636.34, 33}};
  a.profiles.push_back(profile);
  return a;
}
