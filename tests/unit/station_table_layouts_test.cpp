#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "stations/station_rows.h"
#include "stations/station_table_layouts.h"

namespace {

const std::string both = "     Station  Deg  Min  Sec    -OS2     -OS1      CL      +OS1     +OS2";
const std::string first = "     Station  Deg  Min  Sec    -OS1      CL      +OS1";
const std::string none = "     Station  Deg  Min  Sec     CL";
const std::string combined = "     Station  Deg  Min  Sec    -OS1   [-OS1 T]   CL    [CL T]  +OS1   [+OS1 T]";
const std::string tangent = "     Station    Offset along Tangent (x)     Offset to Curve (y)";
const std::string transition = "     Station        Offset      Distance         Total";
const std::string elevation = "     Station    Centerline";

std::string Pad(const std::string& text, std::size_t length) { return text + std::string(length - text.size(), ' '); }

constexpr std::array<double, 4> noConstants = {0, 0, 0, 0};

TEST(StationTableLayouts, HeadingsOfEveryModeWithTheirStoredLengths) {
  const std::string offsets10 = "    Offset #1 = 10.0000     Offset #2 = 25.0000       ";
  const std::string offsets10Only = "    Offset #1 = 10.0000     Offset #2 = 0.0000       ";
  const struct {
    char mode;
    double offset1, offset2;
    std::vector<std::string> lines;
  } cases[] = {
      {'a', 10, 25, {Pad(both, 79)}},
      {'b', 10, 25, {Pad(both, 79)}},
      {'a', 10, 0, {Pad(first, 79)}},
      {'b', 10, 0, {Pad(first, 79)}},
      {'a', 0, 0, {Pad(none, 51)}},
      {'b', 0, 0, {Pad(none, 51)}},
      {'A', 0, 0, {Pad(none, 51)}},
      {'A', 10, 0, {Pad(combined, 79)}},
      {'A', 10, 25, {Pad(combined, 79)}},  // looks at the first offset only
      {'c', 0, 0, {Pad(tangent, 79)}},
      {'c', 10, 25, {Pad(tangent, 79)}},
      {'g', 12, 24, {Pad(transition, 79)}},
      {'d', 10, 25, {offsets10, Pad(both, 72)}},
      {'e', 10, 25, {offsets10, Pad(both, 72)}},
      {'d', 10, 0, {offsets10Only, Pad(first, 55)}},
      {'e', 10, 0, {offsets10Only, Pad(first, 55)}},
      {'d', 0, 0, {Pad(none, 45)}},
      {'e', 0, 0, {Pad(none, 45)}},
      {'D', 0, 0, {Pad(none, 45)}},
      {'D', 10, 0, {Pad(combined, 79)}},
      {'f', 10, 0, {Pad(tangent, 65)}},
      {'h', 12, 24, {Pad(transition, 79)}},
      // A lone second offset never comes from the entries; both lines show it.
      {'a', 0, 25, {Pad(both, 79)}},
      {'d', 0, 25, {"    Offset #1 = 0.0000     Offset #2 = 25.0000       ", Pad(both, 72)}},
  };
  for (const auto& c : cases) {
    TableLayout layout = SelectLayout(c.mode, c.offset1, c.offset2, noConstants);
    EXPECT_EQ(HeadingLines(layout, ModeInfo(c.mode).printer, c.offset1, c.offset2), c.lines)
        << c.mode << " " << c.offset1 << " " << c.offset2;
  }
}

TEST(StationTableLayouts, VerticalHeadingsFollowTheNonZeroConstants) {
  const std::string k1 = "  Constant#1", k2 = "  Constant#2", k3 = "  Constant#3", k4 = "  Constant#4";
  const struct {
    std::array<double, 4> constants;
    std::string heading;
    int printedLength;
  } cases[] = {
      {{0, 0, 0, 0}, elevation, 81},
      {{0.5, 0, 0, 0}, elevation + k1, 81},
      {{0.5, -1, 0, 0}, elevation + k1 + k2, 79},
      {{0.5, -1, 2, 0}, elevation + k1 + k2 + k3, 79},
      {{0.5, -1, 2, 3}, elevation + k1 + k2 + k3 + k4, 79},
      // Patterns with a gap: a column for each non-zero constant, with its own number.
      {{0, 0, 0, 3}, elevation + k4, 81},
      {{0.5, 0, 2, 0}, elevation + k1 + k3, 79},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HeadingLines(SelectLayout('y', 0, 0, c.constants), false, 0, 0),
              std::vector<std::string>{Pad(c.heading, 79)});
    EXPECT_EQ(HeadingLines(SelectLayout('z', 0, 0, c.constants), true, 0, 0),
              std::vector<std::string>{Pad(c.heading, c.printedLength)});
  }
}

