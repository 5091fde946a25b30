#include "platform/terminal/terminal_caps.h"

#include <curses.h>
#include <term.h>

namespace {

struct KeyCapability {
  const char* name;
  int scanCode;
};

constexpr KeyCapability KeyCapabilities[] = {
    {"kcuu1", 72}, {"kcud1", 80}, {"kcub1", 75}, {"kcuf1", 77}, {"khome", 71}, {"kend", 79},
    {"kich1", 82}, {"kdch1", 83}, {"kpp", 73},   {"knp", 81},   {"kf1", 59},   {"kf2", 60},
    {"kf3", 61},   {"kf4", 62},   {"kf5", 63},   {"kf6", 64},   {"kf7", 65},   {"kf8", 66},
    {"kf9", 67},   {"kf10", 68},
};

// Drops terminfo padding ("$<5>").
std::string WithoutPadding(const char* text) {
  std::string result;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      while (*p != '\0' && *p != '>') ++p;
      if (*p == '\0') break;
      continue;
    }
    result += *p;
  }
  return result;
}

// The string capability, or nullptr when the description lacks it.
const char* StringCap(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

TerminalCaps LookUpTerminalCaps(const char* term) {
  TerminalCaps caps;
  std::string name = term != nullptr ? term : "";
  if (StartsWith(name, "linux") || StartsWith(name, "con")) caps.keyboardProtocols = false;
  int error = 0;
  if (name.empty() || setupterm(name.c_str(), -1, &error) != OK) return caps;
  if (const char* smcup = StringCap("smcup")) {
    caps.enterScreen = WithoutPadding(smcup);
    const char* rmcup = StringCap("rmcup");
    caps.leaveScreen = rmcup != nullptr ? WithoutPadding(rmcup) : "";
  } else {
    caps.enterScreen.clear();
    caps.leaveScreen.clear();
  }
  if (const char* civis = StringCap("civis")) caps.hideCursor = WithoutPadding(civis);
  if (const char* cnorm = StringCap("cnorm")) caps.showCursor = WithoutPadding(cnorm);
  int colors = tigetnum(const_cast<char*>("colors"));
  if (colors > 0) caps.colors = colors;
  // xterm's own description says 8, but every xterm shows 90-97.
  if (StartsWith(name, "xterm") && caps.colors < 16) caps.colors = 16;
  caps.lineDrawing = StringCap("acsc") != nullptr;
  for (const KeyCapability& key : KeyCapabilities) {
    const char* bytes = StringCap(key.name);
    if (bytes != nullptr && bytes[0] == '\x1B' && bytes[1] != '\0') caps.keys.push_back({bytes, key.scanCode});
  }
  del_curterm(cur_term);
  return caps;
}

GlyphSet ChooseGlyphs(const TerminalCaps& caps, const std::string& term, const std::string& codeset) {
  GlyphSet fallback = caps.lineDrawing ? GlyphSet::DecGraphics : GlyphSet::Ascii;
  const bool utf8Locale = codeset == "UTF-8" || codeset == "utf8";
  // The Linux console in UTF-8 mode ignores the line-drawing character set
  // (boxes would show as lqqqk), so it gets UTF-8 too; in the C locale it
  // may be in either mode and the line-drawing set is the safe choice.
  if (StartsWith(term, "linux")) return utf8Locale ? GlyphSet::Utf8 : fallback;
  if (utf8Locale || codeset == "ANSI_X3.4-1968" || codeset.empty()) return GlyphSet::Utf8;
  return fallback;
}

std::string EnterBytes(const TerminalCaps& caps) {
  std::string bytes = caps.enterScreen;
  bytes += "\x1B[?7l";  // no autowrap: the bottom-right cell never scrolls
  bytes += caps.hideCursor;
  bytes += "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
  // modifyOtherKeys for Ctrl-Enter; Alt as an ESC prefix, since xterm in a
  // UTF-8 locale otherwise sends Alt-H as the letter è.
  if (caps.keyboardProtocols) bytes += "\x1B[>4;1m\x1B[?1036s\x1B[?1036h";
  bytes += "\x1B[0m\x1B[H\x1B[2J";
  return bytes;
}

std::string LeaveBytes(const TerminalCaps& caps) {
  std::string bytes = "\x1B[?1006l\x1B[?1002l\x1B[?1000l";
  if (caps.keyboardProtocols) bytes += "\x1B[?1036r\x1B[>4m";
  bytes += "\x1B[0m\x1B(B\x1B[?7h";
  bytes += caps.showCursor;
  // Without an alternate screen the program's last screen would stay.
  bytes += caps.leaveScreen.empty() ? std::string("\x1B[H\x1B[2J") : caps.leaveScreen;
  return bytes;
}
