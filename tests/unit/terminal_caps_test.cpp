#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminal_caps.h"

namespace {

struct GlyphCase {
  const char* term;
  const char* codeset;
  bool lineDrawing;
  GlyphSet expected;
};

TEST(TerminalCapsTest, GlyphsFollowTheLocaleAndTheConsole) {
  const GlyphCase cases[] = {
      {"xterm-256color", "UTF-8", true, GlyphSet::Utf8},
      {"xterm-256color", "ANSI_X3.4-1968", true, GlyphSet::Utf8},  // LANG=C in a UTF-8 terminal
      {"xterm-256color", "ISO-8859-1", true, GlyphSet::DecGraphics},
      {"vt52", "ISO-8859-1", false, GlyphSet::Ascii},
      {"linux", "UTF-8", true, GlyphSet::Utf8},  // the console in UTF-8 mode ignores line drawing
      {"linux", "ANSI_X3.4-1968", true, GlyphSet::DecGraphics},
      {"linux", "ISO-8859-1", true, GlyphSet::DecGraphics},
  };
  for (const GlyphCase& c : cases) {
    TerminalCaps caps;
    caps.lineDrawing = c.lineDrawing;
    EXPECT_EQ(ChooseGlyphs(caps, c.term, c.codeset), c.expected) << c.term << " " << c.codeset;
  }
}

TEST(TerminalCapsTest, LeavingUndoesEverythingEnteringSwitchedOn) {
  TerminalCaps caps;
  std::string enter = EnterBytes(caps);
  std::string leave = LeaveBytes(caps);
  for (const char* on : {"\x1B[?1049h", "\x1B[?25l", "\x1B[?7l", "\x1B[?1000h", "\x1B[?1002h", "\x1B[?1006h", "\x1B[>4;1m", "\x1B[?1036h"})
    EXPECT_NE(enter.find(on), std::string::npos) << "enter lacks " << on + 1;
  for (const char* off : {"\x1B[?1049l", "\x1B[?25h", "\x1B[?7h", "\x1B[?1000l", "\x1B[?1002l", "\x1B[?1006l", "\x1B[>4m", "\x1B[?1036r", "\x1B[0m", "\x1B(B"})
    EXPECT_NE(leave.find(off), std::string::npos) << "leave lacks " << off + 1;
  // The alternate screen is left last, so nothing is written to the shell's screen.
  EXPECT_EQ(leave.substr(leave.size() - 8), "\x1B[?1049l");
}

TEST(TerminalCapsTest, LinuxConsoleGetsNoKeyboardProtocolAndAClearedScreenAtTheEnd) {
  TerminalCaps caps = LookUpTerminalCaps("linux");
  EXPECT_FALSE(caps.keyboardProtocols);  // the console would read CSI > 4;1 m as colours
  EXPECT_TRUE(caps.enterScreen.empty());
  EXPECT_EQ(caps.colors, 8);
  std::string leave = LeaveBytes(caps);
  EXPECT_EQ(leave.find("\x1B[>4m"), std::string::npos);
  EXPECT_EQ(EnterBytes(caps).find("\x1B[>4;1m"), std::string::npos);
  EXPECT_EQ(leave.substr(leave.size() - 7), "\x1B[H\x1B[2J");
}

TEST(TerminalCapsTest, UnknownTerminalFallsBackToXterm) {
  TerminalCaps caps = LookUpTerminalCaps("no-such-terminal-here");
  EXPECT_EQ(caps.enterScreen, "\x1B[?1049h");
  EXPECT_EQ(caps.colors, 16);
  EXPECT_TRUE(caps.keyboardProtocols);
}

TEST(TerminalCapsTest, XtermKeyStringsComeFromTerminfo) {
  TerminalCaps caps = LookUpTerminalCaps("xterm");
  EXPECT_EQ(caps.colors, 16);  // xterm says 8 but shows 90-97
  bool f3 = false;
  for (const ExtraKey& key : caps.keys) f3 |= key.bytes == "\x1BOR" && key.scanCode == 61;
  EXPECT_TRUE(f3);
}

}  // namespace
