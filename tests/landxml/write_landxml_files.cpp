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
#include "support/landxml_samples.h"

namespace {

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
  bool good = Write(dir + "/every_element_feet.xml", WriteLandXml({LinearUnit::Foot, EveryLandXmlElement(), "", ""})) &&
              Write(dir + "/every_element_metres.xml", WriteLandXml({LinearUnit::Meter, EveryLandXmlElement(), "", ""}));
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
