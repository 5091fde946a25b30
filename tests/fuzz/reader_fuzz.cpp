// The readers' fuzzer: seed texts mutated at random (bytes flipped, dropped,
// repeated, tokens of the format put in) and given to the profile CSV reader
// or the LandXML reader. Each text must be read or refused with its line and
// column; what is read must build or refuse the same way, give finite
// elevations, and (LandXML) write out to a text that reads back; each
// alignment read must build or be refused with a reason, and one built must
// give finite points and export to a file that builds again.
//
//   --profile-csv N | --landxml N   how many texts
//   --seed S                        the first seed (text i uses S + i)
//   --show                          prints each text before it is read
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "landxml/alignment_exchange.h"
#include "landxml/landxml_reader.h"
#include "landxml/landxml_writer.h"
#include "profile/profile_csv.h"
#include "support/landxml_samples.h"

namespace {

// Valid starting texts: column names in mixed case and order, CRLF line ends, plus-form and quoted
// stations, a leading apostrophe and blank optional cells. Mutate starts from one of them and also
// splices in pieces of any of them.
const std::vector<std::string> CsvSeeds = {
    "station,elevation,length\n0,100,\n5+00,110,200\n10+00,95,300\n15+00,100,\n",
    "Elevation,LENGTH_IN,length_out,Station\r\n100,,,0\r\n110,100,150,5\r\n95,,,'12+34.56\r\n",
    "station,elevation,radius,length\n-1+55.00,100,,\n+50,101,2000,\n1000.5,99,,\n\"20\",98,,400\n30,97,,\n",
};

// Pieces that case 2 of Mutate inserts: separators, quotes, the UTF-8 byte order mark, numbers at
// the edges of double's range, inf and nan spelled out, and column names, so that a header or a
// cell can be repeated.
const std::vector<std::string> CsvTokens = {",", "\n", "\r\n", "\"", "'", "+", "-", ".", "e", "E308", "1e-320",
                                            "inf", "nan", "99999999999", "0", "12+34.56", "length", "radius",
                                            "length_in", "length_out", "station", "\xEF\xBB\xBF", " ", "\t"};

// Markup fragments: entities, some numeric and one at the top of Unicode, a DTD, CDATA, a comment,
// a namespace prefix, and whole element tags that can leave the tree unbalanced or nested wrongly.
const std::vector<std::string> XmlTokens = {
    "<", ">", "/>", "</", "\"", "&", "&amp;", "&#1;", "&#x10FFFF;", "INF", "-INF", "NaN", "1e308", "-0", " ",
    "\n", "<Line>", "</Line>", "<Curve rot=\"cw\">", "</Curve>", "<Spiral spiType=\"clothoid\">", "</Spiral>",
    "<Start>0 0</Start>", "<End>1 1</End>", "<PI>1 2</PI>", "<Center>5 5</Center>", "<PVI>0 1</PVI>",
    "<ParaCurve length=\"10\">5 5</ParaCurve>", "<CircCurve length=\"1\" radius=\"1\">3 3</CircCurve>",
    "<!DOCTYPE x [<!ENTITY a \"b\">]>", "<![CDATA[1 2]]>", "<!-- c -->", "xmlns:lx=\"u\"", "lx:", "<IrregularLine/>",
    "<StaEquation staAhead=\"1\" staInternal=\"2\"/>", "<Alignment name=\"B\" staStart=\"0\" length=\"1\">"};

// The writer's own output with every element, in the given unit. The fixed date and time keep the
// seed text the same from run to run.
std::string LandXmlSeed(LinearUnit unit) {
  return WriteLandXml({unit, EveryLandXmlElement(), "2026-01-01", "00:00:00"});
}

std::string Mutate(std::string text, std::mt19937& random, const std::vector<std::string>& tokens,
                   const std::vector<std::string>& seeds) {
  // n of zero gives 0 rather than a modulo by zero, for example below(other.size()) on an empty
  // seed.
  auto below = [&](std::size_t n) { return n == 0 ? 0 : (std::size_t)(random() % n); };
  // From 1 to 8 edits. Each picks a position from 0 to text.size() inclusive, so an insertion can
  // also append at the end.
  const int edits = 1 + (int)below(8);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = below(text.size() + 1);
    switch (below(6)) {
      case 0:
        // Any byte value, NUL and high bytes included.
        if (at < text.size()) text[at] = (char)random();
        break;
      case 1:
        // Drops from 0 to 15 characters. erase clamps the count at the end of the text.
        text.erase(at, below(16));
        break;
      case 2:
        text.insert(at, tokens[below(tokens.size())]);
        break;
      case 3:
        // Repeats up to 63 characters starting at at. substr clamps at the end.
        if (at < text.size()) text.insert(at, text.substr(at, below(64)));
        break;
      case 4: {
        // A piece of another seed.
        const std::string& other = seeds[below(seeds.size())];
        // Up to 199 characters from a random point of a seed. substr stops at the seed's end.
        const std::size_t from = below(other.size());
        text.insert(at, other.substr(from, below(200)));
        break;
      }
      default:
        // Swaps a digit for another digit, so the text keeps its shape and mostly tests the
        // values.
        if (at < text.size() && text[at] >= '0' && text[at] <= '9') text[at] = (char)('0' + below(10));
        break;
    }
  }
  return text;
}

