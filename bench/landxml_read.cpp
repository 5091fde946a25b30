// Times the LandXML reader on a generated file of about 10 MB: one alignment
// of alternating lines and arcs, with a profile of a PVI every 100 ft.
// Built as build/tests/landxml_read_bench; run by hand:
//   build/tests/landxml_read_bench [MEGABYTES] [RUNS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "landxml/landxml_reader.h"
#include "landxml/landxml_writer.h"

namespace {

std::string Generate(double megabytes, std::size_t& elements, std::size_t& pvis) {
  LandXmlAlignment a;
  a.name = "Bench";
  a.staStart = 0;
  double n = 1000000, e = 500000, heading = 0.3, station = 0;
  LandXmlProfile profile;
  profile.name = "Bench profile";
  profile.pvis.push_back({0, 100});
  // About 500 bytes for a line and an arc with their profile: the count that
  // makes the size asked for.
  const std::size_t pairs = (std::size_t)(megabytes * 1024 * 1024 / 500);
  for (std::size_t i = 0; i < pairs; ++i) {
    LandXmlLine line;
    line.start = {n, e};
    n += 200 * std::cos(heading);
    e += 200 * std::sin(heading);
    line.end = {n, e};
    line.length = 200;
    a.elements.emplace_back(line);
    LandXmlCurve curve;
    const double radius = 1000, length = 150, turn = (i % 2 ? 1 : -1) * length / radius;
    curve.rot = turn > 0 ? Rotation::Clockwise : Rotation::CounterClockwise;
    curve.radius = radius;
    curve.length = length;
    curve.start = {n, e};
    const double side = turn > 0 ? 1 : -1;
    curve.center = {n - side * radius * std::sin(heading), e + side * radius * std::cos(heading)};
    heading += turn;
    curve.end = {curve.center.northing + side * radius * std::sin(heading),
                 curve.center.easting - side * radius * std::cos(heading)};
    n = curve.end.northing;
    e = curve.end.easting;
    a.elements.emplace_back(curve);
    station += 350;
    ProfilePvi pvi{station - 175, 100 + 5 * std::sin((double)i), VerticalCurveShape::Parabola, 80};
    profile.pvis.push_back(pvi);
  }
  profile.pvis.push_back({station, 100});
  a.length = station;
  a.profiles.push_back(profile);
  elements = a.elements.size();
  pvis = profile.pvis.size();
  return WriteLandXml({LinearUnit::Foot, a, "2026-01-01", "00:00:00"});
}

}  // namespace

int main(int argc, char** argv) {
  const double megabytes = argc > 1 ? std::atof(argv[1]) : 10;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  std::size_t elements = 0, pvis = 0;
  const std::string text = Generate(megabytes, elements, pvis);
  char path[] = "/tmp/curvecalc_landxml_bench_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0 || write(fd, text.data(), text.size()) != (ssize_t)text.size()) {
    std::perror("temporary file");
    return 1;
  }
  close(fd);
  std::vector<double> seconds, processor;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startClock = std::clock();
    const LandXmlRead read = ReadLandXmlFile(path);
    const ProfileBuild profile =
        read.document ? BuildLandXmlProfile(read.document->alignments[0].profiles[0]) : ProfileBuild{};
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    processor.push_back((double)(std::clock() - startClock) / CLOCKS_PER_SEC);
    if (!read.document || read.document->alignments[0].elements.size() != elements || !profile.profile) {
      std::fprintf(stderr, "the generated file did not read back: %s %s\n", read.error.c_str(), profile.error.c_str());
      unlink(path);
      return 1;
    }
  }
  unlink(path);
  std::sort(seconds.begin(), seconds.end());
  std::sort(processor.begin(), processor.end());
  std::printf("%.1f MB, %zu elements, %zu PVIs: read and profile built in %.3f s (best), %.3f s (median) of %d runs; "
              "processor time %.3f s (best)\n",
              (double)text.size() / (1024 * 1024), elements, pvis, seconds.front(), seconds[seconds.size() / 2], runs,
              processor.front());
  return 0;
}