RowValues SampleRow() {
  RowValues row;
  row[RowValue::Degrees] = 2;
  row[RowValue::Minutes] = 51;
  row[RowValue::Seconds] = 53.2437;
  row[RowValue::Chord] = 99.9583;
  row[RowValue::ChordMinusOs2] = 97.1;
  row[RowValue::ChordMinusOs1] = 98.95875;
  row[RowValue::ChordPlusOs1] = 100.9579;
  row[RowValue::ChordPlusOs2] = 102.4573;
  row[RowValue::Total] = 149.8594;
  row[RowValue::TotalMinusOs2] = 146.1;
  row[RowValue::TotalMinusOs1] = 148.3608;
  row[RowValue::TotalPlusOs1] = 151.358;
  row[RowValue::TotalPlusOs2] = 153.6;
  row[RowValue::TangentX] = 99.83342;
  row[RowValue::TangentY] = 4.99583;
  row[RowValue::Offset] = 21;
  row[RowValue::Distance] = 50.08992;
  row[RowValue::TotalDistance] = 150.26976;
  row[RowValue::Centerline] = 101.94028;
  row[RowValue::Constant1] = 102.44028;
  row[RowValue::Constant2] = 100.69028;
  row[RowValue::Constant3] = 103.94028;
  row[RowValue::Constant4] = 104.94028;
  return row;
}

