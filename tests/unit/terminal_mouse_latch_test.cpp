#include <gtest/gtest.h>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/mouse_latch.h"

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

MouseReport Report(MouseReport::Kind kind, int button, int column, int row) { return {kind, button, column, row}; }

// The program's poll cycle: the mouse tests, then the keyboard poll.
class MouseLatchTest : public ::testing::Test {
 protected:
  int Buttons() { return latch.Read().buttons; }
  void IdlePoll() {
    latch.BeginPoll();
    latch.Offer();
  }
  MouseLatch latch;
};

TEST_F(MouseLatchTest, PressAndReleaseInOneReadAreSeenByOneCycleOnly) {
  latch.BeginPoll();
  latch.Apply(Report(MouseReport::Press, 0, 33, 0));
  latch.Apply(Report(MouseReport::Release, 0, 33, 0));
  latch.Offer();
  EXPECT_EQ(Buttons(), Left);  // every mouse test of this cycle
  EXPECT_EQ(Buttons(), Left);
  IdlePoll();
  EXPECT_EQ(Buttons(), 0);
}

TEST_F(MouseLatchTest, PressArrivingWithAKeyWaitsUntilTheKeysAreDrained) {
  latch.BeginPoll();  // KeyPressed finds a key and the click together
  latch.Apply(Report(MouseReport::Press, 0, 5, 0));
  latch.Apply(Report(MouseReport::Release, 0, 5, 0));
  latch.BeginPoll();  // ReadKey
  latch.BeginPoll();  // KeyPressed: nothing more
  latch.Offer();
  EXPECT_EQ(Buttons(), Left);
  IdlePoll();
  EXPECT_EQ(Buttons(), 0);
}

TEST_F(MouseLatchTest, HeldButtonStaysDownAndDragMovesThePointer) {
  latch.Apply(Report(MouseReport::Press, 0, 3, 0));
  IdlePoll();
  IdlePoll();
  latch.Apply(Report(MouseReport::Motion, 0, 20, 5));
  MouseStatus status = latch.Read();
  EXPECT_EQ(status.buttons, Left);
  EXPECT_EQ(status.x, 160);
  EXPECT_EQ(status.y, 40);
  latch.Apply(Report(MouseReport::Release, 0, 20, 5));
  IdlePoll();
  EXPECT_EQ(Buttons(), 0);
}

TEST_F(MouseLatchTest, ReleaseOfOneButtonKeepsTheOther) {
  latch.Apply(Report(MouseReport::Press, 0, 1, 1));
  latch.Apply(Report(MouseReport::Press, 2, 1, 1));
  IdlePoll();
  latch.Read();
  IdlePoll();
  latch.Apply(Report(MouseReport::Release, 2, 1, 1));
  EXPECT_EQ(Buttons(), Left);
  latch.Apply(Report(MouseReport::Release, -1, 1, 1));  // X10: any button
  IdlePoll();
  EXPECT_EQ(Buttons(), 0);
}

TEST_F(MouseLatchTest, LastCellIsAtTheLastMultipleOfEight) {
  latch.Apply(Report(MouseReport::Press, 2, 79, 24));
  MouseStatus status = latch.Read();
  EXPECT_EQ(status.x, 632);
  EXPECT_EQ(status.y, 192);
  EXPECT_EQ(status.buttons, Right);
}

TEST_F(MouseLatchTest, PressBeyondTheScreenIsNotAClick) {
  latch.Apply(Report(MouseReport::Press, 0, 5, 2));
  latch.Apply(Report(MouseReport::Release, 0, 5, 2));
  IdlePoll();
  latch.Read();
  IdlePoll();
  latch.Apply(Report(MouseReport::Press, 0, 100, 30));
  MouseStatus status = latch.Read();
  EXPECT_EQ(status.buttons, 0);
  EXPECT_EQ(status.x, 40);
  EXPECT_EQ(status.y, 16);
}

// A held button and one pressed again between two reads differ only in the
// counts.
TEST_F(MouseLatchTest, PressesAreCountedPerButtonOnTheScreenOnly) {
  latch.Apply(Report(MouseReport::Press, 0, 3, 0));
  IdlePoll();
  latch.Apply(Report(MouseReport::Release, 0, 3, 0));
  latch.Apply(Report(MouseReport::Press, 0, 3, 0));
  latch.Apply(Report(MouseReport::Press, 2, 3, 0));
  latch.Apply(Report(MouseReport::Motion, 0, 4, 0));
  latch.Apply(Report(MouseReport::Press, 1, 100, 30));  // beyond the screen
  MouseStatus status = latch.Read();
  EXPECT_EQ(status.buttons, Left | Right);
  EXPECT_EQ(status.presses[PressIndex(Left)], 2u);
  EXPECT_EQ(status.presses[PressIndex(Right)], 1u);
  EXPECT_EQ(status.presses[PressIndex(4)], 0u);
}

TEST_F(MouseLatchTest, MoveSetsThePositionUntilTheNextReport) {
  latch.Move(120, 104);
  EXPECT_EQ(latch.Read().x, 120);
  EXPECT_EQ(latch.Read().y, 104);
  latch.Apply(Report(MouseReport::Motion, -1, 2, 3));
  EXPECT_EQ(latch.Read().x, 16);
}

}  // namespace
