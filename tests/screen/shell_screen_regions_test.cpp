#include <functional>
#include <string>
#include <vector>

#include "shell/color_settings.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "shell_fixture.h"

namespace {

class ScreenRegionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mousePresent = true;
    // Every cell written, in a colour no routine uses.
    Window(1, 1, 80, 25);
    TextColor(14);
    TextBackground(1);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        if (row == 25 && column == 80) break;  // would scroll
        GotoXY(column, row);
        Write("x");
      }
    }
  }

  bool Blank(int column, int row) const { return ScreenCell(column, row).ch == ' ' && Attr(column, row) == 0; }
  bool Untouched(int column, int row) const {
    if (row == 25 && column == 80) return Attr(column, row) == 0x07;
    return ScreenCell(column, row).ch == 'x' && Attr(column, row) == 0x1E;
  }

  // Every cell is blank where cleared says so and untouched elsewhere.
  void ExpectCleared(const std::function<bool(int, int)>& cleared) {
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column)
        ASSERT_TRUE(cleared(column, row) ? Blank(column, row) : Untouched(column, row)) << column << "," << row;
  }

  // Where a write at the window's top-left cell lands.
  std::pair<int, int> WindowOrigin() {
    GotoXY(1, 1);
    Write("@");
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column)
        if (ScreenCell(column, row).ch == '@') return {column, row};
    return {0, 0};
  }
};

TEST_F(ScreenRegionTest, ClearWorkAreaBlanksRowsTwoToThirteenAndOneCellOfRowFourteen) {
  ClearWorkArea();
  ExpectCleared(
      [](int column, int row) { return (row >= 2 && row <= 13 && column <= 79) || (row == 14 && column == 1); });
  EXPECT_EQ(TextAttr(), 0x70);
  EXPECT_TRUE(machine.pointerVisible);
  GotoXY(79, 19);
  EXPECT_EQ(WhereX(), 79);  // inside 1, 2, 79, 20
  GotoXY(80, 1);
  EXPECT_EQ(WhereX(), 79);  // column 80 is outside
  EXPECT_EQ(WindowOrigin(), std::make_pair(1, 2));
}

TEST_F(ScreenRegionTest, ClearLowerAreaBlanksRowsThirteenToTwentyOneThenPauses) {
  ClearLowerArea();
  ExpectCleared([](int column, int row) { return row >= 13 && row <= 21 && column <= 79; });
  EXPECT_EQ(machine.delays, std::vector<int>{400});
  EXPECT_EQ(TextAttr(), 0x70);
  GotoXY(1, 22);
  EXPECT_EQ(WhereY(), 22);  // window 1, 1, 79, 22
  GotoXY(1, 23);
  EXPECT_EQ(WhereY(), 22);
  EXPECT_EQ(WindowOrigin(), std::make_pair(1, 1));
}

TEST_F(ScreenRegionTest, ClearHelpAreaBlanksTheBandWithoutScrolling) {
  ClearHelpArea();
  ExpectCleared([](int column, int row) { return (row >= 22 && row <= 24) || (row == 25 && column <= 76); });
  EXPECT_EQ(WhereX(), 77);  // row 25, column 77 of the window 1, 22, 80, 25
  EXPECT_EQ(WhereY(), 4);
  EXPECT_EQ(TextAttr(), 0x70);
  EXPECT_EQ(WindowOrigin(), std::make_pair(1, 22));
}

TEST_F(ScreenRegionTest, ClearWindowBlackClearsTheCurrentWindowOnly) {
  Window(1, 14, 80, 20);
  HidePointer();
  ClearWindowBlack();
  ExpectCleared([](int, int row) { return row >= 14 && row <= 20; });
  EXPECT_EQ(TextAttr(), 0x70);
  EXPECT_FALSE(machine.pointerVisible);  // the pointer is not touched
  EXPECT_EQ(WindowOrigin(), std::make_pair(1, 14));
}

TEST_F(ScreenRegionTest, DrawHelpFrameDrawsTheEmptyBand) {
  DrawHelpFrame();
  std::string rule = Repeat("─", 72);
  EXPECT_EQ(Text(22, 3, 76), "┌" + rule + "┐");
  EXPECT_EQ(Text(23, 3, 76), "│" + std::string(72, ' ') + "│");
  EXPECT_EQ(Text(24, 3, 76), "│" + std::string(72, ' ') + "│");
  EXPECT_EQ(Text(25, 3, 76), "└" + rule + "┘");
  for (int row = 22; row <= 25; ++row) {
    for (int column = 3; column <= 76; ++column) ASSERT_EQ(Attr(column, row), 0x70) << column << "," << row;
    EXPECT_TRUE(Untouched(2, row));
    EXPECT_TRUE(Untouched(77, row));
  }
  EXPECT_TRUE(Untouched(3, 21));
  EXPECT_TRUE(machine.pointerVisible);
  EXPECT_EQ(WindowOrigin(), std::make_pair(1, 1));
  GotoXY(1, 1);
  GotoXY(80, 1);
  EXPECT_EQ(WhereX(), 1);  // column 80 is outside 1, 1, 79, 25
}

TEST_F(ScreenRegionTest, WorkAndLowerAreaTogetherLeaveTheBarAndTheBand) {
  ClearWorkArea();
  ClearLowerArea();
  ExpectCleared(
      [](int column, int row) { return (row >= 2 && row <= 21 && column <= 79) || (row == 14 && column == 1); });
}

TEST_F(ScreenRegionTest, WithoutAMouseThePointerIsNeverShown) {
  mousePresent = false;
  ClearWorkArea();
  ClearLowerArea();
  ClearHelpArea();
  DrawHelpFrame();
  EXPECT_FALSE(machine.pointerVisible);
  EXPECT_EQ(Text(22, 3, 4), "┌─");
}

}  // namespace
