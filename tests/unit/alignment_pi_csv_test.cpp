#include <gtest/gtest.h>

#include <string>

#include "alignment/alignment.h"
#include "alignment/pi_csv.h"
#include "numbers/angles.h"

namespace {

// Columns in any order and case, CR LF ends, a quoted name holding a comma,
// blank lines, empty cells for no curve, and the degree of curve as an
// angle in the forms the command line takes.
TEST(AlignmentPiCsv, ReadsColumnsInAnyOrderAndCase) {
  // Headers in mixed case, one padded with spaces, spiral_OUT before Spiral_In, and an empty line
  // between rows.
  const std::string text =
      "East,NAME,North, Degree ,spiral_OUT,Spiral_In\r\n"
      "2000,POB,5000,,,\r\n"
      "\r\n"
      "3000,\"PI 1, Main St\",5000,5d30m,150,200\r\n"
      "4000,PI2,6000,4:00:00,,\r\n"
      "4000,POE,8000,,,\r\n";
  const Built<std::vector<PiRow>> read = ReadPiCsv(text);
  ASSERT_TRUE(read.ok()) << read.refusal;
  // The empty line gives no row, so five data lines read as four PIs.
  ASSERT_EQ(read->size(), 4u);
  const PiRow& pi1 = (*read)[1];
  EXPECT_EQ(pi1.name, "PI 1, Main St");
  EXPECT_EQ((double)pi1.north, 5000.0);
  EXPECT_EQ((double)pi1.east, 3000.0);
  // The degree "5d30m" reads as 5.5 degrees, and the radius is ArcDefinitionConstant divided by
  // it.
  EXPECT_NEAR((double)pi1.radius, (double)(ArcDefinitionConstant / 5.5L), 1e-9);
  // The values land by header name: spiral_in comes from the sixth column, although it is named
  // after spiral_out.
  EXPECT_EQ((double)pi1.spiralIn, 200.0);
  EXPECT_EQ((double)pi1.spiralOut, 150.0);
  // "4:00:00" is 4 degrees, so the radius is ArcDefinitionConstant / 4.
  EXPECT_NEAR((double)(*read)[2].radius, 1432.394487827058, 1e-9);
  // An empty spiral cell reads as zero, and so does an empty degree cell on the end rows.
  EXPECT_EQ((double)(*read)[2].spiralIn, 0.0);
  EXPECT_EQ((double)(*read)[0].radius, 0.0);
  EXPECT_TRUE(BuildFromPis(*read).ok());
}

// Each case gives text, the part of the refusal it must produce, and optionally the units to read
// in.
TEST(AlignmentPiCsv, FaultsNameTheLineAndColumn) {
  const std::string header = "name,north,east,radius,spiral_in,spiral_out\n";
  struct Case {
    const char* what;
    std::string text;
    std::string said;
    // Feet unless a case says otherwise; only the last case sets metres, where a degree column is
    // refused.
    Units units = Units::Feet;
  } cases[] = {
      {"empty", "", "line 1: no header"},
      {"no east column", "name,north,radius\nA,1,0\nB,2,0\n", "line 1: the header has no column east"},
      {"unknown column", "name,north,east,elevation\n", "line 1, column 4: 'elevation' is not a column"},
      {"column twice", "name,north,east,North\n", "line 1, column 4: the column north is named twice"},
      {"radius and degree", "name,north,east,radius,degree\n", "radius or by degree, not both"},
      {"text for a number", header + "A,0,0,0,0,0\nB,1x,5,0,0,0\n", "line 3, column 2 (north): '1x' is not a number"},
      {"missing number", header + "A,0,0,0,0,0\nB,10,,0,0,0\n", "line 3, column 3 (east): a number is missing"},
      {"nan", header + "A,nan,0,0,0,0\nB,1,1,0,0,0\n", "line 2, column 2 (north): 'nan' is not a number"},
      {"too large", header + "A,1e10,0,0,0,0\nB,1,1,0,0,0\n", "line 2, column 2 (north): '1e10' is too large"},
      {"negative radius", header + "A,0,0,0,0,0\nB,0,100,-5,0,0\nC,100,100,0,0,0\n",
       "line 3, column 4 (radius): '-5' cannot be negative"},
      {"bad degree", "name,north,east,degree\nA,0,0,\nB,0,100,5x\n", "line 3, column 4 (degree): '5x' is not an angle"},
      {"too few fields", header + "A,0,0\n", "line 2: 3 fields where the header has 6"},
      {"same point", header + "A,0,0,0,0,0\nB,0,0,0,0,0\n", "line 3: PI B is at the same point as PI A (line 2)"},
      {"one point", header + "A,0,0,0,0,0\n", "line 2: 1 point; an alignment needs at least two"},
      {"header only", header, "0 points"},
      {"open quote", header + "\"A,0,0,0,0,0\n", "line 2: a quote is not closed"},
      {"stray quote", header + "A\"x,0,0,0,0,0\n", "line 2, column 1: a quote inside an unquoted field"},
      {"degree in metres", "name,north,east,degree\nA,0,0,\nB,0,100,5\n",
       "line 1, column 4: no degree of curve in metres; give the curves by radius", Units::Metres},
  };
  // Each case must fail, and only a substring of the refusal is checked, so the message may say
  // more than the case gives.
  for (const Case& c : cases) {
    const Built<std::vector<PiRow>> read = ReadPiCsv(c.text, c.units);
    ASSERT_FALSE(read.ok()) << c.what;
    EXPECT_NE(read.refusal.find(c.said), std::string::npos) << c.what << ": " << read.refusal;
  }
}

}  // namespace
