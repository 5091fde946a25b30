#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/screen_writer.h"

namespace {

// Home, the colour, 2000 cells and a move to the start of each further row.
constexpr size_t FullPaintBytes = 3 + 10 + 2000 + 8 * 6 + 16 * 7;

// A blank screen of light grey on black, already on the terminal.
class ScreenWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { Shown(WriterOptions{}); }

  void Shown(WriterOptions options) {
    writer = ScreenWriter(options);
    image.fill(Cell{' ', 7});
    std::string ignored;
    writer.Present(image, ignored);
  }

  std::string Flush() {
    std::string out;
    writer.Present(image, out);
    return out;
  }

  void Put(int column, int row, unsigned char ch, unsigned char attr) {
    image[(row - 1) * ScreenColumns + column - 1] = Cell{ch, attr};
  }

  ScreenWriter writer;
  ScreenImage image;
};

TEST_F(ScreenWriterTest, FirstPresentationPaintsEveryCellOnce) {
  ScreenWriter fresh;
  std::string out;
  fresh.Present(image, out);
  EXPECT_EQ(out.substr(0, 14), "\x1B[H\x1B[0;37;40m ");
  EXPECT_EQ(out.substr(13 + 79, 7), " \x1B[2;1H");  // each row starts with a move
  EXPECT_EQ(out.size(), FullPaintBytes);
}

TEST_F(ScreenWriterTest, OneChangedCellIsAMoveAColourAndTheCharacter) {
  Put(40, 12, 'X', 0x1F);  // white on blue
  EXPECT_EQ(Flush(), "\x1B[12;40H\x1B[97;44mX");
}

TEST_F(ScreenWriterTest, UnchangedSecondFlushWritesNothing) {
  Put(40, 12, 'X', 0x1F);
  Flush();
  EXPECT_EQ(Flush(), "");
}

TEST_F(ScreenWriterTest, ColourIsSetOnlyWhereItChangesAndAdjacentCellsNeedNoMove) {
  Put(1, 1, 'H', 0x74);   // red on light grey
  Put(2, 1, 'o', 0x70);   // black on light grey
  Put(3, 1, 'r', 0x70);
  Put(10, 1, 'C', 0x74);  // same row: a column move only
  EXPECT_EQ(Flush(), "\x1B[H\x1B[31;47mH\x1B[30mor\x1B[10G\x1B[31mC");
}

TEST_F(ScreenWriterTest, RedAndBlueBitsAreSwappedForTheTerminal) {
  Put(1, 2, 'a', 0x41);  // DOS blue on DOS red
  EXPECT_EQ(Flush(), "\x1B[2;1H\x1B[34;41ma");
  Put(1, 2, 'a', 0x1C);  // DOS light red on DOS blue
  EXPECT_EQ(Flush(), "\x1B[1G\x1B[91;44ma");  // same row: a column move
}

TEST_F(ScreenWriterTest, BoxCharacterIsUtf8) {
  Put(40, 12, 0xCD, 0x07);  // double horizontal line
  EXPECT_EQ(Flush(), "\x1B[12;40H\xE2\x95\x90");
  Put(1, 3, 0xFE, 0x07);  // the square
  Put(2, 3, 0x10, 0x07);  // the pointer triangle
  EXPECT_EQ(Flush(), "\x1B[3;1H\xE2\x96\xA0\xE2\x96\xBA");
}

TEST_F(ScreenWriterTest, BlinkBitIsSgrFiveAndIsTakenBackAfterwards) {
  Put(5, 5, 'B', 0x8E);  // blinking yellow on black
  Put(6, 5, 'n', 0x07);
  EXPECT_EQ(Flush(), "\x1B[5;5H\x1B[5;93mB\x1B[25;37mn");
}

TEST_F(ScreenWriterTest, EightColourTerminalShowsBrightTextAsBold) {
  Shown(WriterOptions{GlyphSet::Utf8, false});
  Put(1, 1, 'W', 0x1F);
  Put(2, 1, 'g', 0x17);
  EXPECT_EQ(Flush(), "\x1B[H\x1B[1;37;44mW\x1B[22;37mg");
}

TEST_F(ScreenWriterTest, LineDrawingSetKeepsTheBoxAndEndsInTheNormalSet) {
  Shown(WriterOptions{GlyphSet::DecGraphics, true});
  Put(1, 1, 0xC9, 0x07);  // double top-left corner
  Put(2, 1, 0xCD, 0x07);
  Put(3, 1, 'A', 0x07);
  Put(4, 1, 0xFE, 0x07);
  EXPECT_EQ(Flush(), "\x1B[H\x1B(0lq\x1B(BA*");
}

TEST_F(ScreenWriterTest, AsciiStandInsKeepTheLayout) {
  Shown(WriterOptions{GlyphSet::Ascii, true});
  Put(1, 1, 0xDA, 0x07);
  Put(2, 1, 0xC4, 0x07);
  Put(3, 1, 0xBA, 0x07);
  Put(4, 1, 0x10, 0x07);
  EXPECT_EQ(Flush(), "\x1B[H+-|>");
}

TEST_F(ScreenWriterTest, AfterTheLastColumnTheCursorIsMovedExplicitly) {
  Put(80, 24, 'x', 0x07);
  Put(1, 25, 'y', 0x07);
  Put(80, 25, 'z', 0x07);  // the bottom-right cell
  EXPECT_EQ(Flush(), "\x1B[24;80Hx\x1B[25;1Hy\x1B[80Gz");
}

TEST_F(ScreenWriterTest, InvalidateRepaintsEverything) {
  writer.Invalidate();
  EXPECT_EQ(Flush().size(), FullPaintBytes);
}

}  // namespace
