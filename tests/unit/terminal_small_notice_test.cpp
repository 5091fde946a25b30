#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/small_notice.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SmallNoticeTest, TheWordsWrapToTheWidthAndStopAtTheLastRow) {
  const struct {
    int columns;
    int rows;
    Lines lines;
  } cases[] = {
      {79, 25, {"curvecalc needs a terminal of at least 80 x 25"}},
      {46, 2, {"curvecalc needs a terminal of at least 80 x 25"}},  // just fits
      {45, 5, {"curvecalc needs a terminal of at least 80 x", "25"}},
      {20, 5, {"curvecalc needs a", "terminal of at least", "80 x 25"}},
      {8, 24, {"curvecal", "c needs", "a", "terminal", "of at", "least 80", "x 25"}},
      {20, 2, {"curvecalc needs a", "terminal of at least"}},
      {1, 1, {"c"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SmallNoticeLines(c.columns, c.rows), c.lines) << c.columns << " x " << c.rows;
  }
}

}  // namespace
