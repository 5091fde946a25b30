#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "alignment/alignment.h"
#include "support/alignment_samples.h"

namespace {

// Locate undoes At: a point at station S and offset O, anywhere on random
// alignments of tangents, arcs, unequal spirals and angle points, is found
// again at S and O.
TEST(AlignmentLocate, FindsTheStationAndOffsetAtWhichAPointWasSet) {
  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int spirals = 0, arcs = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const Built<Alignment> built = BuildFromPis(SamplePis(seed, 12), 1500.0);
    ASSERT_TRUE(built.ok()) << "seed " << seed << ": " << built.refusal;
    const Alignment& a = *built;
    for (int i = 0; i < 400; ++i) {
      const long double distance = a.length * unit(random);
      const long double offset = 150.0 * (2.0 * unit(random) - 1.0);
      const AlignmentPoint set = AtDistance(a, distance, offset);
      const Located found = Locate(a, set.point);
      ASSERT_EQ(found.where, LocatedWhere::OnAlignment) << "seed " << seed;
      EXPECT_NEAR(found.station.station, set.station.station, 1e-6) << "seed " << seed << " at " << (double)distance;
      EXPECT_NEAR((double)found.offset, (double)offset, 1e-6) << "seed " << seed << " at " << (double)distance;
      spirals += set.kind == ElementKind::Spiral;
      arcs += set.kind == ElementKind::Arc;
    }
  }
  // The random points reached every kind of element.
  EXPECT_GT(spirals, 100);
  EXPECT_GT(arcs, 100);
}

// Past either end there is no station: how far past, along the tangent
// extended, and the offset from it.
TEST(AlignmentLocate, BeforeTheStartAndBeyondTheEnd) {
  const std::vector<PiRow> pis = {{"A", 1000, 1000, 0, 0, 0}, {"B", 1000, 3000, 500, 100, 100}, {"C", 3000, 3000, 0, 0, 0}};
  const Built<Alignment> built = BuildFromPis(pis);
  ASSERT_TRUE(built.ok()) << built.refusal;
  const Located before = Locate(*built, {1010, 900});  // 100 ft west of the POB, 10 ft left
  EXPECT_EQ(before.where, LocatedWhere::BeforeStart);
  EXPECT_NEAR((double)before.distance, 100.0, 1e-9);
  EXPECT_NEAR((double)before.offset, -10.0, 1e-9);
  const Located beyond = Locate(*built, {3250, 3020});  // 250 ft north of the POE, 20 ft right
  EXPECT_EQ(beyond.where, LocatedWhere::BeyondEnd);
  EXPECT_NEAR((double)beyond.distance, 250.0, 1e-9);
  EXPECT_NEAR((double)beyond.offset, 20.0, 1e-9);
  const Located at = Locate(*built, {990, 1000});  // beside the POB itself
  EXPECT_EQ(at.where, LocatedWhere::OnAlignment);
  EXPECT_NEAR(at.station.station, 0.0, 1e-9);
  EXPECT_NEAR((double)at.offset, 10.0, 1e-9);
}

// The nearest point of a spiral, found to its last digits: the foot of a
// point set square to the spiral, from either side and near either end.
TEST(AlignmentLocate, SpiralProjectionIsExact) {
  const Element spiral = MakeSpiral({5000, 7000}, 0.3L, 320.0L, 0.0L, 450.0L, Turn::Left);
  for (long double s : {0.5L, 37.0L, 160.0L, 299.9L, 319.5L})
    for (long double offset : {-60.0L, -0.25L, 0.0L, 12.0L, 90.0L}) {
      const Projection p = ProjectOnElement(spiral, ElementPoint(spiral, s, offset));
      EXPECT_NEAR((double)p.s, (double)s, 1e-9) << (double)s << ", " << (double)offset;
      EXPECT_NEAR((double)p.offset, (double)offset, 1e-9) << (double)s << ", " << (double)offset;
    }
}

// Elements read from elsewhere: a clean chain is taken without a word, a gap
// or a kink past a millimetre or a second is said, with its station.
TEST(AlignmentFromElements, WarnsOfGapsAndKinksNamingTheStation) {
  const Built<Alignment> fromPis = BuildFromPis(SamplePis(7, 5), 1000.0);
  ASSERT_TRUE(fromPis.ok()) << fromPis.refusal;
  const Built<Alignment> clean = BuildFromElements(fromPis->elements, 1000.0);
  ASSERT_TRUE(clean.ok()) << clean.refusal;
  EXPECT_TRUE(clean->warnings.empty()) << clean->warnings.front();
  EXPECT_NEAR((double)clean->length, (double)fromPis->length, 1e-9);

  // Each fault on the last element, so that only the joint before it is
  // out.
  const std::size_t last = fromPis->elements.size() - 1;
  const long double second = 0.0174532925199432958L / 3600.0L;
  struct Case {
    const char* what;
    long double east, turn;
    const char* said;  // "" for nothing said
  } cases[] = {
      {"a gap past a millimetre", 0.004L, 0.0L, "a gap of 0.0040 ft between element "},
      {"a kink of two seconds", 0.0L, 2.0L * second, "a kink of 2.0 seconds of arc between element "},
      {"a gap and a kink within them", 0.003L, 0.9L * second, ""},
  };
  for (const Case& c : cases) {
    std::vector<Element> elements = fromPis->elements;
    elements[last].start.east += c.east;
    elements[last].startAzimuth += c.turn;
    const Built<Alignment> built = BuildFromElements(elements, 1000.0);
    ASSERT_TRUE(built.ok()) << built.refusal;
    if (*c.said == 0) {
      EXPECT_TRUE(built->warnings.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(built->warnings.size(), 1u) << c.what;
    const std::string station = StationRefText(built->stationing, StationAt(built->stationing, built->startDistance[last]));
    const std::string& warning = built->warnings[0];
    EXPECT_NE(warning.find(c.said + std::to_string(last)), std::string::npos) << warning;
    EXPECT_NE(warning.find("at station " + station), std::string::npos) << warning;
  }

  EXPECT_FALSE(BuildFromElements({}).ok());
  EXPECT_NE(BuildFromElements({MakeLine({0, 0}, 0, 0)}).refusal.find("element 1 (line): its length"), std::string::npos);
  EXPECT_NE(BuildFromElements({MakeArc({0, 0}, 0, 1e-300L, 1e300L, Turn::Right)}).refusal.find("element 1 (arc): its end"),
            std::string::npos);
}

}  // namespace
