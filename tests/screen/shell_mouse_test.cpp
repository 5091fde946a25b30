#include "shell/mouse.h"
#include "shell_fixture.h"

namespace {

class MouseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mousePresent = DetectMouse();
  }
  // Applies the scripted mouse steps, as a menu's keyboard poll would.
  void Poll() {
    while (!machine.ScriptEmpty()) KeyPressed();
  }
};

TEST_F(MouseTest, ClickTestsCompareCellsCountedFromZero) {
  struct Case {
    int column, row, buttons;
    bool barZone;  // LeftClickAt(3, 14, 0)
    bool right;    // RightClickAt(3, 14, 0)
    bool inBox;    // LeftClickIn(10, 5, 20, 8)
  } cases[] = {
      {4, 1, HeadlessBackend::LeftButton, true, false, false},
      {15, 1, HeadlessBackend::LeftButton, true, false, false},
      {3, 1, HeadlessBackend::LeftButton, false, false, false},
      {16, 1, HeadlessBackend::LeftButton, false, false, false},
      {4, 2, HeadlessBackend::LeftButton, false, false, false},
      {4, 1, HeadlessBackend::RightButton, false, true, false},
      {11, 6, HeadlessBackend::LeftButton, false, false, true},
      {21, 9, HeadlessBackend::LeftButton, false, false, true},
      {22, 9, HeadlessBackend::LeftButton, false, false, false},
      {21, 10, HeadlessBackend::LeftButton, false, false, false},
      {15, 7, HeadlessBackend::MiddleButton, false, false, false},
  };
  for (const Case& c : cases) {
    machine.Release().Press(c.column, c.row, c.buttons);
    Poll();
    EXPECT_EQ(LeftClickAt(3, 14, 0), c.barZone) << c.column << "," << c.row;
    EXPECT_EQ(RightClickAt(3, 14, 0), c.right) << c.column << "," << c.row;
    EXPECT_EQ(LeftClickIn(10, 5, 20, 8), c.inBox) << c.column << "," << c.row;
    EXPECT_TRUE(AnyButtonDown());
    EXPECT_EQ(mouseX, 8 * (c.column - 1));
    EXPECT_EQ(mouseY, 8 * (c.row - 1));
  }
}

TEST_F(MouseTest, AHeldPressChoosesInOnePassOnlyUntilPressedAgain) {
  machine.Press(5, 1);
  Poll();
  EXPECT_TRUE(LeftClickAt(3, 14, 0));  // every test of the pass sees it
  EXPECT_TRUE(AnyButtonDown());
  for (int pass = 0; pass < 3; ++pass) {
    KeyPressed();
    EXPECT_FALSE(LeftClickAt(3, 14, 0));
    EXPECT_FALSE(AnyButtonDown());
  }
  machine.Release().Press(5, 1);  // released and pressed again between two passes
  Poll();
  EXPECT_TRUE(LeftClickAt(3, 14, 0));
  machine.Click(5, 1, HeadlessBackend::RightButton);
  Poll();
  EXPECT_TRUE(RightClickAt(3, 14, 0));  // one button's spent press leaves the other's
  machine.Release();
  Poll();
  KeyPressed();
  EXPECT_FALSE(AnyButtonDown());
}

TEST_F(MouseTest, APressNoTestFoundChoosesWhereItIsDragged) {
  machine.Press(40, 12);
  Poll();
  KeyPressed();
  machine.MoveTo(5, 1);
  Poll();
  EXPECT_TRUE(LeftClickAt(3, 14, 0));
}

TEST_F(MouseTest, LeftDownAtLeavesThePressToTheNextTest) {
  machine.Press(5, 1);
  Poll();
  EXPECT_TRUE(LeftDownAt(3, 14, 0));
  KeyPressed();
  EXPECT_TRUE(LeftDownAt(3, 14, 0));
  EXPECT_TRUE(LeftClickAt(3, 14, 0));
  KeyPressed();
  EXPECT_FALSE(LeftDownAt(3, 14, 0));
}

TEST_F(MouseTest, DiscardedClicksNeverChoose) {
  machine.Click(5, 1).Press(5, 1, HeadlessBackend::RightButton);  // one quick, one held
  Poll();
  DiscardClicks();
  EXPECT_FALSE(LeftClickAt(3, 14, 0));
  EXPECT_FALSE(RightClickAt(3, 14, 0));
  machine.Click(5, 1);
  Poll();
  EXPECT_TRUE(LeftClickAt(3, 14, 0));
}

TEST_F(MouseTest, TwoButtonsDownCountAsAnyButton) {
  machine.Press(5, 5, HeadlessBackend::LeftButton | HeadlessBackend::RightButton);
  Poll();
  EXPECT_TRUE(AnyButtonDown());
  EXPECT_TRUE(LeftButtonDown());
  EXPECT_TRUE(RightButtonDown());
}

TEST_F(MouseTest, MovePointerInsideTheGridOnlyAndShowsIt) {
  MovePointer(640, 100);
  MovePointer(-8, 100);
  MovePointer(100, 193);
  EXPECT_EQ(machine.mouse.x, 0);
  EXPECT_FALSE(pointerShown);
  MovePointer(120, 104);
  EXPECT_EQ(machine.mouse.x, 120);  // column 16
  EXPECT_EQ(machine.mouse.y, 104);  // row 14
  EXPECT_TRUE(pointerShown);
  EXPECT_TRUE(machine.pointerVisible);
  HidePointer();
  EXPECT_FALSE(pointerShown);
  EXPECT_FALSE(machine.pointerVisible);
  MovePointer(632, 192);
  EXPECT_TRUE(machine.pointerVisible);
}

TEST_F(MouseTest, WithoutADriverEverythingIsFalseAndNothingHappens) {
  machine.mouseInstalled = false;
  mousePresent = DetectMouse();
  EXPECT_FALSE(mousePresent);
  machine.Press(5, 1, HeadlessBackend::LeftButton | HeadlessBackend::RightButton);
  Poll();
  EXPECT_FALSE(LeftClickAt(3, 14, 0));
  EXPECT_FALSE(RightClickAt(3, 14, 0));
  EXPECT_FALSE(LeftClickIn(0, 0, 80, 24));
  EXPECT_FALSE(AnyButtonDown());
  ShowPointer();
  MovePointer(120, 104);
  EXPECT_FALSE(pointerShown);
  EXPECT_FALSE(machine.pointerVisible);
  ReadMouse();
  EXPECT_EQ(mouseX, 0);
}

}  // namespace