TEST(StationTableLayouts, RowLayoutsWithTheirWidths) {
  const std::string prefix = "    11+00.00    2  51  53.24";
  const std::string fourteen(14, ' ');
  const struct {
    char mode;
    double offset1, offset2;
    std::array<double, 4> constants;
    std::string row;
  } cases[] = {
      {'a', 0, 0, noConstants, prefix + "   99.958 [  149.859]  "},
      {'d', 0, 0, noConstants, prefix + "   99.958 [  149.859]  "},
      {'A', 0, 0, noConstants, prefix + "   99.958 [  149.859]  "},
      {'D', 0, 0, noConstants, prefix + "   99.958 [  149.859]  "},
      {'a', 10, 0, noConstants, prefix + "   98.959   99.958  100.958  "},
      {'a', 10, 25, noConstants, prefix + "   97.100   98.959   99.958  100.958  102.457  "},
      {'d', 10, 25, noConstants, prefix + "   97.100   98.959   99.958  100.958  102.457  "},
      {'b', 0, 0, noConstants, prefix + "  149.859  "},
      {'e', 10, 0, noConstants, prefix + "  148.361  149.859  151.358  "},
      {'b', 10, 25, noConstants, prefix + "  146.100  148.361  149.859  151.358  153.600  "},
      {'A', 10, 0, noConstants, prefix + "   98.96  148.36   99.96  149.86  100.96  151.36  "},
      {'D', 10, 25, noConstants, prefix + "   98.96  148.36   99.96  149.86  100.96  151.36  "},
      {'c', 10, 0, noConstants, "    11+00.00" + fourteen + "  99.8334" + fourteen + "   4.9958  "},
      {'f', 0, 0, noConstants, "    11+00.00" + fourteen + "  99.8334" + fourteen + "   4.9958  "},
      {'g', 12, 24, noConstants, "    11+00.00       21.0000       50.0899      150.2698    "},
      {'h', 12, 24, noConstants, "    11+00.00       21.0000       50.0899      150.2698    "},
      {'y', 0, 0, noConstants, "    11+00.00    101.9403  "},
      {'z', 0, 0, {0.5, 0, 0, 0}, "    11+00.00    101.9403    102.4403  "},
      {'y', 0, 0, {0.5, -1.25, 2, 3}, "    11+00.00    101.9403    102.4403    100.6903    103.9403    104.9403  "},
      {'y', 0, 0, {0, 0, 0, 3}, "    11+00.00    101.9403    104.9403  "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatRow(SelectLayout(c.mode, c.offset1, c.offset2, c.constants), 1100, SampleRow()), c.row)
        << c.mode << " " << c.offset1 << " " << c.offset2;
}

TEST(StationTableLayouts, StationColumnIsRightAlignedInTwelveAndGrowsWhenWider) {
  TableLayout layout = SelectLayout('y', 0, 0, noConstants);
  EXPECT_EQ(FormatRow(layout, 5.25, SampleRow()).substr(0, 12), "      +05.25");
  EXPECT_EQ(FormatRow(layout, 123456789.5, SampleRow()).substr(0, 14), "1234567+89.50 ");
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// A field's number, without the brackets of a total.
double Number(std::string field) {
  if (field.front() == '[') field.erase(0, 1);
  if (field.back() == ']') field.pop_back();
  return std::stod(field);
}

int Decimals(const std::string& field) {
  const std::size_t point = field.find('.');
  int n = 0;
  for (std::size_t i = point + 1; point != std::string::npos && i < field.size() && std::isdigit((unsigned char)field[i]); ++i)
    ++n;
  return n;
}

// Every screen layout, with a station of 99999999+99.99 and with values
// from everyday ones up to ones that widen their fields, keeps its row
// within 79 columns, its station whole, and each number either as printed
// or rounded from its value to fewer decimals, never cut.
TEST(StationTableLayouts, ScreenRowsAtTheLongestStationsKeepToOneLine) {
  const std::array<double, 4> allConstants = {0.5, -1.25, 2, 3};
  const struct {
    char mode;
    double offset1, offset2;
    std::array<double, 4> constants;
  } layouts[] = {
      {'a', 0, 0, noConstants}, {'a', 10, 0, noConstants}, {'a', 10, 25, noConstants},
      {'b', 0, 0, noConstants}, {'b', 10, 0, noConstants}, {'b', 10, 25, noConstants},
      {'A', 0, 0, noConstants}, {'A', 10, 0, noConstants}, {'c', 10, 0, noConstants},
      {'g', 12, 24, noConstants}, {'y', 0, 0, noConstants}, {'y', 0, 0, allConstants},
  };
  for (double scale : {1.0, 10.0, 100.0}) {
    RowValues values = SampleRow();
    for (RowValue v : {RowValue::Chord, RowValue::ChordMinusOs1, RowValue::ChordPlusOs1, RowValue::ChordMinusOs2,
                       RowValue::ChordPlusOs2, RowValue::Total, RowValue::TotalMinusOs1, RowValue::TotalPlusOs1,
                       RowValue::TotalMinusOs2, RowValue::TotalPlusOs2, RowValue::TangentX, RowValue::TangentY,
                       RowValue::Offset, RowValue::Distance, RowValue::TotalDistance, RowValue::Centerline,
                       RowValue::Constant1, RowValue::Constant2, RowValue::Constant3, RowValue::Constant4})
      values[v] *= scale;
    for (const auto& l : layouts) {
      const TableLayout layout = SelectLayout(l.mode, l.offset1, l.offset2, l.constants);
      const std::string shown = FormatScreenRow(layout, 9999999999.99, values);
      const std::vector<std::string> printed = Fields(FormatRow(layout, 9999999999.99, values));
      const std::vector<std::string> fields = Fields(shown);
      const std::string where = std::string(1, l.mode) + " " + std::to_string(l.offset2) + " x" +
                                std::to_string(scale) + ": " + shown;
      EXPECT_LE(shown.size(), 79u) << where;
      ASSERT_EQ(fields.size(), printed.size()) << where;
      EXPECT_EQ(fields[0], "99999999+99.99") << where;
      for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i] == printed[i]) continue;
        const int decimals = Decimals(fields[i]);
        EXPECT_LT(decimals, Decimals(printed[i])) << where;
        // Both are roundings of the same value.
        EXPECT_LE(std::fabs(Number(fields[i]) - Number(printed[i])),
                  0.5 * std::pow(10.0, -decimals) + 0.5 * std::pow(10.0, -Decimals(printed[i])))
            << where;
      }
    }
  }
}

