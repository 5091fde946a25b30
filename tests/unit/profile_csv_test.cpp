#include <gtest/gtest.h>

#include <string>

#include "profile/profile_csv.h"

namespace {

TEST(ProfileCsvTest, ReadsColumnsInAnyOrderAndCaseWithStationNotation) {
  // Whole stations bare, feet with a point, a quoted field, CR LF, a blank
  // line and a spreadsheet's text mark.
  const char* text =
      "\xEF\xBB\xBF"
      "Elevation, LENGTH_OUT ,Station,length_in\r\n"
      "100.5,,0,\r\n"
      "\r\n"
      "110,150,5+00,100\r\n"
      "\"95.25\",,'12+34.56,\r\n"
      "90,,1500.5,\r\n";
  const ProfileBuild build = ReadProfileCsv(text);
  ASSERT_TRUE(build.profile) << build.error;
  const auto& pvis = build.profile->pvis;
  ASSERT_EQ(pvis.size(), 4u);
  EXPECT_EQ(pvis[0].station, 0);
  EXPECT_EQ(pvis[0].elevation, 100.5);
  EXPECT_EQ(pvis[1].station, 500);
  EXPECT_EQ(pvis[1].shape, VerticalCurveShape::UnsymmetricParabola);
  EXPECT_EQ(pvis[1].lengthIn, 100);
  EXPECT_EQ(pvis[1].lengthOut, 150);
  EXPECT_EQ(pvis[2].station, 1234.56);
  EXPECT_EQ(pvis[2].elevation, 95.25);
  EXPECT_EQ(pvis[3].station, 1500.5);

  const ProfileBuild symmetric = ReadProfileCsv("station,elevation,length,radius\n10,100,,\n15,104,200,\n20,101,,3000\n30,99,,");
  ASSERT_TRUE(symmetric.profile) << symmetric.error;
  EXPECT_EQ(symmetric.profile->pvis[0].station, 1000);  // a bare 10 is 10+00
  EXPECT_EQ(symmetric.profile->pvis[1].shape, VerticalCurveShape::Parabola);
  EXPECT_EQ(symmetric.profile->pvis[2].shape, VerticalCurveShape::Circular);
  EXPECT_EQ(symmetric.profile->Curves().size(), 2u);

  // In metres the same notation counts kilometres.
  const ProfileBuild metric = ReadProfileCsv("station,elevation,length\n0+000,50,\n1+234.567,52,80\n2,51,\n", Units::Metres);
  ASSERT_TRUE(metric.profile) << metric.error;
  EXPECT_EQ(metric.profile->pvis[1].station, 1234.567);
  EXPECT_EQ(metric.profile->pvis[2].station, 2000);
}

TEST(ProfileCsvTest, RefusalsNameLineAndColumn) {
  struct Case {
    const char* text;
    const char* where;
    const char* what;
  };
  const Case cases[] = {
      {"", "line 1, column 1", "no header"},
      {"station,elevation,grade\n", "line 1, column 19", "unknown column \"grade\""},
      {"station,station,elevation\n", "line 1, column 9", "named twice"},
      {"station,length\n", "line 1, column 1", "no elevation"},
      {"station,elevation,length_in\n", "line 1, column 1", "length_in and length_out"},
      {"station,elevation\n0,100\n12+345,101\n", "line 3, column 1", "\"12+345\" is not a station"},
      {"station,elevation\n0,100\n5+00, 1O1\n", "line 3, column 7", "elevation \"1O1\""},
      {"station,elevation,length\n0,100,\n5+00,101,abc\n9+00,100,\n", "line 3, column 10", "length \"abc\""},
      {"station,elevation\n0,100\n5+00,101,7\n", "line 3, column 10", "3 fields where the header has 2"},
      {"station,elevation\n0,100\n5+00\n", "line 3, column 5", "1 fields where the header has 2"},
      {"station,elevation\n0,\"100\n", "line 2, column 3", "not closed"},
      {"station,elevation\n0,1\"00\n", "line 2, column 4", "quote inside"},
      {"station,elevation,length,radius\n0,100,,\n5,101,100,900\n9,100,,\n", "line 3, column 1", "one of them"},
      {"station,elevation,length_in,length_out\n0,100,,\n5,101,100,\n9,100,,\n", "line 3, column 11", "both"},
      {"station,elevation\n0,100\n99999999999,101\n", "line 3, column 1", "below 10000000000"},
      // The profile's own refusals come with the line of the PVI they name.
      {"station,elevation,length\n0,100,\n5,110,400\n8,100,300\n12,105,\n", "line 4, column 1", "overlap"},
      {"station,elevation\n0,100\n6,110\n5,100\n", "line 4, column 1", "order"},
      {"station,elevation\n0,100\n", "line 2, column 1", "at least two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ProfileBuild build = ReadProfileCsv(c.text);
    ASSERT_FALSE(build.profile);
    EXPECT_EQ(build.error.rfind(std::string(c.where) + ": ", 0), 0u) << build.error;
    EXPECT_NE(build.error.find(c.what), std::string::npos) << build.error;
  }
}

}  // namespace
