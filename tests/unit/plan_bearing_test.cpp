#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/cli_values.h"
#include "plan/bearing.h"

namespace {

TEST(BearingText, QuadrantsAndTheirEdges) {
  const struct {
    long double azimuth;
    const char* text;
  } cases[] = {
      {0.0L, "N 0d00m00.00s E"},          {45.5L, "N 45d30m00.00s E"},     {90.0L, "N 90d00m00.00s E"},
      {135.25L, "S 44d45m00.00s E"},      {180.0L, "S 0d00m00.00s E"},     {200.0L, "S 20d00m00.00s W"},
      {270.0L, "S 90d00m00.00s W"},       {300.0L, "N 60d00m00.00s W"},    {360.0L, "N 0d00m00.00s E"},
      {-30.0L, "N 30d00m00.00s W"},
      // Seconds that round up carry into the minutes and degrees.
      {10.0L + 59.0L / 60.0L + 59.999L / 3600.0L, "N 11d00m00.00s E"},
      {359.9999999L, "N 0d00m00.00s E"},
  };
  for (const auto& c : cases) EXPECT_EQ(BearingText(c.azimuth), c.text) << (double)c.azimuth;
}

TEST(BearingText, ReadsBackAsTheAzimuthToTheHundredthOfASecond) {
  for (double azimuth = 0.123456; azimuth < 360.0; azimuth += 7.3191) {
    const double read = ParseBearing("--bearing", BearingText(azimuth));
    EXPECT_NEAR(read, azimuth, 0.005 / 3600.0 + 1e-12) << BearingText(azimuth);
  }
}

}  // namespace
