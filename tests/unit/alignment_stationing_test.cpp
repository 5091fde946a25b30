#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "alignment/stake_list.h"
#include "support/alignment_samples.h"

namespace {

// A straight 3000 ft from 10+00 with an equation going back 100 ft at 25+00
// (24+00 to 25+00 exists twice) and one going forward at 30+00.
Alignment Straight(std::vector<StationEquation> equations) {
  const std::vector<PiRow> pis = {{"A", 0, 0, 0, 0, 0}, {"B", 0, 3000, 0, 0, 0}};
  const Built<Alignment> built = BuildFromPis(pis, 1000.0, equations);
  EXPECT_TRUE(built.ok()) << built.refusal;
  return *built;
}

TEST(AlignmentStationing, EquationsRenumberWhatFollows) {
  const Alignment a = Straight({{2500.0, 2400.0}, {3000.0, 3500.0}});
  ASSERT_EQ(a.stationing.regions.size(), 3u);
  struct Case {
    const char* typed;
    double distance;  // -1: refused
    const char* said;
  } cases[] = {
      {"12+00", 200.0, ""},
      {"24+50", -1, "exists twice (regions 1 and 2): name the region, as 24+50.00:2"},
      {"24+50:1", 1450.0, ""},
      {"24+50:2", 1550.0, ""},
      {"25+00", -1, "exists twice"},  // the first equation's back station, and 100 ft past it
      {"25+00:1", 1500.0, ""},
      {"23+90", 1390.0, ""},   // before the overlap
      {"32+00", -1, "not on the alignment"},  // skipped by the forward equation
      {"36+00", 2200.0, ""},
      {"36+00:3", 2200.0, ""},
      {"36+00:2", -1, "not in region 2"},
      {"12+00:4", -1, "there is no region 4"},
      {"9+99", -1, "not on the alignment"},
      {"44+00", 3000.0, ""},
  };
  for (const Case& c : cases) {
    const Built<StationRef> ref = ReadStationRef(c.typed);
    ASSERT_TRUE(ref.ok()) << c.typed << ": " << ref.refusal;
    const Built<long double> d = DistanceOfStation(a.stationing, *ref);
    if (c.distance < 0) {
      ASSERT_FALSE(d.ok()) << c.typed;
      EXPECT_NE(d.refusal.find(c.said), std::string::npos) << c.typed << ": " << d.refusal;
      continue;
    }
    ASSERT_TRUE(d.ok()) << c.typed << ": " << d.refusal;
    EXPECT_NEAR((double)*d, c.distance, 1e-9) << c.typed;
    // And back: the distance's station is the one typed, in its region.
    const StationRef back = StationAt(a.stationing, *d);
    if (c.distance != 1500.0) {
      EXPECT_NEAR(back.station, ref->station, 1e-9) << c.typed;
    }
  }
  // At the equation itself the ahead numbering holds.
  EXPECT_EQ(StationAt(a.stationing, 1500.0L).station, 2400.0);
  EXPECT_EQ(StationAt(a.stationing, 1500.0L).region, 2);
  EXPECT_EQ(StationRefText(a.stationing, {2450.0, 2}), "24+50.00:2");
  EXPECT_EQ(StationRefText(a.stationing, {1200.0, 1}), "12+00.00");
  // In metres the same stations in kilometres and metres, typed and written.
  EXPECT_EQ(StationRefText(a.stationing, {2450.0, 2}, Units::Metres), "2+450.000:2");
  const Built<StationRef> metric = ReadStationRef("2+450:2", Units::Metres);
  ASSERT_TRUE(metric.ok()) << metric.refusal;
  EXPECT_EQ(metric->station, 2450.0);
  EXPECT_EQ(metric->region, 2);
}

TEST(AlignmentStationing, BadEquationsAndRegionsAreRefused) {
  const std::vector<PiRow> pis = {{"A", 0, 0, 0, 0, 0}, {"B", 0, 3000, 0, 0, 0}};
  EXPECT_NE(BuildFromPis(pis, 1000.0, {{500.0, 600.0}}).refusal.find("is not on the alignment"), std::string::npos);
  EXPECT_NE(BuildFromPis(pis, 1000.0, {{4500.0, 600.0}}).refusal.find("station equation 1"), std::string::npos);
  // The second equation's back station must follow the first's ahead one.
  EXPECT_FALSE(BuildFromPis(pis, 1000.0, {{2000.0, 5000.0}, {4000.0, 100.0}}).ok());
  for (const char* typed : {"12+00:", "12+00:0", "12+00:x", "12+00:-1", "abc:2", ""})
    EXPECT_FALSE(ReadStationRef(typed).ok()) << typed;
}

// Every station of a stake list that is not a key point or an extra one is
// a whole multiple of the increment, exactly, also after an equation and
// from an odd start; the key points are among the rows; the offset points
// lie square to the centre line at their distances.
TEST(AlignmentStakeList, ExactMultiplesKeyPointsAndOffsets) {
  // Curves at every PI: beside an angle point's corner an offset point is
  // nearer the other leg, and no stake list puts it elsewhere.
  std::vector<PiRow> pis = SamplePis(3, 8);
  for (std::size_t i = 1; i + 1 < pis.size(); ++i)
    if (pis[i].radius == 0.0L) pis[i].radius = 1000.0L;
  const Built<Alignment> built = BuildFromPis(pis, 1234.56, {{6543.21, 6000.0}});
  ASSERT_TRUE(built.ok()) << built.refusal;
  const Alignment& a = *built;
  StakeRequest request;
  request.increment = 25.0;
  request.offsets = {12.0, 30.5};
  request.extraStations = {{1300.123, 0}, {6110.5, 1}, {6110.5, 2}};
  const Built<std::vector<StakeRow>> rows = StakeList(a, request);
  ASSERT_TRUE(rows.ok()) << rows.refusal;
  std::size_t keys = 0, extras = 0;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const StakeRow& row = (*rows)[i];
    if (i > 0) {
      EXPECT_GT(row.distance, (*rows)[i - 1].distance);
    }
    const double multiple = std::round(row.station.station / 25.0) * 25.0;
    for (std::size_t at = 0; !row.label.empty() && at != std::string::npos; at = row.label.find('/', at + 1)) ++keys;
    if (row.label.empty() && row.station.station != multiple) ++extras;
    const AlignmentPoint centre = AtDistance(a, row.distance);
    ASSERT_EQ(row.offsets.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      const double o = request.offsets[k];
      const Located left = Locate(a, row.offsets[k].left), right = Locate(a, row.offsets[k].right);
      EXPECT_NEAR((double)left.offset, -o, 1e-6);
      EXPECT_NEAR((double)right.offset, o, 1e-6);
      EXPECT_NEAR((double)left.distance, (double)row.distance, 1e-6);
      EXPECT_NEAR((double)right.distance, (double)row.distance, 1e-6);
    }
    EXPECT_NEAR((double)row.point.north, (double)centre.point.north, 1e-9);
  }
  EXPECT_EQ(extras, 3u);
  std::size_t onLine = 0;
  for (const KeyPoint& k : a.keyPoints) onLine += k.onCentreLine;
  EXPECT_EQ(keys, onLine);  // each named, alone or sharing its row
  // Rows in region 2 start from 60+00, in steps of 25.
  bool region2 = false;
  for (const StakeRow& row : *rows)
    if (row.station.region == 2 && row.label.empty() && row.station.station != 6110.5) {
      EXPECT_EQ(std::fmod(row.station.station, 25.0), 0.0);
      region2 = true;
    }
  EXPECT_TRUE(region2);

  request.extraStations = {{6110.5, 0}};
  const Built<std::vector<StakeRow>> ambiguous = StakeList(a, request);
  ASSERT_FALSE(ambiguous.ok());
  EXPECT_NE(ambiguous.refusal.find("exists twice"), std::string::npos) << ambiguous.refusal;
  request.extraStations.clear();
  request.increment = -1.0;
  EXPECT_FALSE(StakeList(a, request).ok());
  request.increment = 1e-6;
  EXPECT_NE(StakeList(a, request).refusal.find("more than"), std::string::npos);
}

}  // namespace
