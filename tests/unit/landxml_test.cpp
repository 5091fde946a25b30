#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "landxml/landxml_reader.h"
#include "landxml/landxml_writer.h"

namespace {

const std::string Sample = std::string(CURVECALC_TEST_DATA) + "/landxml/two-roads-us-survey-feet.xml";

double Distance(const LandXmlPoint& a, const LandXmlPoint& b) {
  return std::hypot(a.northing - b.northing, a.easting - b.easting);
}

LandXmlPoint StartOf(const LandXmlElement& e) {
  return std::visit([](const auto& x) { return x.start; }, e);
}
LandXmlPoint EndOf(const LandXmlElement& e) {
  return std::visit([](const auto& x) { return x.end; }, e);
}

// The end of an arc from its start, turned about the centre by length over
// radius: counter-clockwise as a map is read, easting across and northing up.
LandXmlPoint ArcEnd(const LandXmlCurve& c) {
  const double turn = (c.rot == Rotation::CounterClockwise ? 1 : -1) * c.length / c.radius;
  const double e = c.start.easting - c.center.easting, n = c.start.northing - c.center.northing;
  return {c.center.northing + e * std::sin(turn) + n * std::cos(turn),
          c.center.easting + e * std::cos(turn) - n * std::sin(turn)};
}

TEST(LandXmlReadTest, SampleFromAnotherProgramReadsWhole) {
  const LandXmlRead read = ReadLandXmlFile(Sample);
  ASSERT_TRUE(read.document) << read.error;
  const LandXmlDocument& doc = *read.document;
  EXPECT_EQ(doc.unit, LinearUnit::UsSurveyFoot);
  ASSERT_EQ(doc.alignments.size(), 2u);
  const LandXmlAlignment& trout = doc.alignments[0];
  EXPECT_EQ(trout.name, "TROUT RUN ROAD");
  EXPECT_DOUBLE_EQ(trout.length, 923.89925751);
  ASSERT_EQ(trout.elements.size(), 6u);
  const auto& first = std::get<LandXmlCurve>(trout.elements[0]);
  EXPECT_EQ(first.rot, Rotation::CounterClockwise);
  EXPECT_DOUBLE_EQ(first.start.northing, 3932323.95722264);  // northing first
  EXPECT_DOUBLE_EQ(first.start.easting, 5374932.83247970);
  ASSERT_EQ(trout.profiles.size(), 1u);
  const auto& pvis = trout.profiles[0].pvis;
  ASSERT_EQ(pvis.size(), 7u);
  EXPECT_EQ(pvis[3].shape, VerticalCurveShape::UnsymmetricParabola);
  EXPECT_DOUBLE_EQ(pvis[3].lengthIn, 89.2774);
  EXPECT_DOUBLE_EQ(pvis[6].elevation, 951.78);
  // The file's unsymmetrical curve overlaps the parabola before it, read
  // with lengthIn and lengthOut the schema's way (from the PVI each way): the
  // geometry reads, the profile is refused when built, naming both PVIs and
  // the line of the second.
  const ProfileBuild profile = BuildLandXmlProfile(trout.profiles[0]);
  EXPECT_FALSE(profile.profile);
  EXPECT_EQ(profile.error.rfind("line 3525, column 2: ProfAlign \"TROUT RUN ROAD-PR2\"", 0), 0u) << profile.error;
  EXPECT_NE(profile.error.find("PVI 3 (+92.27) and PVI 4 (1+66.91) overlap"), std::string::npos) << profile.error;
  // The other road's profile is a surveyed surface only.
  EXPECT_EQ(doc.alignments[1].elements.size(), 10u);
  EXPECT_TRUE(doc.alignments[1].profiles.empty());
}

// Each element starts where the one before it ends, and each element's end
// follows from its start and its own length (and radius and centre): the
// coordinates are written to 8 decimals, the arcs' lengths to 4.
TEST(LandXmlReadTest, SampleElementsFollowOneAnother) {
  const LandXmlRead read = ReadLandXmlFile(Sample);
  ASSERT_TRUE(read.document) << read.error;
  for (const LandXmlAlignment& a : read.document->alignments) {
    SCOPED_TRACE(a.name);
    double total = 0;
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
      SCOPED_TRACE(i);
      if (i > 0) {
        EXPECT_LT(Distance(StartOf(a.elements[i]), EndOf(a.elements[i - 1])), 1e-6);
      }
      if (const auto* line = std::get_if<LandXmlLine>(&a.elements[i])) {
        EXPECT_NEAR(Distance(line->start, line->end), *line->length, 1e-6);
        total += *line->length;
      } else {
        const auto& curve = std::get<LandXmlCurve>(a.elements[i]);
        // The radius attribute agrees with the centre to about 1e-5 ft.
        EXPECT_NEAR(Distance(curve.start, curve.center), curve.radius, 1e-5);
        EXPECT_NEAR(Distance(curve.end, curve.center), curve.radius, 1e-5);
        EXPECT_LT(Distance(ArcEnd(curve), curve.end), 1e-3);
        total += curve.length;
      }
    }
    EXPECT_NEAR(total, a.length, 1e-3);
  }
}