// "line L, column C: " with L from 1 to one past the text's lines.
bool Placed(const std::string& error, const std::string& text) {
  unsigned long line = 0, column = 0;
  int used = 0;
  // sscanf returns 2 once both numbers are read. %n is set only if the ": " after the column also
  // matched, so used stays 0 when the message stops after the number.
  if (std::sscanf(error.c_str(), "line %lu, column %lu: %n", &line, &column, &used) != 2 || used == 0) return false;
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  return line >= 1 && line <= lines + 1 && column >= 1;
}

bool FiniteProfile(const Profile& profile, std::mt19937& random) {
  const double first = profile.pvis.front().station, last = profile.pvis.back().station;
  std::uniform_real_distribution<double> anywhere(first, last);
  for (int i = 0; i < 20; ++i) {
    // The first two samples are the end stations and the other 18 are random stations between
    // them. Each must give a point with a finite elevation and grade.
    const auto point = profile.At(i == 0 ? first : i == 1 ? last : anywhere(random));
    if (!point || !std::isfinite(point->elevation) || !std::isfinite(point->gradePercent)) return false;
  }
  // Curves must not overlap: each PVC must be at or after the previous PVT, less 1e-6 of the PVC
  // station plus 1e-9. For a PVC at 1000.0005 after a PVT at 1000.001, the limit is about
  // 1000.000, so it passes.
  for (std::size_t i = 1; i < profile.curves.size(); ++i)
    if (profile.curves[i].pvcStation < profile.curves[i - 1].pvtStation - 1e-6 * std::fabs(profile.curves[i].pvcStation) - 1e-9)
      return false;
  return true;
}

// Puts the input text after the reason, so a failure can be read without rerunning it.
std::string Fault(const std::string& why, const std::string& text) { return why + "\n--- text ---\n" + text + "\n"; }

std::string CheckCsv(const std::string& text, std::mt19937& random) {
  const ProfileBuild build = ReadProfileCsv(text);
  // Exactly one of a profile and an error must be set. Equal values mean both or neither.
  if (build.profile.has_value() == !build.error.empty()) return Fault("both or neither of a profile and an error", text);
  if (!build.profile) return Placed(build.error, text) ? "" : Fault("refusal without line and column: " + build.error, text);
  return FiniteProfile(*build.profile, random) ? "" : Fault("a profile with a value that is not finite", text);
}

