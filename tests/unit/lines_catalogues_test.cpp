#include <gtest/gtest.h>

#include <string>

#include "lines/band_text.h"
#include "lines/entry_refusals.h"
#include "lines/error_boxes.h"
#include "lines/help_catalogue.h"
#include "lines/message_catalogue.h"
#include "lines/prompt_catalogue.h"
#include "stations/intermediate_stations.h"
#include "stations/station_table_layouts.h"

namespace {

TEST(SentenceOf, LinesJoinedAndBlanksRunTogether) {
  const struct {
    const char* text;
    const char* sentence;
  } cases[] = {
      {"P.C. Station is negative:  This is not allowed", "P.C. Station is negative: This is not allowed"},
      {"Long Chord cannot be greater than or equal to\nthe length of arc",
       "Long Chord cannot be greater than or equal to the length of arc"},
      {"  Offset #1 =  10.0000  \n", "Offset #1 = 10.0000"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SentenceOf(c.text), c.sentence) << c.text;
}

TEST(MessageCatalogue, TheBandPadsWhatTheCommandLineSaysAsOneSentence) {
  const MessageBand band = MessageInBand(MessageName::ChordNotUnderArc, {});
  ASSERT_TRUE(band.defined);
  EXPECT_EQ(band.column, 10);
  EXPECT_EQ(band.row23, "  Long Chord cannot be greater than or equal to   ");
  EXPECT_EQ(band.row24, "            the length of arc                     ");
  EXPECT_TRUE(band.twoRows);
  EXPECT_TRUE(band.waits);
  EXPECT_EQ(MessageSentence(MessageName::ChordNotUnderArc),
            "Long Chord cannot be greater than or equal to the length of arc");
}

TEST(MessageCatalogue, ResultsShowTheirValues) {
  MessageValues values;
  values.pcStation = 1234.5;
  values.ptStation = 2000;
  values.area = 12.5;
  const MessageBand stations = MessageInBand(MessageName::PcAndPt, values);
  EXPECT_EQ(stations.row23, " PC = 12+34.50   PT = 20+00.00");
  EXPECT_FALSE(stations.twoRows);
  EXPECT_FALSE(stations.waits);
  const MessageBand area = MessageInBand(MessageName::AreaResult, values);
  EXPECT_EQ(area.row23, "     The Area is:    12.5000 square units ");
  EXPECT_EQ(area.row24, std::string(65, ' '));
  EXPECT_EQ(MessageSentence(MessageName::AreaResult, values), "The Area is: 12.5000 square units");
}

TEST(MessageCatalogue, EveryMessageStaysInsideTheBand) {
  // The band's frame runs from column 3 to 76 of rows 22 to 25.
  MessageValues values;
  values.lengthOfArc = values.radius = values.tangent = 99999.9999;
  for (int code = 0; code < 256; ++code) {
    const MessageBand band = MessageInBand((MessageCode)code, values);
    if (!band.defined) {
      EXPECT_EQ(MessageSentence((MessageCode)code), "") << code;
      continue;
    }
    EXPECT_GT(band.column, 3) << code;
    EXPECT_LT(band.column + (int)band.row23.size() - 1, 76) << code;
    EXPECT_LT(band.column + (int)band.row24.size() - 1, 76) << code;
    EXPECT_FALSE(MessageSentence((MessageCode)code, values).empty()) << code;
  }
}

TEST(HelpCatalogue, RowsAndSentences) {
  const HelpBand offsets = HelpInBand('f', {10, 25});
  ASSERT_TRUE(offsets.defined);
  EXPECT_EQ(offsets.row23, "    Offset #1 = 10.0000     Offset #2 = 25.0000       ");
  EXPECT_EQ(offsets.row24, std::string(65, ' '));
  EXPECT_FALSE(offsets.waits);
  const HelpBand ending = HelpInBand('j', {});
  EXPECT_EQ(ending.row23, " Ending Station Cannot be less than or equal to Beginning Station ");
  EXPECT_TRUE(ending.waits);
  EXPECT_EQ(HelpSentence('j'), "Ending Station Cannot be less than or equal to Beginning Station");
  EXPECT_FALSE(HelpInBand('e', {}).defined);
  EXPECT_EQ(HelpSentence('e'), "");
}

TEST(ErrorBoxes, FramedRowsAndTheirSentence) {
  EXPECT_EQ(BoxRow(AngleTooLargeBox, 0), "│           The Delta Angle cannot be greater than or equal to           │");
  EXPECT_EQ(BoxRow(AngleTooLargeBox, 1), "│                             180 degrees!                               │");
  EXPECT_EQ(BoxRow(PrinterErrorBox, 1), "│                         Printer Error!                                 │");
  EXPECT_EQ(AngleRefusal('a', {200, 70, 0}, 201.2), "The Delta Angle cannot be greater than or equal to 180 degrees!");
  EXPECT_EQ(AngleRefusal('b', {200, 70, 0}, 201.2), "Angle minutes & seconds cannot be greater than or equal to 60!");
  EXPECT_EQ(AngleRefusal('c', {0, 0, 0}, 0), "Delta Angle cannot be zero!");
  EXPECT_EQ(AngleRefusal('f', {10, 0, 0}, 10), "");
  EXPECT_EQ(ZeroRefusal('w'), "Length cannot be zero!");
  EXPECT_EQ(ZeroRefusal('j'), "Value cannot be zero!");
}

TEST(NamedCodes, ReachTheEntriesTheyAreNamedFor) {
  const struct {
    PromptCode code;
    const char* prompt;
  } prompts[] = {
      {PromptName::Station, "Enter Station: "},
      {PromptName::VerticalLength, "Length of Curve (ft): "},
      {PromptName::SpiralRadius2, "Enter Radius 2 in feet: "},
  };
  for (const auto& c : prompts) EXPECT_STREQ(FindValuePrompt(c.code)->prompt, c.prompt) << c.code;
  EXPECT_STREQ(FindAnglePrompt(AngleName::DegreeOfCurve)->prompt, "Enter Degree of Curve: ");
  EXPECT_EQ(HelpSentence(HelpName::LeavingSpiralStations), "Stations from CS to ST");
  EXPECT_EQ(OutsideStretchMessage(StretchName::PvcToPvt), "Station is not between PVC & PVT");
  const TableModeInfo elevations = ModeInfo(TableModeName::ElevationsOnPrinter);
  EXPECT_TRUE(elevations.printer);
  EXPECT_EQ(elevations.screenMode, TableModeName::ElevationsOnScreen);
  EXPECT_EQ(elevations.family, RowFamily::Elevation);
}

}  // namespace
