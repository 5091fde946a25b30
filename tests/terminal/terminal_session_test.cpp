#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tmux_pane.h"

namespace {

// Three blanks, the six items with four-blank spacers, two blanks, and
// column 80 left alone.
const std::string MenuBar = "   " + std::string(" Horizontal ") + "    " + " Compound " + "    " + " Vertical " + "    " +
                            " Tools " + "    " + " Options " + "    " + " Exit " + "  " + " ";
const std::string HorizontalTop = " ┌" + [] {
  std::string line;
  for (int i = 0; i < 26; ++i) line += "─";
  return line;
}() + "┐ ";
const std::string VerticalTop = " ┌" + [] {
  std::string line;
  for (int i = 0; i < 21; ++i) line += "─";
  return line;
}() + "┐ ";
const std::string SmallNotice = "curvecalc needs a terminal of at least 80 x 25";

// ANSI colour numbers of the default colours: red initials, black text on
// light grey, the current item on green.
constexpr int Black = 0, Red = 1, Green = 2, LightGrey = 7;

class TerminalSessionTest : public ::testing::Test {
 protected:
  // The modes the shell had are back, the alternate screen is left, the
  // cursor shows and the mouse reports are off.
  void ExpectRestored(TmuxPane& pane) {
    EXPECT_EQ(pane.ReadFile("after.txt"), pane.ReadFile("before.txt"));
    EXPECT_EQ(pane.Format("#{alternate_on}"), "0");
    EXPECT_EQ(pane.Format("#{cursor_flag}"), "1");
    EXPECT_EQ(pane.Format("#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_sgr_flag}"), "0000");
  }
};

TEST_F(TerminalSessionTest, MenuBarOnRowOneWithItsColours) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
  EXPECT_EQ(pane.Format("#{alternate_on}"), "1");
  EXPECT_EQ(pane.Format("#{cursor_flag}"), "0");
  struct Expected {
    int column;
    int foreground;
    int background;
  };
  const Expected cells[] = {{1, Black, LightGrey}, {4, Black, Green},     {5, Red, Green},
                            {6, Black, Green},     {16, Black, LightGrey}, {21, Red, LightGrey},
                            {22, Black, LightGrey}, {73, Red, LightGrey},  {79, Black, LightGrey}};
  for (const Expected& expected : cells) {
    TmuxPane::Cell cell = pane.At(expected.column, 1);
    if (cell.text != " ") {  // a blank's text colour does not show
      EXPECT_EQ(cell.foreground, expected.foreground) << "column " << expected.column;
    }
    EXPECT_EQ(cell.background, expected.background) << "column " << expected.column;
  }
  EXPECT_NE(pane.At(80, 1).background, LightGrey);  // column 80 is not part of the bar
  EXPECT_TRUE(pane.WaitFor([&] { return pane.ReadFile("scolor.dat") == "4\r\n2\r\n0\r\n15\r\n"; }));
  EXPECT_EQ(RunCommand("ls " + ShellQuote(pane.directory()) + " | grep -c LPT1.PRN"), "1\n");  // opened at start
}

TEST_F(TerminalSessionTest, HungUpTerminalEndsTheProgram) {
  int pid = 0;
  {
    TmuxPane pane(80, 25);
    ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
    pid = pane.ProgramPid();
    ASSERT_GT(pid, 0);
  }  // the server goes, and the terminal with it
  EXPECT_TRUE(WaitUntil([&] { return ProcessEnded(pid); })) << "still running";
}

TEST_F(TerminalSessionTest, AltHOpensHorizontalAndEscapeClosesIt) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
  pane.Send("\x1Bh");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Text(2, 3, 32) == HorizontalTop; })) << pane.Row(2);
  pane.Send("\x1B");
  EXPECT_TRUE(pane.WaitForRow(2, std::string(80, ' '))) << pane.Row(2);
  EXPECT_EQ(pane.Row(1), MenuBar);
}

TEST_F(TerminalSessionTest, SgrMousePressOnVerticalOpensItsBox) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
  pane.Send("\x1B[<0;36;1M\x1B[<0;36;1m");  // press and release on the V of Vertical
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Text(2, 33, 57) == VerticalTop; })) << pane.Row(2);
}