TEST(StationTableLayouts, ModesAndTheirDestinations) {
  const std::string printed = "defDhz", screen = "abcAgy";
  for (char mode : printed) EXPECT_TRUE(ModeInfo(mode).printer) << mode;
  for (char mode : screen) EXPECT_FALSE(ModeInfo(mode).printer) << mode;
  for (char mode : std::string("abcdefAD")) EXPECT_EQ(ModeInfo(mode).family, RowFamily::Deflection) << mode;
  EXPECT_EQ(ModeInfo('h').family, RowFamily::Transition);
  EXPECT_EQ(ModeInfo('z').family, RowFamily::Elevation);
  EXPECT_EQ(ModeInfo('q').family, RowFamily::Unknown);
  EXPECT_FALSE(SelectLayout('q', 0, 0, noConstants).known);
  EXPECT_TRUE(HeadingLines(SelectLayout('q', 0, 0, noConstants), false, 0, 0).empty());
}

}  // namespace

namespace {

// In metres every length column has three places, and a compound arc's
// combined chords (two places in feet) are headed over their own columns:
// on the screen within its 79 columns, on the printer a column wider each.
TEST(StationTableLayouts, MetricColumnsHaveThreePlacesUnderTheirHeadings) {
  constexpr std::array<double, 4> constants = {0.5, -1.0, 0, 2.0};
  for (char mode : std::string("abcdefADghyz"))
    for (double offset1 : {0.0, 6.0}) {
      const TableLayout layout = SelectLayout(mode, offset1, 0, constants, Units::Metres);
      for (const ColumnField& field : layout.fields) {
        if (field.value == RowValue::Degrees || field.value == RowValue::Minutes || field.value == RowValue::Seconds)
          continue;
        EXPECT_EQ(field.decimals, 3) << mode << " " << offset1;
      }
    }
  RowValues values{};
  values[RowValue::Degrees] = 1, values[RowValue::Minutes] = 54, values[RowValue::Seconds] = 35.49;
  values[RowValue::ChordMinusOs1] = 19.596, values[RowValue::Chord] = 19.996, values[RowValue::ChordPlusOs1] = 20.396;
  values[RowValue::TotalMinusOs1] = 919.171, values[RowValue::Total] = 939.97, values[RowValue::TotalPlusOs1] = 960.77;
  for (char mode : {'A', 'D'}) {
    const TableLayout layout = SelectLayout(mode, 6, 0, noConstants, Units::Metres);
    const std::string heading = HeadingLines(layout, mode == 'D', 6, 0).back();
    const std::string row = mode == 'D' ? FormatRow(layout, 1220, values, 0, Units::Metres)
                                        : FormatScreenRow(layout, 1220, values, Units::Metres);
    EXPECT_LE(row.size(), mode == 'D' ? 84u : 79u) << row;
    EXPECT_EQ(row.find("   1+220.000    1  54  35.49"), 0u) << row;
    // Each heading word ends where its column's last digit stands.
    std::size_t from = heading.find("Sec") + 3;
    for (const char* value : {"19.596", "919.171", "19.996", "939.970", "20.396", "960.770"}) {
      const std::size_t end = row.find(value, from) + std::string(value).size() - 1;
      ASSERT_LT(end, row.size()) << value << "\n" << row;
      EXPECT_NE(heading[end], ' ') << value << "\n" << heading << "\n" << row;
      EXPECT_TRUE(end + 1 >= heading.size() || heading[end + 1] == ' ') << value << "\n" << heading << "\n" << row;
      from = end + 1;
    }
  }
  // Feet's combined chords keep their two places.
  EXPECT_EQ(SelectLayout('A', 6, 0, noConstants).fields.back().decimals, 2);
}

}  // namespace
