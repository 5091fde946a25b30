// Writes LandXML files for the schema check (tests/landxml/validate_written.sh):
// every kind of element the writer knows, in feet and in metres, each
// alignment of the sample file written again, and an alignment built from
// PIs exported with its equation and profile.
//   write_landxml_files SAMPLE OUTPUT_DIR
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "landxml/alignment_exchange.h"
#include "landxml/landxml_reader.h"
#include "landxml/landxml_writer.h"
#include "support/alignment_samples.h"

namespace {

LandXmlAlignment EveryElement() {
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

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << "cannot write " << path << "\n";
  return (bool)out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_landxml_files SAMPLE OUTPUT_DIR\n";
    return 2;
  }
  const std::string dir = argv[2];
  bool good = Write(dir + "/every_element_feet.xml", WriteLandXml({LinearUnit::Foot, EveryElement(), "", ""})) &&
              Write(dir + "/every_element_metres.xml", WriteLandXml({LinearUnit::Meter, EveryElement(), "", ""}));
  const Built<Alignment> mixed = BuildFromPis(MixedPis(), 1000.0, {{5000.0, 5200.0}});
  if (!mixed.ok()) {
    std::cerr << mixed.refusal << "\n";
    return 1;
  }
  const Profile profile = MixedProfile(1000.0);
  for (Units units : {Units::UsFeet, Units::Metres})
    good = good && Write(dir + "/exported_alignment_" + UnitsName(units) + ".xml",
                         WriteLandXml(AlignmentToLandXml(*mixed, &profile, "Route 9 & \"spur\"", units)));
  const LandXmlRead sample = ReadLandXmlFile(argv[1]);
  if (!sample.document) {
    std::cerr << sample.error << "\n";
    return 1;
  }
  for (std::size_t i = 0; i < sample.document->alignments.size(); ++i)
    good = good && Write(dir + "/sample_alignment_" + std::to_string(i + 1) + ".xml",
                         WriteLandXml({sample.document->unit, sample.document->alignments[i], "", ""}));
  return good ? 0 : 1;
}
