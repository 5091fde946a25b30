// The PI CSV fuzzer: CSV texts built from valid PI lists and then mangled
// (stray quotes and separators, lines doubled, dropped or swapped, numbers
// made huge, tiny or malformed), read, built into alignments and staked. A
// short seeded run is part of the tests.
//
//   --runs N    how many texts (3000 by default)
//   --seed S    text i uses seed S + i
//
// Fails on a crash, a hang (no progress for 20 s), a refusal without a
// message, or a nan or infinity in what an accepted text gives.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "alignment/pi_csv.h"
#include "alignment/stake_list.h"
#include "support/fuzz_watchdog.h"

namespace {

std::atomic<long> progress{0};
long alignmentsBuilt = 0;
std::string current;

struct Generator {
  std::mt19937_64 random;
  explicit Generator(unsigned long long seed) : random(seed) {}
  double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }
  int Below(int n) { return (int)(random() % (unsigned long long)n); }

  std::string Number(double typical) {
    switch (Below(12)) {
      case 0: return "0";
      case 1: return "1e9";
      case 2: return "-1e9";
      case 3: return "1e-300";
      case 4: return "0.0000001";
      case 5: return "9999999999.9";
      default: return std::to_string(typical);
    }
  }

  // A PI list that mostly builds: a walk of legs with curves that usually
  // fit, the columns in a random order and case.
  std::string ValidText() {
    const bool byDegree = Below(3) == 0;
    std::vector<std::string> columns = {"name", "north", "east", byDegree ? "degree" : "radius", "spiral_in",
                                        "spiral_out"};
    if (Below(4) == 0) columns.pop_back();
    std::shuffle(columns.begin(), columns.end(), random);
    std::string text;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      std::string name = columns[c];
      if (Below(3) == 0) name[0] = (char)std::toupper((unsigned char)name[0]);
      text += (c ? "," : "") + name;
    }
    text += Below(2) ? "\r\n" : "\n";
    const int rows = Below(10);
    double north = 1e5 * Unit(), east = 1e5 * Unit(), heading = 6.283 * Unit();
    for (int r = 0; r < rows; ++r) {
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& col = columns[c];
        std::string cell;
        if (col == "name") cell = Below(5) == 0 ? "\"P, " + std::to_string(r) + "\"" : "P" + std::to_string(r);
        else if (col == "north") cell = Below(30) ? std::to_string(north) : Number(north);
        else if (col == "east") cell = Below(30) ? std::to_string(east) : Number(east);
        else if (col == "radius") cell = Below(4) == 0 ? "" : Below(20) ? std::to_string(200 + 2000 * Unit()) : Number(500);
        else if (col == "degree") cell = Below(4) == 0 ? "" : Below(2) ? "3d30m" : std::to_string(0.5 + 10 * Unit());
        else cell = Below(3) == 0 ? "" : Below(20) ? std::to_string(300 * Unit()) : Number(100);
        text += (c ? "," : "") + cell;
      }
      text += "\n";
      const double leg = 500 + 3000 * Unit();
      heading += 1.2 * (Unit() - 0.5);
      north += leg * std::cos(heading);
      east += leg * std::sin(heading);
    }
    return text;
  }

  std::string Mangled(std::string text) {
    static const char* const pieces[] = {",", "\"", "\r", "\n", "\r\n", ".", "e", "-", "+", " ", "d", "m", "s",
                                         ":", "'", "\xc2\xb0", "x", "\xef\xbb\xbf", "0", "9", "\t", ",,", "\"\""};
    const int edits = Below(4) == 0 ? 0 : 1 + Below(5);
    for (int i = 0; i < edits; ++i) {
      const std::size_t at = text.empty() ? 0 : (std::size_t)Below((int)text.size() + 1);
      switch (Below(5)) {
        case 0: text.insert(at, pieces[Below(sizeof pieces / sizeof *pieces)]); break;
        case 1:
          if (!text.empty()) text.erase(std::min(at, text.size() - 1), 1 + Below(4));
          break;
        case 2: {  // a line doubled
          const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
          const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
          const std::size_t end = text.find('\n', from);
          if (end != std::string::npos) text.insert(from, text.substr(from, end - from + 1));
          break;
        }
        case 3: text.resize(std::min(text.size(), at)); break;
        default: text.insert(at, std::to_string(Unit() * std::pow(10.0, Below(24) - 12))); break;
      }
    }
    return text;
  }
};

