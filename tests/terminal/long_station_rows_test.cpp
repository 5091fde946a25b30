#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "screen_steps.h"

// Table rows at the longest stations, in the real binary: a row that reached
// the 80th column would wrap and push the page's first rows out of sight, and
// one cut to fit would lose its last digits (an offset of 0.1376 shown as
// 0.137). Each row must keep to one line with every digit.
namespace {

bool ShowsPause(TmuxPane& pane) {
  return pane.WaitFor([&] {
    for (int row = 3; row <= 25; ++row)
      if (pane.Row(row).find("Hit any key to continue!") != std::string::npos) return true;
    return false;
  });
}

// Waits for the printer file to hold count table rows; they are returned.
std::vector<std::string> PrintedRows(TmuxPane& pane, std::size_t count) {
  pane.WaitFor([&] { return PrintedStationRows(pane.ReadFile("LPT1.PRN")).size() >= count; });
  return PrintedStationRows(pane.ReadFile("LPT1.PRN"));
}

// Every shown row short of the 80th column, with the fields of the row the
// printer got for it (the printer's columns never narrow).
void ExpectRowsAsPrinted(const std::vector<std::string>& shown, const std::vector<std::string>& printed) {
  ASSERT_EQ(shown.size(), printed.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].substr(79), " ") << shown[i];
    EXPECT_EQ(Fields(shown[i]), Fields(printed[i])) << "shown:   " << shown[i] << "\nprinted: " << printed[i];
  }
}

// Tools, Spiral Curve Layout: the spiral of delta 30, D 5 and 200 ft at 50 ft
// stations about the PI given. key: Enter for the screen, Ctrl-Enter (LF)
// for the printer.
::testing::AssertionResult LayOutSpiral(TmuxPane& pane, const std::string& pi, const std::string& key) {
  pane.Send("\x1Bt");
  if (!pane.WaitFor([&] { return pane.Row(11).find("Spiral Curve Layout") != std::string::npos; }))
    return ::testing::AssertionFailure() << "no Tools menu: " << pane.Row(11);
  pane.Send("\x1B[A" + key);
  if (!pane.WaitFor([&] { return pane.Row(15).find("Enter PI Station: ") != std::string::npos; }))
    return ::testing::AssertionFailure() << "no PI prompt: " << pane.Row(15);
  pane.Send(pi + "\r30\r0\r0\r5\r0\r0\r200\r50\r");
  return ::testing::AssertionSuccess();
}

TEST(LongStationRowsTerminalTest, SpiralRowsKeepEveryDigitOnOneLine) {
  // Stations of 11 and 12 characters (the rows lose their indent and
  // trailing blanks), then past ten billion feet (15: the gaps narrow too).
  for (const std::string pi : {"99999+00", "9999999999.99"}) {
    SCOPED_TRACE("PI " + pi);
    TmuxPane pane(80, 25);
    ASSERT_TRUE(RowStarts(pane, 1, "    Horizontal")) << pane.Row(1);
    ASSERT_TRUE(LayOutSpiral(pane, pi, "\r"));
    ASSERT_TRUE(RowStarts(pane, 9, "  TS: ")) << pane.Row(9);
    pane.Send("\r");
    ASSERT_TRUE(RowStarts(pane, 2, "  Station      Deflection")) << pane.Row(2);
    ASSERT_TRUE(ShowsPause(pane));
    std::vector<std::string> shown = ShownStationRows(pane, 3);
    ASSERT_EQ(shown.size(), 6u) << pane.Row(3);
    const std::string ts = shown[0];
    pane.Send("\r");
    // The leaving spiral, from the ST back to the CS.
    ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(3) != ts && ShownStationRows(pane, 3).size() == 6; }))
        << pane.Row(3);
    const std::vector<std::string> leaving = ShownStationRows(pane, 3);
    shown.insert(shown.end(), leaving.begin(), leaving.end());
    pane.Send("\r");

    ASSERT_TRUE(LayOutSpiral(pane, pi, "\n"));
    ExpectRowsAsPrinted(shown, PrintedRows(pane, shown.size()));
  }
}

