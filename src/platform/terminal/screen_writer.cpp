#include "platform/terminal/screen_writer.h"

#include <vector>

#include "platform/cp437.h"

namespace {

// DOS colour numbers have red and blue where ANSI has blue and red.
int AnsiColor(int dosColor) { return (dosColor & 2) | ((dosColor & 1) << 2) | ((dosColor & 4) >> 2); }

struct AttrParts {
  int foreground;  // SGR number
  int background;
  bool bold;
  bool blink;
};

AttrParts PartsOf(unsigned char attr, bool sixteenColors) {
  int text = attr & 0x0F;
  bool bright = text & 8;
  AttrParts parts;
  parts.foreground = (bright && sixteenColors ? 90 : 30) + AnsiColor(text & 7);
  parts.background = 40 + AnsiColor((attr >> 4) & 7);
  parts.bold = bright && !sixteenColors;
  parts.blink = attr & 0x80;
  return parts;
}

void Csi(std::string& out, const std::string& body) {
  out += "\x1B[";
  out += body;
}

// Stand-ins for the characters a terminal without UTF-8 lacks: the DEC
// line-drawing letter (0 for none) and the ASCII character.
struct StandIn {
  unsigned char cp437;
  char dec;
  char ascii;
};

constexpr StandIn StandIns[] = {
    {0xB3, 'x', '|'}, {0xBA, 'x', '|'}, {0xC4, 'q', '-'}, {0xCD, 'q', '='}, {0xDA, 'l', '+'}, {0xBF, 'k', '+'},
    {0xC0, 'm', '+'}, {0xD9, 'j', '+'}, {0xC3, 't', '+'}, {0xB4, 'u', '+'}, {0xC2, 'w', '+'}, {0xC1, 'v', '+'},
    {0xC5, 'n', '+'}, {0xC9, 'l', '+'}, {0xBB, 'k', '+'}, {0xC8, 'm', '+'}, {0xBC, 'j', '+'}, {0xCC, 't', '+'},
    {0xB9, 'u', '+'}, {0xCB, 'w', '+'}, {0xCA, 'v', '+'}, {0xCE, 'n', '+'}, {0xB5, 'u', '+'}, {0xB6, 'u', '+'},
    {0xB7, 'k', '+'}, {0xB8, 'k', '+'}, {0xBD, 'j', '+'}, {0xBE, 'j', '+'}, {0xC6, 't', '+'}, {0xC7, 't', '+'},
    {0xCF, 'v', '+'}, {0xD0, 'v', '+'}, {0xD1, 'w', '+'}, {0xD2, 'w', '+'}, {0xD3, 'm', '+'}, {0xD4, 'm', '+'},
    {0xD5, 'l', '+'}, {0xD6, 'l', '+'}, {0xD7, 'n', '+'}, {0xD8, 'n', '+'}, {0xB0, 'a', '#'}, {0xB1, 'a', '#'},
    {0xB2, 'a', '#'}, {0xDB, 'a', '#'}, {0xF8, 'f', 'o'}, {0xF1, 'g', '+'}, {0xFA, '~', '.'}, {0xF9, '~', '.'},
    {0xFE, 0, '*'},   {0x10, 0, '>'},   {0x11, 0, '<'},   {0x1E, 0, '^'},   {0x1F, 0, 'v'},   {0x00, 0, ' '},
};

const StandIn* FindStandIn(unsigned char ch) {
  for (const StandIn& entry : StandIns)
    if (entry.cp437 == ch) return &entry;
  return nullptr;
}

}  // namespace

ScreenImage CaptureScreen() {
  ScreenImage image;
  for (int row = 0; row < ScreenRows; ++row)
    for (int col = 0; col < ScreenColumns; ++col) image[row * ScreenColumns + col] = ScreenCell(col + 1, row + 1);
  return image;
}

std::string AttrParameters(unsigned char attr, bool sixteenColors) {
  AttrParts parts = PartsOf(attr, sixteenColors);
  std::string body = "0";
  if (parts.bold) body += ";1";
  if (parts.blink) body += ";5";
  body += ";" + std::to_string(parts.foreground) + ";" + std::to_string(parts.background);
  return body;
}

void ScreenWriter::Invalidate() {
  valid_ = false;
  cursorColumn_ = -1;
  cursorRow_ = -1;
  attr_ = -1;
  lineDrawing_ = false;
}

void ScreenWriter::MoveTo(int column, int row, std::string& out) {
  if (row == cursorRow_ && column == cursorColumn_) return;
  if (row == cursorRow_ && cursorColumn_ >= 0) {
    Csi(out, std::to_string(column + 1) + "G");
  } else if (row == 0 && column == 0) {
    Csi(out, "H");
  } else {
    Csi(out, std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H");
  }
  cursorColumn_ = column;
  cursorRow_ = row;
}

void ScreenWriter::SetAttr(unsigned char attr, std::string& out) {
  if (attr_ == attr) return;
  if (attr_ < 0) {
    Csi(out, AttrParameters(attr, options_.sixteenColors) + "m");
  } else {
    AttrParts now = PartsOf((unsigned char)attr_, options_.sixteenColors);
    AttrParts next = PartsOf(attr, options_.sixteenColors);
    std::vector<std::string> changes;
    if (now.bold != next.bold) changes.push_back(next.bold ? "1" : "22");
    if (now.blink != next.blink) changes.push_back(next.blink ? "5" : "25");
    if (now.foreground != next.foreground || now.bold != next.bold) changes.push_back(std::to_string(next.foreground));
    if (now.background != next.background) changes.push_back(std::to_string(next.background));
    std::string body;
    for (const std::string& change : changes) body += (body.empty() ? "" : ";") + change;
    Csi(out, body + "m");
  }
  attr_ = attr;
}

void ScreenWriter::Glyph(unsigned char ch, std::string& out) {
  if (options_.glyphs == GlyphSet::Utf8) {
    AppendUtf8(out, ch == 0 ? U' ' : Cp437ToUnicode(ch));
    return;
  }
  char plain = ch >= 0x20 && ch < 0x7F ? (char)ch : '?';
  const StandIn* standIn = FindStandIn(ch);
  if (standIn != nullptr) plain = standIn->ascii;
  bool drawLine = options_.glyphs == GlyphSet::DecGraphics && standIn != nullptr && standIn->dec != 0;
  if (drawLine != lineDrawing_) {
    out += drawLine ? "\x1B(0" : "\x1B(B";
    lineDrawing_ = drawLine;
  }
  out += drawLine ? standIn->dec : plain;
}

void ScreenWriter::Present(const ScreenImage& image, std::string& out) {
  for (int row = 0; row < ScreenRows; ++row) {
    for (int col = 0; col < ScreenColumns; ++col) {
      const Cell& cell = image[row * ScreenColumns + col];
      Cell& shown = shown_[row * ScreenColumns + col];
      if (valid_ && shown.ch == cell.ch && shown.attr == cell.attr) continue;
      MoveTo(col, row, out);
      SetAttr(cell.attr, out);
      Glyph(cell.ch, out);
      shown = cell;
      // Past the last column the cursor's place depends on the terminal.
      if (++cursorColumn_ >= ScreenColumns) cursorColumn_ = -1;
    }
  }
  if (lineDrawing_) {
    out += "\x1B(B";
    lineDrawing_ = false;
  }
  valid_ = true;
}
