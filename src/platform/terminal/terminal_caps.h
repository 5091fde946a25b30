#pragma once

#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_writer.h"

// What the user's terminal can do, from its terminfo description, with the
// common xterm sequences where the description is missing or silent.
struct TerminalCaps {
  std::string enterScreen = "\x1B[?1049h";  // alternate screen
  std::string leaveScreen = "\x1B[?1049l";  // empty: the terminal has none
  std::string hideCursor = "\x1B[?25l";
  std::string showCursor = "\x1B[?12l\x1B[?25h";
  int colors = 16;
  bool lineDrawing = true;
  // xterm's modifyOtherKeys and metaSendsEscape; consoles that would read
  // them as colours get neither.
  bool keyboardProtocols = true;
  std::vector<ExtraKey> keys;
};

// The description of the terminal named (TERM); xterm's when there is none.
TerminalCaps LookUpTerminalCaps(const char* term);

// UTF-8 in a UTF-8 locale and in the C locale (terminals today are UTF-8
// whatever LANG says); on the Linux console UTF-8 only in a UTF-8 locale;
// line drawing elsewhere; ASCII where neither works.
GlyphSet ChooseGlyphs(const TerminalCaps& caps, const std::string& term, const std::string& codeset);

// The bytes that set the terminal up for the run and those that undo them.
std::string EnterBytes(const TerminalCaps& caps);
std::string LeaveBytes(const TerminalCaps& caps);