bool Finite(const PlanPoint& p) { return std::isfinite(p.north) && std::isfinite(p.east); }

// What an accepted text gives: the alignment, its key points, a stake list
// and points located about it, all finite. Returns the fault, or "".
std::string Exercise(const std::vector<PiRow>& pis, Generator& g) {
  std::vector<StationEquation> equations;
  if (g.Below(4) == 0) equations.push_back({1000.0 + 5000.0 * g.Unit(), 500.0 + 5000.0 * g.Unit()});
  const Built<Alignment> built = BuildFromPis(pis, 1000.0 * g.Unit(), equations);
  if (!built.ok()) return built.refusal.empty() ? "a refused alignment without a message" : "";
  const Alignment& a = *built;
  ++alignmentsBuilt;
  if (!std::isfinite(a.length) || a.elements.empty()) return "an alignment without a finite length";
  for (const KeyPoint& k : KeyPoints(a, true))
    if (!Finite(k.point) || !std::isfinite(k.distance)) return "a key point that is not finite";
  StakeRequest request;
  request.increment = std::fmax(1.0, std::ceil((double)a.length / 300.0));
  request.offsets = {10.0, 33.3};
  const Built<std::vector<StakeRow>> rows = StakeList(a, request);
  if (!rows.ok()) return rows.refusal.empty() ? "a refused stake list without a message" : "";
  for (const StakeRow& row : *rows) {
    if (!Finite(row.point) || !std::isfinite(row.azimuth)) return "a stake row that is not finite";
    for (const OffsetPair& o : row.offsets)
      if (!Finite(o.left) || !Finite(o.right)) return "an offset point that is not finite";
  }
  for (int i = 0; i < 20; ++i) {
    const AlignmentPoint at = AtDistance(a, a.length * g.Unit(), 200.0 * (g.Unit() - 0.5));
    const Located found = Locate(a, at.point);
    if (!Finite(at.point) || !Finite(found.foot) || !std::isfinite(found.offset) || !std::isfinite(found.distance))
      return "a located point that is not finite";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 3000;
  unsigned long long seed = 1;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (hasValue && !std::strcmp(argv[i], "--runs")) runs = std::atol(argv[++i]);
    else if (hasValue && !std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[++i], nullptr, 10);
    else {
      std::fprintf(stderr, "curvecalc_pi_csv_fuzz: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  std::printf("pi csv fuzz: %ld texts from seed %llu\n", runs, seed);
  StartWatchdog(progress, current, "on the text", 20);
  long refused = 0, built = 0, failures = 0;
  for (long i = 0; i < runs; ++i) {
    Generator g(seed + (unsigned long long)i);
    current = g.Mangled(g.ValidText());
    const Built<std::vector<PiRow>> read = ReadPiCsv(current);
    std::string fault;
    if (!read.ok()) {
      ++refused;
      if (read.refusal.empty()) fault = "a refused text without a message";
    } else {
      ++built;
      fault = Exercise(*read, g);
    }
    progress.fetch_add(1);
    if (fault.empty()) continue;
    ++failures;
    std::fprintf(stderr, "FAIL (seed %llu): %s\n%s\n", seed + (unsigned long long)i, fault.c_str(), current.c_str());
    if (failures >= 5) break;
  }
  std::printf("pi csv fuzz: %ld refused, %ld read, %ld built and staked; %ld failed\n", refused, built,
              alignmentsBuilt, failures);
  // A run that never read a text or never refused one proves little.
  if (failures == 0 && runs >= 1000 && (refused == 0 || alignmentsBuilt == 0)) {
    std::printf("pi csv fuzz: no text %s\n", alignmentsBuilt == 0 ? "built an alignment" : "was refused");
    return 1;
  }
  return failures > 0 ? 1 : 0;
}
