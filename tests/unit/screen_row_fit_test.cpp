#include <gtest/gtest.h>

#include <string>

#include "lines/screen_row_fit.h"
#include "numbers/real_format.h"

namespace {

TEST(ScreenRowFitTest, BlanksGoInTheirOrder) {
  const struct {
    std::string row;
    std::size_t width;
    std::string fitted;
  } cases[] = {
      {"  ab   cd  ", 11, "  ab   cd  "},  // within width: as it is
      {"  ab   cd  ", 10, "  ab   cd"},    // trailing blanks first
      {"  ab   cd  ", 7, "ab   cd"},       // then the indent
      {"  ab   cd  e", 8, "ab cd  e"},     // then the widest gap, leftmost first
      {"  ab   cd  e", 7, "ab cd e"},
      {"ab cd e", 6, "ab cd e"},          // one blank stays between fields
  };
  for (const auto& c : cases) EXPECT_EQ(SqueezeBlanks(c.row, c.width), c.fitted) << c.row << " " << c.width;
}

// When the fields alone do not fit, the numbers are rounded again from their
// values with fewer decimals, never cut: 0.13758 gives 0.138, not 0.137.
TEST(ScreenRowFitTest, FewerDecimalsOnlyWhenBlanksAreNotEnough) {
  auto row = [](int fewer) { return "1234+56.78  " + FormatReal(0.13758, 8, 4 - fewer); };
  EXPECT_EQ(FitScreenRow(row, 4, 18), "1234+56.78  0.1376");
  EXPECT_EQ(FitScreenRow(row, 4, 17), "1234+56.78 0.1376");
  EXPECT_EQ(FitScreenRow(row, 4, 16), "1234+56.78 0.138");
  EXPECT_EQ(FitScreenRow(row, 4, 13), "1234+56.78  0");
  // No room even then: the whole row rather than a cut one.
  EXPECT_EQ(FitScreenRow(row, 4, 10), "1234+56.78 0");
}

}  // namespace