// Horizontal, a radius of 1000 ft and a delta of 30 degrees from the PC
// 99999999+99.99 with offset lines 10 and 25 ft out: the deflections with
// their five chords, then the chords from the PC, each on the screen and then
// to the printer from the same menu.
TEST(LongStationRowsTerminalTest, TwoOffsetTablesKeepOneRowPerLine) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(SimpleCurveToPcPrompt(pane));
  pane.Send("99999999+99.99\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Increment (Distance Between Stations): ")) << pane.Row(15);
  pane.Send("100\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Offset Distance #1: ")) << pane.Row(15);
  pane.Send("10\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Offset Distance #2: ")) << pane.Row(15);
  pane.Send("25\r");
  ASSERT_TRUE(RowStarts(pane, 15, "║ Do you need intermediate stations?")) << pane.Row(15);
  pane.Send("n");
  ASSERT_TRUE(RowStarts(pane, 6, "                │ Deflection Angles & Chord Lengths")) << pane.Row(6);

  std::vector<std::string> shown;
  for (const char* item : {"Deflection Angles & Chord Lengths", "Length of Chords from PC to Each Station"}) {
    SCOPED_TRACE(item);
    pane.Send(Down + "\r");
    ASSERT_TRUE(RowStarts(pane, 2, "     Station  Deg  Min  Sec    -OS2     -OS1      CL      +OS1     +OS2"))
        << pane.Row(2);
    ASSERT_TRUE(ShowsPause(pane));
    const std::vector<std::string> rows = ShownStationRows(pane, 3);
    // 99999999+99.99, 100000000+00.00 (a hundredth on), five full stations, the PT.
    ASSERT_EQ(rows.size(), 8u) << pane.Row(3);
    EXPECT_EQ(Fields(rows.back())[0], "100000005+23.59");
    shown.insert(shown.end(), rows.begin(), rows.end());
    pane.Send("\r");
    ASSERT_TRUE(RowStarts(pane, 5, "                │ General Curve Data")) << pane.Row(5);
    pane.Send("\n");
    PrintedRows(pane, shown.size());
  }
  ExpectRowsAsPrinted(shown, PrintedRows(pane, shown.size()));
}

// Compound, two arcs from the PC 99999999+99.99, each arc with an offset line
// 10 ft out: the arc's table of six chord columns, each row on its own line
// and every chord with its two decimals.
TEST(LongStationRowsTerminalTest, CompoundArcTablesKeepOneRowPerLine) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(RowStarts(pane, 1, "    Horizontal")) << pane.Row(1);
  pane.Send("\x1B" "c");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(3).find("Compound Curve (Two Arc)") != std::string::npos; }))
      << pane.Row(3);
  pane.Send("\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(15).find("First Radius: ") != std::string::npos; }))
      << pane.Row(15);
  pane.Send("1000\r500\r20\r0\r0\r30\r0\r0\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(4).find("Arc One:") != std::string::npos; })) << pane.Row(4);
  pane.Send("\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(15).find("PC Station") != std::string::npos; })) << pane.Row(15);
  pane.Send("\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(15).find("Enter PC Station: ") != std::string::npos; }))
      << pane.Row(15);
  pane.Send("99999999+99.99\r");

  const std::regex chord("[0-9]+\\.[0-9]{2}");
  const struct {
    std::string first, last;
    std::size_t rows;
  } arcs[] = {{"99999999+99.99", "100000003+49.06", 6}, {"100000003+49.06", "100000006+10.86", 5}};
  for (const auto& arc : arcs) {
    SCOPED_TRACE(arc.first);
    ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Increment (Distance Between Stations): ")) << pane.Row(15);
    pane.Send("100\r");
    ASSERT_TRUE(RowStarts(pane, 15, "║ Enter Offset Distance")) << pane.Row(15);
    pane.Send("10\r");
    ASSERT_TRUE(RowStarts(pane, 15, "║ Do you need intermediate stations?")) << pane.Row(15);
    pane.Send("n");
    ASSERT_TRUE(ShowsPause(pane));
    const std::vector<std::string> rows = ShownStationRows(pane, 3);
    ASSERT_EQ(rows.size(), arc.rows) << pane.Row(3);
    EXPECT_EQ(Fields(rows.front())[0], arc.first);
    EXPECT_EQ(Fields(rows.back())[0], arc.last);
    for (const std::string& row : rows) {
      EXPECT_EQ(row.substr(79), " ") << row;
      const std::vector<std::string> fields = Fields(row);
      ASSERT_EQ(fields.size(), 10u) << row;  // station, angle, six chords
      for (std::size_t k = 4; k < fields.size(); ++k) EXPECT_TRUE(std::regex_match(fields[k], chord)) << row;
    }
    pane.Send("\r");
  }
}

}  // namespace
