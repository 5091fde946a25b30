#include <gtest/gtest.h>

#include <optional>

#include "vertical/k_value.h"

namespace {

// K is feet of curve per percent of grade change, whichever way the grades
// turn; equal grades have none.
TEST(KValueTest, LengthPerPercentOfGradeChange) {
  struct Case {
    double grade1, grade2, length;
    std::optional<double> k;
  };
  const Case cases[] = {
      {0.02, -0.01, 300.0, 100.0},  // crest: 3 % change
      {-0.01, 0.02, 300.0, 100.0},  // sag, the same change
      {-0.025, -0.005, 500.0, 250.0},
      {0.015, 0.015, 400.0, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> k = KValue(c.grade1, c.grade2, c.length);
    ASSERT_EQ(k.has_value(), c.k.has_value()) << c.grade1 << " " << c.grade2;
    if (k) {
      EXPECT_NEAR(*k, *c.k, 1e-9) << c.grade1 << " " << c.grade2;
    }
  }
}

}  // namespace