TEST_F(TerminalSessionTest, EscapeThenALetterTypedLaterIsNotAnAltKey) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
  pane.Send("\x1Bv");  // Alt-V opens Vertical
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Text(2, 33, 57) == VerticalTop; })) << pane.Row(2);
  pane.Send("\x1B");  // Escape alone closes it
  ASSERT_TRUE(pane.WaitForRow(2, std::string(80, ' '))) << pane.Row(2);
  pane.Send("h");  // a plain h at the bar: Alt-H would open Horizontal
  pane.Send("\x1B[B");  // Down opens the current item, Vertical again
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Text(2, 33, 57) == VerticalTop; })) << pane.Row(2);
  EXPECT_NE(pane.Text(2, 3, 32), HorizontalTop);
}

// F3, and Ctrl-C as Alt-X does: exit code zero and the terminal restored.
TEST_F(TerminalSessionTest, EndingKeysExitWithCodeZeroAndTheTerminalRestored) {
  const struct {
    const char* name;
    const char* bytes;
  } keys[] = {{"F3", "\x1BOR"}, {"Ctrl-C", "\x03"}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    TmuxPane pane(80, 25);
    ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
    pane.Send(key.bytes);
    EXPECT_EQ(pane.WaitForExit(), 0);
    ExpectRestored(pane);
  }
}

TEST_F(TerminalSessionTest, TerminatingAndFatalSignalsEndItWithTheTerminalRestored) {
  for (int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, SIGABRT, SIGUSR1, SIGALRM, SIGXCPU}) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    TmuxPane pane(80, 25);
    ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
    int pid = pane.ProgramPid();
    ASSERT_GT(pid, 0);
    kill(pid, signal);
    EXPECT_EQ(pane.WaitForExit(), 128 + signal);
    ExpectRestored(pane);
  }
}

TEST_F(TerminalSessionTest, StopRestoresTheTerminalAndContinueRepaints) {
  TmuxPane pane(80, 25, "xterm-256color", true);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar));
  int pid = pane.ProgramPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTSTP);
  // The shell takes over while it is stopped: it finds its own modes.
  ASSERT_EQ(pane.WaitForExit(), 128 + SIGTSTP);
  EXPECT_EQ(pane.ReadFile("after.txt"), pane.ReadFile("before.txt"));
  EXPECT_EQ(pane.Format("#{alternate_on}"), "0");
  pane.TypeLine("fg");
  EXPECT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
  EXPECT_EQ(pane.Format("#{alternate_on}"), "1");
  pane.Send("\x1Bh");  // and it reads keys again
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Text(2, 3, 32) == HorizontalTop; })) << pane.Row(2);
}

// Keys typed over the notice are dropped, as they could not be seen; Ctrl-C
// still ends the program.
TEST_F(TerminalSessionTest, SmallTerminalShowsTheNoticeUntilItIsEnlarged) {
  TmuxPane pane(70, 20);
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(1).rfind(SmallNotice, 0) == 0; })) << pane.Row(1);
  pane.Send("\x1Bh");  // Alt-H, blind
  pane.Resize(80, 25);
  EXPECT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
  EXPECT_EQ(pane.Row(2), std::string(80, ' '));  // Horizontal did not open
  pane.Resize(60, 25);
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(1).rfind(SmallNotice, 0) == 0; })) << pane.Row(1);
  pane.Resize(100, 30);
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(1).substr(0, MenuBar.size()) == MenuBar; })) << pane.Row(1);
  pane.Resize(60, 20);
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(1).rfind(SmallNotice, 0) == 0; })) << pane.Row(1);
  pane.Send("\x03");
  EXPECT_EQ(pane.WaitForExit(), 0);
  ExpectRestored(pane);
}