TEST(LandXmlReadTest, PickAlignmentByNameOrListsTheNames) {
  const LandXmlDocument doc = *ReadLandXmlFile(Sample).document;
  const LandXmlPick none = PickAlignment(doc, "");
  EXPECT_EQ(none.alignment, nullptr);
  EXPECT_NE(none.error.find("\"TROUT RUN ROAD\", \"MIDDLE CALMAR ROAD\""), std::string::npos) << none.error;
  const LandXmlPick named = PickAlignment(doc, "MIDDLE CALMAR ROAD");
  ASSERT_NE(named.alignment, nullptr);
  EXPECT_EQ(named.alignment->name, "MIDDLE CALMAR ROAD");
  const LandXmlPick unknown = PickAlignment(doc, "ELM STREET");
  EXPECT_EQ(unknown.alignment, nullptr);
  EXPECT_NE(unknown.error.find("\"ELM STREET\""), std::string::npos);
  EXPECT_NE(unknown.error.find("\"TROUT RUN ROAD\""), std::string::npos);
  LandXmlDocument one;
  one.alignments.push_back(doc.alignments[1]);
  EXPECT_EQ(PickAlignment(one, "").alignment, &one.alignments[0]);
  EXPECT_NE(PickAlignment(LandXmlDocument{}, "").error.find("no Alignment"), std::string::npos);
}

// An alignment with one of everything the writer knows.
LandXmlWriteInput Everything() {
  LandXmlWriteInput in;
  in.unit = LinearUnit::Meter;
  in.date = "2026-12-14";
  in.time = "10:00:00";
  LandXmlAlignment& a = in.alignment;
  a.name = "Main & \"Second\" <Street>";
  a.desc = "for the round trip";
  a.staStart = 1000.125;
  a.length = 512.3456789;
  a.elements.emplace_back(LandXmlLine{{5000.1, 2000.2}, {5100.123456789, 2050.987654321}, 111.7905, 0.4636});
  LandXmlSpiral in1;
  in1.rot = Rotation::Clockwise;
  in1.radiusStart = INFINITY;
  in1.radiusEnd = 300;
  in1.length = 60.5;
  in1.start = {5100.123456789, 2050.987654321};
  in1.pi = {5120.5, 2061.25};
  in1.end = {5150.75, 2075.125};
  a.elements.emplace_back(in1);
  LandXmlCurve curve;
  curve.rot = Rotation::Clockwise;
  curve.radius = 300;
  curve.length = 123.456;
  curve.start = {5150.75, 2075.125};
  curve.center = {4900.5, 2240.25};
  curve.end = {5200.1, 2190.3};
  curve.pi = LandXmlPoint{5190.5, 2130.75};
  curve.dirStart = 0.5;
  curve.delta = -0.41152;
  a.elements.emplace_back(curve);
  a.equations.push_back({1500.0, 1600.0, 1400.25});
  a.equations.push_back({std::nullopt, 2000.0, 1800.5});
  LandXmlProfile profile;
  profile.name = "design";
  profile.pvis = {{1000.125, 30.5}, {1100, 32, VerticalCurveShape::Parabola, 60}, {1200, 31},
                  {1300, 33.25, VerticalCurveShape::UnsymmetricParabola, 0, 20, 35.5}, {1400, 32.5},
                  {1450, 34.75, VerticalCurveShape::Circular, 0, 0, 0, 1500}, {1512.4706789, 33}};
  profile.pvis[2].shape = VerticalCurveShape::None;
  a.profiles.push_back(profile);
  return in;
}

