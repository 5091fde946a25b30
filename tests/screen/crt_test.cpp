#include "support/headless_fixture.h"

namespace {

using CrtTest = HeadlessTest;

TEST_F(CrtTest, EightyBlanksInASeventyNineColumnWindowWrapTheLastOne) {
  Window(1, 1, 80, 25);
  TextBackground(4);
  ClrScr();
  Window(1, 2, 79, 20);
  TextColor(0);
  TextBackground(0);
  GotoXY(1, 12);
  Write(std::string(80, ' '));
  EXPECT_EQ(Attr(79, 13), 0);
  EXPECT_EQ(Attr(80, 13), 0x47);  // outside the window
  EXPECT_EQ(Attr(1, 14), 0);      // the 80th blank
  EXPECT_EQ(Attr(2, 14), 0x47);
  EXPECT_EQ(WhereX(), 2);
  EXPECT_EQ(WhereY(), 13);
}

TEST_F(CrtTest, FourWritesOf79BlanksFillTheBandWithoutScrolling) {
  for (int row = 1; row <= 25; ++row) {
    GotoXY(1, row);
    Write(std::string(row == 25 ? 79 : 80, 'x'));
  }
  Window(1, 22, 80, 25);
  TextColor(0);
  TextBackground(0);
  for (int i = 0; i < 4; ++i) Write(std::string(79, ' '));
  for (int row = 22; row <= 24; ++row) EXPECT_EQ(Row(row), std::string(80, ' '));
  EXPECT_EQ(Row(25), std::string(76, ' ') + "xxx ");
  EXPECT_EQ(Row(21), std::string(80, 'x'));  // nothing scrolled
  EXPECT_EQ(WhereX(), 77);
  EXPECT_EQ(WhereY(), 4);
}

TEST_F(CrtTest, LineBreakOnTheBottomRowScrollsOnlyTheWindow) {
  for (int row = 1; row <= 25; ++row) {
    GotoXY(1, row);
    Write(std::string(1, (char)('A' + row - 1)));
  }
  Window(1, 10, 40, 12);
  GotoXY(1, 3);
  Write("z");
  WriteLn();
  EXPECT_EQ(Row(9).substr(0, 1), "I");
  EXPECT_EQ(Row(10).substr(0, 1), "K");
  EXPECT_EQ(Row(11).substr(0, 1), "z");
  EXPECT_EQ(Row(12).substr(0, 1), " ");
  EXPECT_EQ(Row(13).substr(0, 1), "M");
}

TEST_F(CrtTest, WritingTheBottomRightCellScrolls) {
  Window(1, 1, 3, 2);
  Write("abcdef");
  EXPECT_EQ(Text(1, 1, 3), "def");
  EXPECT_EQ(Text(2, 1, 3), "   ");
}

TEST_F(CrtTest, GotoOutsideTheWindowIsIgnored) {
  Window(10, 5, 20, 8);
  GotoXY(3, 2);
  GotoXY(12, 1);
  GotoXY(0, 1);
  GotoXY(1, 5);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  Write("Q");
  EXPECT_EQ(Text(6, 12, 12), "Q");
}

TEST_F(CrtTest, ColoursLandInTheAttributes) {
  TextColor(14);
  TextBackground(15);  // only the low three bits count
  Write("a");
  TextColor(20);  // above 15: blinks
  Write("b");
  EXPECT_EQ(Attr(1, 1), 0x7E);
  EXPECT_EQ(Attr(2, 1), 0x80 | 0x70 | 4);
}

TEST_F(CrtTest, BoxCharactersRoundTrip) {
  Write("┌─┐│└┘■►╔═╗");
  EXPECT_EQ(Text(1, 1, 11), "┌─┐│└┘■►╔═╗");
  EXPECT_EQ(ScreenCell(1, 1).ch, 0xDA);
  EXPECT_EQ(ScreenCell(7, 1).ch, 0xFE);
}

TEST_F(CrtTest, WriteRealUsesWidthAndDecimals) {
  WriteReal(12.5, 9, 4);
  EXPECT_EQ(Text(1, 1, 9), "  12.5000");
}

TEST_F(CrtTest, InvalidWindowIsIgnored) {
  Window(5, 5, 10, 10);
  Window(0, 1, 80, 25);
  Window(10, 1, 5, 25);
  Write("x");
  EXPECT_EQ(Text(5, 5, 5), "x");
}

}  // namespace

#include "platform/headless_session.h"

namespace {

using SessionTest = HeadlessTest;

TEST_F(SessionTest, TheTestAndTheProgramTakeTurns) {
  HeadlessSession session(machine);
  std::string typed;
  session.Start([&] {
    for (;;) {
      int key = ReadKey();
      if (key == 'q') ExitProgram(3);
      typed += (char)key;
    }
  });
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(typed, "");
  machine.Type("ab");
  session.Continue();
  EXPECT_EQ(typed, "ab");
  machine.Type("cq");
  session.Continue();
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(session.ExitCode(), 3);
  EXPECT_EQ(typed, "abc");
}

TEST_F(SessionTest, AWaitingProgramIsUnwoundAtTheEnd) {
  bool unwound = false;
  {
    HeadlessSession session(machine);
    session.Start([&] {
      struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
      } guard{unwound};
      while (!KeyPressed()) {
      }
    });
    EXPECT_FALSE(unwound);
  }
  EXPECT_TRUE(unwound);
}

TEST_F(SessionTest, APauseStopsAKeyboardDrain) {
  machine.Type("xy").Pause(100).Type("z");
  std::string drained;
  RunUntilIdle([&] {
    while (KeyPressed()) drained += (char)ReadKey();
  });
  EXPECT_EQ(drained, "xy");
  EXPECT_EQ(machine.virtualMilliseconds, 100);
}

TEST_F(SessionTest, AQuickClickIsSeenUntilTheNextKeyboardPoll) {
  machine.Click(5, 1);
  KeyPressed();  // takes the click
  EXPECT_EQ(machine.MouseRead().buttons, 1);
  EXPECT_EQ(machine.MouseRead().buttons, 1);
  EXPECT_EQ(machine.MouseRead().x, 32);
  EXPECT_EQ(machine.MouseRead().y, 0);
  RunUntilIdle([&] { KeyPressed(); });
  EXPECT_EQ(machine.MouseRead().buttons, 0);
}

}  // namespace