// Narrower than the notice: its words wrap at the edge instead of piling up
// in the last column.
TEST_F(TerminalSessionTest, ANarrowTerminalShowsTheNoticeWrapped) {
  const struct {
    int columns;
    std::vector<std::string> lines;
  } cases[] = {
      {44, {"curvecalc needs a terminal of at least 80 x", "25"}},
      {20, {"curvecalc needs a", "terminal of at least", "80 x 25"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    TmuxPane pane(c.columns, 10);
    auto shown = [&] {
      for (std::size_t i = 0; i < c.lines.size(); ++i)
        if (pane.Row((int)i + 1) != c.lines[i] + std::string(c.columns - c.lines[i].size(), ' ')) return false;
      return pane.Row((int)c.lines.size() + 1) == std::string(c.columns, ' ');
    };
    EXPECT_TRUE(pane.WaitFor(shown)) << pane.Row(1) << "\n" << pane.Row(2) << "\n" << pane.Row(3);
    pane.Resize(80, 25);
    EXPECT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
  }
}

// The entry survives the notice; a key typed while the notice shows does
// not land in it unseen.
TEST_F(TerminalSessionTest, AResizeInTheMiddleOfAnEntryKeepsItAndDropsKeysTypedBlind) {
  TmuxPane pane(80, 25);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
  pane.Send("\x1Bh");  // Horizontal
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Text(2, 3, 32) == HorizontalTop; })) << pane.Row(2);
  pane.Send("\r");  // Delta, then Degree of Curve in the second menu beside it
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Text(4, 34, 48) == " Degree of Curv"; })) << pane.Row(4);
  pane.Send("\r");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(15).find("Enter Delta Angle: ") != std::string::npos; }))
      << pane.Row(15);
  pane.Send("3");
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(16).find("Deg: 3_") != std::string::npos; })) << pane.Row(16);
  pane.Resize(60, 20);
  ASSERT_TRUE(pane.WaitFor([&] { return pane.Row(1).rfind(SmallNotice, 0) == 0; })) << pane.Row(1);
  pane.Send("9");  // typed while the notice shows
  pane.Resize(80, 25);
  ASSERT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(16).find("Deg: 3_") != std::string::npos; })) << pane.Row(16);
  EXPECT_NE(pane.Row(15).find("Enter Delta Angle: "), std::string::npos) << pane.Row(15);
  pane.Send("0");
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(16).find("Deg: 30_") != std::string::npos; })) << pane.Row(16);
  pane.Send("\r0\r0\r");
  EXPECT_TRUE(pane.WaitFor([&] { return pane.Row(15).find("Enter Degree of Curve: ") != std::string::npos; }))
      << pane.Row(15);
}

TEST_F(TerminalSessionTest, EightColourTerminalsAndLineDrawingKeepTheBar) {
  for (const char* term : {"screen", "linux"}) {
    SCOPED_TRACE(term);
    TmuxPane pane(80, 25, term);
    ASSERT_TRUE(pane.WaitForRow(1, MenuBar)) << pane.Row(1);
    EXPECT_EQ(pane.At(5, 1).foreground, Red);
    EXPECT_EQ(pane.At(5, 1).background, Green);
    pane.Send("\x1BOR");
    EXPECT_EQ(pane.WaitForExit(), 0);
    EXPECT_EQ(pane.ReadFile("after.txt"), pane.ReadFile("before.txt"));
  }
}

TEST(TerminalStartTest, StandardInputNotATerminalGivesExitOneAndOneLineOnly) {
  const char* binary = std::getenv("CURVECALC_BINARY");
  std::string program = ShellQuote(binary != nullptr ? binary : CURVECALC_BINARY);
  char pattern[] = "/tmp/curvecalc-start-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string directory = pattern;
  std::string code = RunCommand("cd " + directory + " && " + program + " < /dev/null > out.txt 2> err.txt; echo $?");
  EXPECT_EQ(code, "1\n");
  EXPECT_EQ(RunCommand("cat " + directory + "/err.txt"), "curvecalc: standard input and output must be a terminal\n");
  EXPECT_EQ(RunCommand("cat " + directory + "/out.txt"), "");
  EXPECT_EQ(RunCommand("ls " + directory), "err.txt\nout.txt\n");  // no printer file, no colours file
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

}  // namespace
