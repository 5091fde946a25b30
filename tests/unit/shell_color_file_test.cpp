/*
 * Checks reading and writing the color settings text of four integers. Each parse case gives the
 * text and the settings it must yield, or nullopt where the text must be refused; the write test
 * fixes the exact four lines produced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/color_settings.h"

namespace {

// An empty expected value means ParseColorSettings must refuse the text.
struct ParseCase {
  const char* text;
  std::optional<ColorSettings> expected;
};

// Compares the four colors field by field.
bool Same(const ColorSettings& a, const ColorSettings& b) {
  return a.firstLetterColor == b.firstLetterColor && a.pointerColor == b.pointerColor &&
         a.foregroundColor == b.foregroundColor && a.backgroundColor == b.backgroundColor;
}

TEST(ColorFileTest, ParsesFourIntegersSeparatedByAnyWhiteSpace) {
  // Empty or blank-only text gives 4 2 0 15, the same values ColorSettings{} writes below; a file
  // holding some numbers fills the rest with 0.
  const ParseCase cases[] = {
      {"4\r\n2\r\n0\r\n15\r\n", ColorSettings{4, 2, 0, 15}},
      {"1 3\t5\n\n 7", ColorSettings{1, 3, 5, 7}},
      {"14\r\n7\r\n14\r\n7 and a comment\r\nmore", ColorSettings{14, 7, 14, 7}},  // rest of the line skipped
      {"1\r\n3\r\n", ColorSettings{1, 3, 0, 0}},                                  // short file: 0
      {"", ColorSettings{4, 2, 0, 15}},  // no number at all (a save cut short): the defaults
      {" \r\n\r\n\t", ColorSettings{4, 2, 0, 15}},
      {"\r\n0\r\n", ColorSettings{0, 0, 0, 0}},
      {"20 9 31 255", ColorSettings{20, 9, 31, 255}},  // out of the pickers' ranges, kept as read
      {"+4 2 0 15", ColorSettings{4, 2, 0, 15}},
      {"4\r\nx\r\n0\r\n15\r\n", std::nullopt},
      {"4 2 0.5 15", std::nullopt},
      {"4 2 0 15abc", std::nullopt},
      {"4 -2 0 15", std::nullopt},
      {"4 2 256 15", std::nullopt},
      {"4 2 99999999999999999999 15", std::nullopt},
      {"4,2,0,15", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    std::optional<ColorSettings> parsed = ParseColorSettings(c.text);
    // A mismatch in whether a value came back stops the test before *c.expected could be read
    // while empty.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_TRUE(Same(*parsed, *c.expected)) << c.text;
    }
  }
}

TEST(ColorFileTest, WritesFourLinesEndedByCarriageReturnAndLineFeed) {
  // Each value is written on its own line ending in CR LF, including the last.
  EXPECT_EQ(ColorSettingsText(ColorSettings{}), "4\r\n2\r\n0\r\n15\r\n");
  EXPECT_EQ(ColorSettingsText(ColorSettings{14, 0, 7, 3}), "14\r\n0\r\n7\r\n3\r\n");
}

}  // namespace
