// The alignment engine's speed, run by hand (built with the project, not run
// by ctest):
//
//   build/curvecalc_alignment_bench
//
// On an alignment of 1,000 PIs with spirals: staking 1,000,000 stations with
// two offsets, locating 1,000,000 points, and the cost of one location on
// 1,000 PIs against 10 (the index should keep it within twice).
#include <ctime>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "alignment/stake_list.h"

namespace {

// Processor time of this process: on a shared machine under load the wall
// clock says more about the neighbours than about the engine.
double Seconds(std::clock_t since) { return (double)(std::clock() - since) / CLOCKS_PER_SEC; }

// A zigzag of legs 2,500 to 4,000 ft, deflections of 3 to 50 degrees either
// way, radii of 600 to 3,000 ft and spirals on most curves.
std::vector<PiRow> Pis(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<PiRow> pis;
  double north = 500000.0, east = 2000000.0, heading = 90.0;
  const double rad = 0.017453292519943295;
  pis.push_back({"1", north, east, 0, 0, 0});
  for (int i = 1; i < count; ++i) {
    const double leg = 2500.0 + 1500.0 * unit(random);
    north += leg * std::cos(heading * rad);
    east += leg * std::sin(heading * rad);
    const double turn = 3.0 + 47.0 * unit(random);
    const double next = heading >= 90.0 ? heading - turn : heading + turn;
    const double delta = std::fabs(next - heading) * rad;
    const double radius = std::fmin(600.0 + 2400.0 * unit(random), 0.25 * leg / std::tan(delta / 2.0));
    double in = 300.0 * unit(random), out = 300.0 * unit(random);
    const double most = 0.75 * delta * radius;
    if (in + out > most) {
      const double scale = most / (in + out);
      in *= scale;
      out *= scale;
    }
    pis.push_back({std::to_string(i + 1), north, east, i + 1 == count ? 0.0 : radius, in, out});
    heading = next;
  }
  pis.back().spiralIn = pis.back().spiralOut = 0.0;
  return pis;
}

// Seconds a location takes, over points set at random stations and offsets.
double LocateSeconds(const Alignment& a, int points, unsigned seed, double& worst) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<PlanPoint> targets;
  std::vector<long double> distances;
  for (int i = 0; i < points; ++i) {
    const long double d = a.length * unit(random);
    targets.push_back(AtDistance(a, d, 100.0 * (unit(random) - 0.5)).point);
    distances.push_back(d);
  }
  const std::clock_t start = std::clock();
  long double sum = 0.0L;
  worst = 0.0;
  for (int i = 0; i < points; ++i) {
    const Located found = Locate(a, targets[i]);
    sum += found.distance;
    worst = std::fmax(worst, (double)std::fabs(found.distance - distances[i]));
  }
  const double seconds = Seconds(start);
  if (!std::isfinite(sum)) std::printf("(a location was not finite)\n");
  return seconds;
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
  const Built<Alignment> big = BuildFromPis(Pis(1000, 1), 0.0);
  const Built<Alignment> small = BuildFromPis(Pis(10, 2), 0.0);
  if (!big.ok() || !small.ok()) {
    std::printf("the bench alignment did not build: %s%s\n", big.refusal.c_str(), small.refusal.c_str());
    return 1;
  }
  int spirals = 0;
  for (const Element& e : big->elements) spirals += e.kind == ElementKind::Spiral;
  std::printf("alignment: 1000 PIs, %zu elements (%d spirals), %.0f ft\n", big->elements.size(), spirals,
              (double)big->length);

  StakeRequest request;
  request.increment = std::ceil((double)big->length / 1000000.0 * 1000.0) / 1000.0;
  request.offsets = {12.0, 30.0};
  request.maxRows = 2000000;
  std::clock_t start = std::clock();
  const Built<std::vector<StakeRow>> rows = StakeList(*big, request);
  const double stakeSeconds = Seconds(start);
  if (!rows.ok()) {
    std::printf("staking refused: %s\n", rows.refusal.c_str());
    return 1;
  }
  std::printf("stake: %zu stations every %.3f ft with two offsets: %.3f s of processor time (target < 1 s)\n", rows->size(),
              request.increment, stakeSeconds);

  double worst = 0.0;
  const double locateSeconds = LocateSeconds(*big, 1000000, 3, worst);
  std::printf("locate: 1000000 points: %.3f s of processor time (target < 2 s), worst station error %.2e ft\n", locateSeconds, worst);

  const int points = 300000;
  double worstSmall = 0.0, worstBig = 0.0;
  // Warm both first, then time each twice and keep the faster.
  LocateSeconds(*small, points / 10, 4, worstSmall);
  double tSmall = 1e9, tBig = 1e9;
  for (int round = 0; round < 2; ++round) {
    tSmall = std::fmin(tSmall, LocateSeconds(*small, points, 5 + round, worstSmall));
    tBig = std::fmin(tBig, LocateSeconds(*big, points, 7 + round, worstBig));
  }
  std::printf("locate cost: %.3f us a point on 10 PIs, %.3f us on 1000 PIs: %.2f times (target <= 2)\n",
              tSmall / points * 1e6, tBig / points * 1e6, tBig / tSmall);
  return 0;
}
