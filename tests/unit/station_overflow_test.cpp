#include <gtest/gtest.h>

#include "stations/station_overflow.h"
#include "vertical/vertical_solver.h"

namespace {

// Every caller passes the stretch first and the increment last: a stretch
// read as an increment (or the ends swapped) turns these answers round.
struct OverflowCase {
  double first, last, increment;
  long double limit;
  bool overflows;
};

TEST(StationsOverflow, CountsIncrementsFromFirstToLast) {
  const OverflowCase cases[] = {
      {1000.0, 2000.5, 1.0, StationIncrementLimit, true},
      {1000.0, 2000.0, 1.0, StationIncrementLimit, false},  // exactly the limit
      {2000.5, 1000.0, 1.0, StationIncrementLimit, false},  // ends swapped
      {0.0, 1.0e9, 0.0, StationIncrementLimit, false},      // no increment: the two ends
      {500.0, 1401.0, 1.0, VerticalIncrementLimit, true},
      {500.0, 1400.0, 1.0, VerticalIncrementLimit, false},
  };
  for (const OverflowCase& c : cases)
    EXPECT_EQ(StationsOverflow(c.first, c.last, c.increment, c.limit), c.overflows)
        << c.first << " to " << c.last << " by " << c.increment;
}

}  // namespace