void ExpectPoint(const LandXmlPoint& a, const LandXmlPoint& b) {
  EXPECT_NEAR(a.northing, b.northing, 1e-6);
  EXPECT_NEAR(a.easting, b.easting, 1e-6);
}

TEST(LandXmlWriteTest, WrittenThenReadGivesTheSameNumbers) {
  const LandXmlWriteInput in = Everything();
  const std::string text = WriteLandXml(in);
  const LandXmlRead read = ReadLandXml(text);
  ASSERT_TRUE(read.document) << read.error << "\n" << text;
  EXPECT_EQ(read.document->unit, LinearUnit::Meter);
  ASSERT_EQ(read.document->alignments.size(), 1u);
  const LandXmlAlignment &a = in.alignment, &b = read.document->alignments[0];
  EXPECT_EQ(b.name, a.name);
  EXPECT_EQ(b.desc, a.desc);
  EXPECT_NEAR(b.staStart, a.staStart, 1e-6);
  EXPECT_NEAR(b.length, a.length, 1e-6);
  ASSERT_EQ(b.elements.size(), 3u);
  const auto &l1 = std::get<LandXmlLine>(a.elements[0]), &l2 = std::get<LandXmlLine>(b.elements[0]);
  ExpectPoint(l1.start, l2.start);
  ExpectPoint(l1.end, l2.end);
  EXPECT_NEAR(*l2.length, *l1.length, 1e-6);
  EXPECT_NEAR(*l2.dir, *l1.dir, 1e-6);
  const auto &s1 = std::get<LandXmlSpiral>(a.elements[1]), &s2 = std::get<LandXmlSpiral>(b.elements[1]);
  EXPECT_TRUE(std::isinf(s2.radiusStart));
  EXPECT_NEAR(s2.radiusEnd, s1.radiusEnd, 1e-6);
  EXPECT_NEAR(s2.length, s1.length, 1e-6);
  EXPECT_EQ(s2.rot, s1.rot);
  ExpectPoint(s1.start, s2.start);
  ExpectPoint(s1.pi, s2.pi);
  ExpectPoint(s1.end, s2.end);
  const auto &c1 = std::get<LandXmlCurve>(a.elements[2]), &c2 = std::get<LandXmlCurve>(b.elements[2]);
  EXPECT_EQ(c2.rot, c1.rot);
  EXPECT_NEAR(c2.radius, c1.radius, 1e-6);
  EXPECT_NEAR(c2.length, c1.length, 1e-6);
  ExpectPoint(c1.start, c2.start);
  ExpectPoint(c1.center, c2.center);
  ExpectPoint(c1.end, c2.end);
  ASSERT_TRUE(c2.pi);
  ExpectPoint(*c1.pi, *c2.pi);
  EXPECT_NEAR(*c2.delta, *c1.delta, 1e-6);
  EXPECT_FALSE(c2.dirEnd);
  ASSERT_EQ(b.equations.size(), 2u);
  EXPECT_NEAR(*b.equations[0].staBack, 1500, 1e-6);
  EXPECT_FALSE(b.equations[1].staBack);
  EXPECT_NEAR(b.equations[1].staAhead, 2000, 1e-6);
  EXPECT_NEAR(b.equations[1].staInternal, 1800.5, 1e-6);
  ASSERT_EQ(b.profiles.size(), 1u);
  EXPECT_EQ(b.profiles[0].name, "design");
  ASSERT_EQ(b.profiles[0].pvis.size(), a.profiles[0].pvis.size());
  for (std::size_t i = 0; i < b.profiles[0].pvis.size(); ++i) {
    const ProfilePvi &p = a.profiles[0].pvis[i], &q = b.profiles[0].pvis[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(q.shape, p.shape);
    EXPECT_NEAR(q.station, p.station, 1e-6);
    EXPECT_NEAR(q.elevation, p.elevation, 1e-6);
    if (p.shape == VerticalCurveShape::Parabola) {
      EXPECT_NEAR(q.length, p.length, 1e-6);
    }
    EXPECT_NEAR(q.lengthIn, p.lengthIn, 1e-6);
    EXPECT_NEAR(q.lengthOut, p.lengthOut, 1e-6);
    EXPECT_NEAR(q.radius, p.radius, 1e-6);
  }
  // A circular curve read back states the length its radius gives.
  const Profile solved = *BuildProfile(a.profiles[0].pvis).profile;
  EXPECT_NEAR(b.profiles[0].pvis[5].length, solved.Curves()[2].pvtStation - solved.Curves()[2].pvcStation, 1e-9);
  // A control character in a name, which XML 1.0 cannot hold, is written as a blank.
  LandXmlWriteInput control = Everything();
  control.alignment.name = "Main\x01Street";
  const LandXmlRead controlRead = ReadLandXml(WriteLandXml(control));
  ASSERT_TRUE(controlRead.document) << controlRead.error;
  EXPECT_EQ(controlRead.document->alignments[0].name, "Main Street");
  // And the sample, written again alignment by alignment, reads back alike.
  const LandXmlDocument sample = *ReadLandXmlFile(Sample).document;
  LandXmlWriteInput again{sample.unit, sample.alignments[0], "", ""};
  const LandXmlRead back = ReadLandXml(WriteLandXml(again));
  ASSERT_TRUE(back.document) << back.error;
  EXPECT_EQ(back.document->unit, LinearUnit::UsSurveyFoot);
  const LandXmlAlignment& t = back.document->alignments[0];
  for (std::size_t i = 0; i < t.elements.size(); ++i) {
    ExpectPoint(StartOf(t.elements[i]), StartOf(sample.alignments[0].elements[i]));
    ExpectPoint(EndOf(t.elements[i]), EndOf(sample.alignments[0].elements[i]));
  }
}

std::string Document(const std::string& alignmentBody, const std::string& units = "<Imperial areaUnit=\"squareFoot\" linearUnit=\"foot\" volumeUnit=\"cubicFeet\" temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\"/>") {
  return "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\" date=\"2026-01-01\" time=\"00:00:00\">\n<Units>" + units +
         "</Units>\n<Alignments>\n<Alignment name=\"A\" staStart=\"0\" length=\"100\">\n" + alignmentBody +
         "</Alignment>\n</Alignments>\n</LandXML>\n";
}

TEST(LandXmlReadTest, RefusalsNameLineColumnAndWhat) {
  const std::string line = "<Line><Start>0 0</Start><End>0 100</End></Line>\n";
  struct Case {
    std::string text;
    const char* where;
    const char* what;
  };
  const Case cases[] = {
      {"<LandXML version=\"1.2\">\n  <Units>\n</LandXML>", "line 3, column 3", "not well-formed"},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE LandXML [<!ENTITY big \"x\">]>\n<LandXML/>", "line 2, column",
       "document type"},
      {"<Other/>", "line 1, column 2", "not LandXML"},
      {"", "line 1, column 1", ""},
      {Document("<CoordGeom>\n" + line + "<Spiral spiType=\"cubic\" rot=\"cw\" length=\"10\" radiusStart=\"INF\" "
                "radiusEnd=\"100\"><Start>0 100</Start><PI>0 105</PI><End>1 110</End></Spiral>\n</CoordGeom>\n"),
       "line 8, column 2", "spiType=\"cubic\""},
      {Document("<CoordGeom>\n<IrregularLine/>\n</CoordGeom>\n"), "line 7, column 2", "IrregularLine"},
      {Document("<CoordGeom>\n" + line + "<Chain>1 2</Chain>\n</CoordGeom>\n"), "line 8, column 2", "Chain"},
      {Document("", "<Imperial linearUnit=\"mile\"/>"), "line 3, column", "\"mile\""},
      {Document("<CoordGeom>\n<Line><End>0 100</End></Line>\n</CoordGeom>\n"), "line 7, column 2", "no Start"},
      {Document("<CoordGeom>\n<Line><Start>0 0</Start><End>0 1e</End></Line>\n</CoordGeom>\n"), "line 7, column 26",
       "northing and an easting"},
      {Document("<CoordGeom>\n<Curve rot=\"left\"><Start>0 0</Start><Center>0 1</Center><End>1 1</End></Curve>\n"
                "</CoordGeom>\n"),
       "line 7, column 2", "cw or ccw"},
      {Document("<CoordGeom>\n<Curve rot=\"cw\" length=\"NaN\"><Start>0 0</Start><Center>0 1</Center><End>1 1</End>"
                "</Curve>\n</CoordGeom>\n"),
       "line 7, column 2", "length=\"NaN\""},
      {Document("<Profile><ProfAlign name=\"P\">\n<PVI>0 100</PVI>\n<ParaCurve>500 110</ParaCurve>\n"
                "<PVI>1200 105</PVI>\n</ProfAlign></Profile>\n"),
       "line 8, column 2", "ParaCurve has no length"},
      {Document("<Profile><ProfAlign name=\"P\">\n<PVI>0 100 5</PVI>\n</ProfAlign></Profile>\n"),
       "line 7, column 2", "a station and an elevation"},
      {Document("<StaEquation staBack=\"10\"/>\n"), "line 6, column 2", "staAhead"},
      {"<LandXML><Alignments/></LandXML>", "line 1, column 2", "no Units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LandXmlRead read = ReadLandXml(c.text);
    ASSERT_FALSE(read.document);
    EXPECT_EQ(read.error.rfind(c.where, 0), 0u) << read.error;
    EXPECT_NE(read.error.find(c.what), std::string::npos) << read.error;
  }
  // An entity of the document's own is never expanded, whatever is declared.
  const LandXmlRead entity = ReadLandXml(Document("<CoordGeom>\n<Line><Start>&big; 0</Start><End>0 1</End></Line>\n</CoordGeom>\n"));
  EXPECT_FALSE(entity.document);
}

TEST(LandXmlReadTest, FilesPastTheSizeLimitOrMissingAreRefusedByName) {
  char name[] = "/tmp/curvecalc_landxml_XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  // 100 MB without writing them: a sparse file.
  ASSERT_EQ(ftruncate(fd, 100L * 1024 * 1024), 0);
  close(fd);
  const LandXmlRead large = ReadLandXmlFile(name);
  std::remove(name);
  EXPECT_FALSE(large.document);
  EXPECT_NE(large.error.find(name), std::string::npos) << large.error;
  EXPECT_NE(large.error.find("64 MB"), std::string::npos) << large.error;

  const LandXmlRead missing = ReadLandXmlFile("/nonexistent/roads.xml");
  EXPECT_FALSE(missing.document);
  EXPECT_NE(missing.error.find("/nonexistent/roads.xml"), std::string::npos);
  EXPECT_NE(ReadLandXmlFile("/tmp").error.find("directory"), std::string::npos);
}

}  // namespace
