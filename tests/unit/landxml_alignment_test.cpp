#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "landxml/alignment_exchange.h"
#include "landxml/landxml_reader.h"
#include "landxml/landxml_writer.h"
#include "numbers/number_text.h"
#include "support/alignment_samples.h"

namespace {

const std::string Sample = std::string(CURVECALC_TEST_DATA) + "/landxml/two-roads-us-survey-feet.xml";
constexpr double Rad = 0.017453292519943295;

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

struct RoundTripCase {
  const char* what;
  std::vector<PiRow> pis;
  double start;
  std::vector<StationEquation> equations;
  Units units;
};

// Built from PIs, written, read back and built again from the file's
// elements: the same points, directions and stations everywhere, the same
// profile, and nothing warned of but the angle points' kinks.
TEST(LandXmlAlignmentTest, RoundTripGivesTheSamePoints) {
  const RoundTripCase cases[] = {
      {"mixed, an equation, feet", MixedPis(), 1000.0, {{5000.0, 5200.0}}, Units::Feet},
      {"mixed, an equation going back, metres", MixedPis(), 0.0, {{9000.0, 8500.0}}, Units::Metres},
      {"mixed, US survey feet", MixedPis(), 12345.678, {}, Units::UsFeet},
      {"forty seeded PIs", SamplePis(23, 40), 0.0, {{20000.0, 20100.5}, {60000.0, 60000.0}}, Units::Feet},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Built<Alignment> original = BuildFromPis(c.pis, c.start, c.equations);
    ASSERT_TRUE(original.ok()) << original.refusal;
    const Profile profile = MixedProfile(c.start);
    const std::string text = WriteLandXml(AlignmentToLandXml(*original, &profile, "Route 9 & \"spur\"", c.units));
    const LandXmlRead read = ReadLandXml(text);
    ASSERT_TRUE(read.document) << read.error;
    const LandXmlPick pick = PickAlignment(*read.document, "");
    ASSERT_NE(pick.alignment, nullptr) << pick.error;
    EXPECT_EQ(pick.alignment->name, "Route 9 & \"spur\"");
    const Built<AlignmentFromFile> back = AlignmentFromLandXml(*read.document, *pick.alignment);
    ASSERT_TRUE(back.ok()) << back.refusal;
    EXPECT_EQ(back->units, c.units);
    const Alignment& a = *original;
    // Only the angle points' kinks, which are the alignment's own.
    std::size_t anglePoints = 0;
    for (const PiCurve& curve : a.curves) anglePoints += curve.curve ? 0 : 1;
    EXPECT_EQ(back->warnings.size(), anglePoints) << Joined(back->warnings);
    for (const std::string& w : back->warnings) EXPECT_EQ(w.rfind("a kink of ", 0), 0u) << w;
    const Alignment& b = back->alignment;
    ASSERT_NEAR((double)b.length, (double)a.length, 1e-6);
    ASSERT_EQ(b.stationing.regions.size(), a.stationing.regions.size());
    for (int i = 0; i <= 2000; ++i) {
      const long double d = a.length * i / 2000.0L;
      for (long double offset : {0.0L, -40.0L}) {
        const AlignmentPoint p = AtDistance(a, d, offset), q = AtDistance(b, d, offset);
        ASSERT_NEAR((double)q.point.north, (double)p.point.north, 1e-6) << "at " << (double)d;
        ASSERT_NEAR((double)q.point.east, (double)p.point.east, 1e-6) << "at " << (double)d;
        ASSERT_NEAR(std::remainder((double)(q.azimuth - p.azimuth), 360.0), 0.0, 1e-8) << "at " << (double)d;
      }
      const StationRef sa = StationAt(a.stationing, d), sb = StationAt(b.stationing, d);
      ASSERT_NEAR(sb.station, sa.station, 1e-6) << "at " << (double)d;
      ASSERT_EQ(sb.region, sa.region);
    }
    ASSERT_TRUE(back->profile) << back->profileError;
    EXPECT_EQ(back->profileError, "");
    ASSERT_EQ(back->profile->pvis.size(), profile.pvis.size());
    for (double s = c.start; s <= c.start + 10000.0; s += 37.5)
      EXPECT_NEAR(back->profile->At(s)->elevation, profile.At(s)->elevation, 1e-9) << s;
  }
}

// The writer's own spirals: one crossing from one side to the other is
// parted where it is straight, each part turning one way; a partial spiral
// between two radii keeps both.
TEST(LandXmlAlignmentTest, SpiralsWrittenTurnOneWayEach) {
  const Element reverse{ElementKind::Spiral, {1000, 1000}, 0.3L, 400.0L, -1.0L / 800.0L, 1.0L / 1200.0L};
  const Element partial = MakeSpiral({1000, 1000}, 1.0L, 150.0L, 2000.0L, 700.0L, Turn::Left);
  for (const Element& e : {reverse, partial}) {
    const Built<Alignment> original = BuildFromElements({e}, 100.0);
    ASSERT_TRUE(original.ok());
    const LandXmlWriteInput out = AlignmentToLandXml(*original, nullptr, "S", Units::Feet);
    for (const LandXmlElement& x : out.alignment.elements) ASSERT_TRUE(std::holds_alternative<LandXmlSpiral>(x));
    const LandXmlRead read = ReadLandXml(WriteLandXml(out));
    ASSERT_TRUE(read.document) << read.error;
    const Built<AlignmentFromFile> back = AlignmentFromLandXml(*read.document, read.document->alignments[0]);
    ASSERT_TRUE(back.ok()) << back.refusal;
    EXPECT_EQ(Joined(back->warnings), "");
    for (int i = 0; i <= 100; ++i) {
      const long double d = e.length * i / 100.0L;
      EXPECT_NEAR((double)AtDistance(back->alignment, d).point.north, (double)ElementPoint(e, d).north, 1e-6);
      EXPECT_NEAR((double)AtDistance(back->alignment, d).point.east, (double)ElementPoint(e, d).east, 1e-6);
    }
  }
  const LandXmlWriteInput parted = AlignmentToLandXml(*BuildFromElements({reverse}), nullptr, "S", Units::Feet);
  ASSERT_EQ(parted.alignment.elements.size(), 2u);
  const auto& first = std::get<LandXmlSpiral>(parted.alignment.elements[0]);
  const auto& second = std::get<LandXmlSpiral>(parted.alignment.elements[1]);
  EXPECT_EQ(first.rot, Rotation::CounterClockwise);
  EXPECT_NEAR(first.radiusStart, 800.0, 1e-9);
  EXPECT_TRUE(std::isinf(first.radiusEnd));
  EXPECT_EQ(second.rot, Rotation::Clockwise);
  EXPECT_TRUE(std::isinf(second.radiusStart));
  EXPECT_NEAR(second.radiusEnd, 1200.0, 1e-9);
}

// The file from another program: both roads build from their coordinates;
// each element starts where the one before it ends, to the file's rounding
// (coordinates to 1e-8 ft, arc lengths to 1e-4); the directions written
// (radians counter-clockwise from east) all agree with the coordinates; what
// is warned of is the roads' own kinks, each a true one.
TEST(LandXmlAlignmentTest, SampleRoadsBuildAndTheirDirectionsAgree) {
  const LandXmlRead read = ReadLandXmlFile(Sample);
  ASSERT_TRUE(read.document) << read.error;
  for (const LandXmlAlignment& file : read.document->alignments) {
    SCOPED_TRACE(file.name);
    const Built<AlignmentFromFile> built = AlignmentFromLandXml(*read.document, file);
    ASSERT_TRUE(built.ok()) << built.refusal;
    EXPECT_EQ(built->units, Units::UsFeet);
    const Alignment& a = built->alignment;
    ASSERT_EQ(a.elements.size(), file.elements.size());
    EXPECT_NEAR((double)a.length, file.length, 1e-3);
    std::size_t kinks = 0;
    for (std::size_t i = 1; i < a.elements.size(); ++i) {
      const Element& before = a.elements[i - 1];
      EXPECT_LT((double)DistanceBetween(ElementEnd(before), a.elements[i].start), 1e-4) << i;
      const double kink =
          std::fabs(std::remainder((double)(ElementEndAzimuth(before) - a.elements[i].startAzimuth), 2 * M_PI));
      if (kink > Rad / 3600) ++kinks;
    }
    for (const std::string& w : built->warnings) {
      EXPECT_EQ(w.find("disagrees"), std::string::npos) << w;
      EXPECT_EQ(w.find("a gap"), std::string::npos) << w;
    }
    EXPECT_EQ(built->warnings.size(), kinks) << Joined(built->warnings);
  }
  // Trout Run Road's first curve ends about 1.93 degrees off the line after it.
  const Built<AlignmentFromFile> trout = AlignmentFromLandXml(*read.document, read.document->alignments[0]);
  ASSERT_FALSE(trout->warnings.empty());
  EXPECT_EQ(trout->warnings[0].rfind("a kink of 6951.6 seconds", 0), 0u) << trout->warnings[0];
  EXPECT_NE(trout->warnings[0].find("at station +67.98"), std::string::npos) << trout->warnings[0];
}

// The sample's unsymmetrical curve read the schema's way overlaps the curve
// before it: the profile is refused by name, the horizontal still stands.
TEST(LandXmlAlignmentTest, SampleProfileRefusedHorizontalStands) {
  const LandXmlRead read = ReadLandXmlFile(Sample);
  ASSERT_TRUE(read.document) << read.error;
  const Built<AlignmentFromFile> trout = AlignmentFromLandXml(*read.document, read.document->alignments[0]);
  ASSERT_TRUE(trout.ok()) << trout.refusal;
  EXPECT_FALSE(trout->profile);
  EXPECT_NE(trout->profileError.find("PVI 3 (+92.27) and PVI 4 (1+66.91) overlap"), std::string::npos)
      << trout->profileError;
  EXPECT_NE(trout->profileError.find("line 3525"), std::string::npos) << trout->profileError;
  // The other road's profile is a surface, not a design: none, and no fault.
  const Built<AlignmentFromFile> calmar = AlignmentFromLandXml(*read.document, read.document->alignments[1]);
  ASSERT_TRUE(calmar.ok()) << calmar.refusal;
  EXPECT_FALSE(calmar->profile);
  EXPECT_EQ(calmar->profileError, "");
}

const std::string Metres =
    "<Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" "
    "pressureUnit=\"HPA\"/>";

// A file in feet, its Imperial units with more attributes, or in other Units.
std::string Document(const std::string& unitAttributes, const std::string& alignmentBody,
                     const std::string& alignmentAttributes = "staStart=\"0\" length=\"200\"",
                     const std::string& units = "") {
  const std::string feet =
      "<Imperial areaUnit=\"squareFoot\" linearUnit=\"foot\" volumeUnit=\"cubicFeet\" temperatureUnit=\"fahrenheit\" "
      "pressureUnit=\"inHG\" " +
      unitAttributes + "/>";
  return "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
         "<Units>" +
         (units.empty() ? feet : units) + "</Units>\n<Alignments><Alignment name=\"A\" " + alignmentAttributes + ">\n" +
         alignmentBody + "</Alignment></Alignments></LandXML>\n";
}

std::string Point(const char* name, double north, double east) {
  return std::string("<") + name + ">" + NumberText(north) + " " + NumberText(east) + "</" + name + ">";
}

// Two lines, 100 ft each, one after the other at an azimuth (degrees);
// their dirs as written.
std::string TwoLines(const std::string& dir1, const std::string& dir2, double az = 30) {
  const double n1 = 100 * std::cos(az * Rad), e1 = 100 * std::sin(az * Rad);
  const double n2 = 2 * n1, e2 = 2 * e1;
  return "<CoordGeom><Line dir=\"" + dir1 + "\">" + Point("Start", 0, 0) + Point("End", n1, e1) +
         "</Line><Line dir=\"" + dir2 + "\">" + Point("Start", n1, e1) + Point("End", n2, e2) + "</Line></CoordGeom>\n";
}

Built<AlignmentFromFile> Build(const std::string& text) {
  const LandXmlRead read = ReadLandXml(text);
  EXPECT_TRUE(read.document) << read.error;
  if (!read.document) return Built<AlignmentFromFile>::Refused(read.error);
  return AlignmentFromLandXml(*read.document, read.document->alignments.at(0));
}

// Directions in any angular unit and either writer's convention agree; one
// that does not is warned of by element, station and size, the geometry
// still from the coordinates.
TEST(LandXmlAlignmentTest, DirectionsCrossCheckTheCoordinates) {
  struct Case {
    const char* what;
    std::string units, dir1, dir2;
    std::string warning;  // empty: none
    double az = 30;
  };
  const Case cases[] = {
      {"radians by default, azimuths", "", "0.5235987755982988", "0.5235987755982988", ""},
      {"radians, counter-clockwise from east", "", "1.0471975511965976", "-5.235987755982989", ""},
      {"degrees, azimuths", "directionUnit=\"decimal degrees\"", "30", "390", ""},
      {"degrees, counter-clockwise from east", "directionUnit=\"decimal degrees\"", "60", "60", ""},
      {"degrees, counter-clockwise from north", "directionUnit=\"decimal degrees\"", "330", "-30", ""},
      {"grads", "directionUnit=\"grads\"", "33.3333333333333", "33.3333333333333", ""},
      {"dd.mm.ss", "directionUnit=\"decimal dd.mm.ss\"", "30.1530", "30.1530", "", 30 + 15 / 60.0 + 30 / 3600.0},
      {"a degree off", "directionUnit=\"decimal degrees\"", "30", "31",
       "CoordGeom element 2 (Line) at station 1+00.00: dir=\"31.00000000\" (decimal degrees) disagrees with the "
       "coordinates by 1.0000 degrees, its directions read as azimuths clockwise from north\n"},
      {"written in degrees, stated as radians", "", "30", "30", "CoordGeom element 1 (Line) at station 00+00.00: dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Built<AlignmentFromFile> built = Build(Document(c.units, TwoLines(c.dir1, c.dir2, c.az)));
    ASSERT_TRUE(built.ok()) << built.refusal;
    EXPECT_EQ(Joined(built->warnings).substr(0, c.warning.size()), c.warning);
    if (c.warning.empty()) {
      EXPECT_EQ(Joined(built->warnings), "");
    }
    EXPECT_NEAR((double)At(built->alignment, {200.0})->azimuth, c.az, 1e-9);
  }
}

// A gap (past a millimetre in the file's unit), a kink, an arc whose End or
// radius is not its own, a spiral whose End is off: each warned of by the
// element and the station, and the chain still built from each element's
// own start.
TEST(LandXmlAlignmentTest, FaultsOfTheFileAreWarnedByStation) {
  const std::string line1 = "<Line>" + Point("Start", 1000, 1000) + Point("End", 1000, 1100) + "</Line>";
  // 0.21 radians about the centre where 100 ft of a 500-ft radius turn 0.2.
  const double endN = 500 + 500 * std::cos(0.21), endE = 1100 + 500 * std::sin(0.21);
  struct Case {
    const char* what;
    std::string second;
    std::string warning;
    std::string units = "";
  };
  const Case cases[] = {
      {"a gap of 2 mm in metres", "<Line>" + Point("Start", 1000, 1100.002) + Point("End", 1000, 1200) + "</Line>",
       "a gap of 0.0020 m between element 1 (line) and element 2 (line) at station 0+100.000\n", Metres},
      {"a gap of 2 thousandths of a foot",
       "<Line>" + Point("Start", 1000, 1100.002) + Point("End", 1000, 1200) + "</Line>", ""},
      {"a gap", "<Line>" + Point("Start", 1000, 1100.05) + Point("End", 1000, 1200) + "</Line>",
       "a gap of 0.0500 ft between element 1 (line) and element 2 (line) at station 1+00.00\n"},
      {"a kink", "<Line>" + Point("Start", 1000, 1100) + Point("End", 1001, 1200) + "</Line>",
       "a kink of 2062.6 seconds of arc between element 1 (line) and element 2 (line) at station 1+00.00\n"},
      {"a curve's End off its length",
       "<Curve rot=\"cw\" radius=\"500\" length=\"100\">" + Point("Start", 1000, 1100) + Point("Center", 500, 1100) +
           Point("End", endN, endE) + "</Curve>",
       "CoordGeom element 2 (Curve) at station 1+00.00: its End is not where its radius and length end it by 5.0000 "
       "ft\n"},
      {"a curve's radius off its Center",
       "<Curve rot=\"ccw\" radius=\"500\" length=\"100\">" + Point("Start", 1000, 1100) +
           Point("Center", 1500.2, 1100) + Point("End", 1010.0, 1199.5) + "</Curve>",
       "CoordGeom element 2 (Curve) at station 1+00.00: its Start lies off its radius from the Center by 0.2000 ft\n"},
      {"a spiral's End off",
       "<Spiral rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"300\" length=\"60\" spiType=\"clothoid\">" +
           Point("Start", 1000, 1100) + Point("PI", 1000, 1140) + Point("End", 998, 1160) + "</Spiral>",
       "CoordGeom element 2 (Spiral) at station 1+00.00: its End is not where its radii and length end it by "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Built<AlignmentFromFile> built = Build(
        Document("", "<CoordGeom>" + line1 + c.second + "</CoordGeom>", "staStart=\"0\" length=\"200\"", c.units));
    ASSERT_TRUE(built.ok()) << built.refusal;
    // The start of the first warning, or nothing at all.
    const std::string said = Joined(built->warnings);
    EXPECT_EQ(c.warning.empty() ? said : said.substr(0, c.warning.size()), c.warning) << said;
    EXPECT_EQ(built->alignment.elements.size(), 2u);
  }
}

// An alignment given by its PIs alone builds as the same PIs do, with its
// spirals and the file's stations; a spiral that is not between the tangent
// and the curve's radius is refused by its PI.
TEST(LandXmlAlignmentTest, AlignPisAloneBuild) {
  const std::vector<PiRow> rows = MixedPis();
  auto radius = [](double r) { return std::isinf(r) ? std::string("INF") : NumberText(r); };
  auto spiral = [&](double radiusStart, double radiusEnd, double length) {
    return "<Spiral rot=\"cw\" spiType=\"clothoid\" radiusStart=\"" + radius(radiusStart) + "\" radiusEnd=\"" +
           radius(radiusEnd) + "\" length=\"" + NumberText(length) + "\">" + Point("Start", 0, 0) + Point("PI", 0, 1) +
           Point("End", 0, 2) + "</Spiral>";
  };
  auto pis = [&](const std::string& secondSpiralIn) {
    std::string body = "<AlignPIs>";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const PiRow& r = rows[i];
      body += "<AlignPI>" + Point("PI", (double)r.north, (double)r.east);
      if (i == 2)
        body += "<InSpiral>" + secondSpiralIn + "</InSpiral>";
      else if (r.spiralIn > 0)
        body += "<InSpiral>" + spiral(INFINITY, (double)r.radius, (double)r.spiralIn) + "</InSpiral>";
      if (r.radius > 0)
        body += "<Curve1><Curve rot=\"cw\" radius=\"" + NumberText((double)r.radius) + "\" length=\"1\">" +
                Point("Start", 0, 0) + Point("Center", 0, 1) + Point("End", 1, 1) + "</Curve></Curve1>";
      if (r.spiralOut > 0)
        body += "<OutSpiral>" + spiral((double)r.radius, INFINITY, (double)r.spiralOut) + "</OutSpiral>";
      body += "</AlignPI>";
    }
    return body + "</AlignPIs><StaEquation staInternal=\"6000\" staAhead=\"7000\"/>\n";
  };
  const Built<AlignmentFromFile> built =
      Build(Document("", pis(spiral(INFINITY, 900, 250)), "staStart=\"1000\" length=\"0\""));
  ASSERT_TRUE(built.ok()) << built.refusal;
  EXPECT_EQ(Joined(built->warnings), "");
  const Built<Alignment> expected = BuildFromPis(rows, 1000.0, {{6000.0, 7000.0}});
  ASSERT_TRUE(expected.ok());
  const Alignment& a = built->alignment;
  ASSERT_EQ(a.elements.size(), expected->elements.size());
  for (const long double d : {0.0L, 1234.5L, 4999.0L, 5001.0L, 9876.5L, expected->length}) {
    EXPECT_NEAR((double)AtDistance(a, d).point.north, (double)AtDistance(*expected, d).point.north, 1e-9);
    EXPECT_NEAR((double)AtDistance(a, d).point.east, (double)AtDistance(*expected, d).point.east, 1e-9);
    EXPECT_EQ(AtDistance(a, d).station.station, AtDistance(*expected, d).station.station);
  }
  const Built<AlignmentFromFile> refused =
      Build(Document("", pis(spiral(2000, 900, 250)), "staStart=\"1000\" length=\"0\""));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.refusal,
            "alignment \"A\": AlignPI 3: its InSpiral must run from INF to the curve's radius 900.0000, not from "
            "2000.0000 to 900.0000");
}

// Station equations are placed by their internal station; a back station
// that disagrees with it is warned of; no geometry at all is refused.
TEST(LandXmlAlignmentTest, EquationsAndRefusals) {
  const std::string lines = TwoLines("0.5235987755982988", "0.5235987755982988");
  struct Case {
    const char* what;
    std::string equations;
    double stationAt150;
    int region;
    std::string warning;
  };
  const Case cases[] = {
      {"ahead only", "<StaEquation staInternal=\"1120\" staAhead=\"2000\"/>", 2030, 2, ""},
      {"back agreeing", "<StaEquation staInternal=\"1120\" staBack=\"1120\" staAhead=\"1100\"/>", 1130, 2, ""},
      {"two, out of order",
       "<StaEquation staInternal=\"1140\" staAhead=\"3000\"/><StaEquation staInternal=\"1120\" staAhead=\"2000\"/>",
       3010, 3, ""},
      {"back disagreeing", "<StaEquation staInternal=\"1120\" staBack=\"1125\" staAhead=\"2000\"/>", 2030, 2,
       "StaEquation at internal station 11+20.00: staBack 11+25.00 is not the 11+20.00 the stations before it reach "
       "there; its internal station is taken\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Built<AlignmentFromFile> built = Build(Document("", lines + c.equations, "staStart=\"1000\" length=\"200\""));
    ASSERT_TRUE(built.ok()) << built.refusal;
    EXPECT_EQ(Joined(built->warnings), c.warning);
    const StationRef at = StationAt(built->alignment.stationing, 150.0L);
    EXPECT_NEAR(at.station, c.stationAt150, 1e-9);
    EXPECT_EQ(at.region, c.region);
  }
  const Built<AlignmentFromFile> beyond = Build(Document(
      "", lines + "<StaEquation staInternal=\"1300\" staAhead=\"2000\"/>", "staStart=\"1000\" length=\"200\""));
  ASSERT_FALSE(beyond.ok());
  EXPECT_NE(beyond.refusal.find("alignment \"A\": station equation 1"), std::string::npos) << beyond.refusal;
  const Built<AlignmentFromFile> empty = Build(Document("", ""));
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.refusal, "alignment \"A\" has no geometry: neither a CoordGeom nor AlignPIs");
}

}  // namespace