std::string CheckLandXml(const std::string& text, std::mt19937& random) {
  const LandXmlRead read = ReadLandXml(text);
  if (read.document.has_value() == !read.error.empty()) return Fault("both or neither of a document and an error", text);
  if (!read.document) return Placed(read.error, text) ? "" : Fault("refusal without line and column: " + read.error, text);
  for (const LandXmlAlignment& a : read.document->alignments) {
    for (const LandXmlProfile& p : a.profiles) {
      const ProfileBuild build = BuildLandXmlProfile(p);
      // A refused profile must also name its place in the text.
      if (!build.profile && !Placed(build.error, text)) return Fault("profile refused without its place: " + build.error, text);
      if (build.profile && !FiniteProfile(*build.profile, random)) return Fault("a profile value not finite", text);
    }
    const Built<AlignmentFromFile> built = AlignmentFromLandXml(*read.document, a);
    if (!built.ok() && built.refusal.empty()) return Fault("alignment refused without a reason", text);
    if (built.ok()) {
      const Alignment& alignment = built->alignment;
      // Start, middle and end, each 10 units off the line.
      for (long double at : {0.0L, 0.5L * alignment.length, alignment.length}) {
        const PlanPoint p = AtDistance(alignment, at, 10.0L).point;
        if (!std::isfinite(p.north) || !std::isfinite(p.east)) return Fault("a point of the alignment not finite", text);
      }
      // Round trip of the built alignment, with its profile when it has one: written out, read
      // back, and the first alignment of that document built again.
      const LandXmlRead exported = ReadLandXml(WriteLandXml(AlignmentToLandXml(
          alignment, built->profile ? &*built->profile : nullptr, a.name, built->units)));
      if (!exported.document) return Fault("exported alignment does not read back: " + exported.error, text);
      const Built<AlignmentFromFile> again = AlignmentFromLandXml(*exported.document, exported.document->alignments[0]);
      if (!again.ok()) return Fault("exported alignment does not build: " + again.refusal, text);
    }
    // Done whether or not the alignment built: the alignment as read, written alone, must read
    // back as one alignment with the same number of elements.
    const std::string written = WriteLandXml({read.document->unit, a, "2026-01-01", "00:00:00"});
    const LandXmlRead again = ReadLandXml(written);
    if (!again.document) return Fault("written text does not read back: " + again.error + "\n" + written, text);
    if (again.document->alignments.size() != 1 || again.document->alignments[0].elements.size() != a.elements.size())
      return Fault("written text reads back different", text);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  long count = 0;
  bool landxml = false, show = false;
  unsigned long seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // The last of --profile-csv or --landxml given decides the reader. With neither, count stays 0
    // and no text is tried.
    if ((arg == "--profile-csv" || arg == "--landxml") && i + 1 < argc) {
      landxml = arg == "--landxml";
      count = std::atol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoul(argv[++i], nullptr, 10);
    } else if (arg == "--show") {
      show = true;
    } else {
      std::fprintf(stderr, "usage: curvecalc_reader_fuzz --profile-csv N | --landxml N [--seed S] [--show]\n");
      return 2;
    }
  }
  const std::vector<std::string> seeds =
      landxml ? std::vector<std::string>{LandXmlSeed(LinearUnit::Foot), LandXmlSeed(LinearUnit::Meter)} : CsvSeeds;
  const auto started = std::chrono::steady_clock::now();
  long read = 0;
  for (long i = 0; i < count; ++i) {
    // Each text has its own generator seeded with seed + i, cut to 32 bits. A failing seed
    // therefore replays alone with --seed and a count of 1, and the checks' sampling draws from
    // the same generator.
    std::mt19937 random((std::uint32_t)(seed + (unsigned long)i));
    const std::string text = Mutate(seeds[random() % seeds.size()], random, landxml ? XmlTokens : CsvTokens, seeds);
    if (show) std::printf("--- %ld ---\n%s\n", i, text.c_str());
    const std::string fault = landxml ? CheckLandXml(text, random) : CheckCsv(text, random);
    if (!fault.empty()) {
      std::fprintf(stderr, "FAIL (seed %lu): %s", seed + (unsigned long)i, fault.c_str());
      // The first failure ends the run.
      return 1;
    }
    // Reads the text a second time, only to count the texts that were accepted.
    read += (landxml ? ReadLandXml(text).document.has_value() : ReadProfileCsv(text).profile.has_value()) ? 1 : 0;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s: %ld texts from seed %lu, %ld read and the rest refused with their place, 0 failed, %.1f s\n",
              landxml ? "landxml" : "profile csv", count, seed, read, seconds);
  return 0;
}
