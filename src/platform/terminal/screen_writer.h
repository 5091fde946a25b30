#pragma once

#include <array>
#include <string>

#include "platform/crt.h"

// The cells of the 80 x 25 screen to the bytes that show them on a terminal,
// at its top-left corner. Pure: it keeps what the terminal shows, the cursor
// and the colour last set, and writes only the cells that changed.

// How code page 437 characters reach the terminal: as UTF-8; box lines by the
// DEC line-drawing set and the rest as ASCII stand-ins; or ASCII alone.
enum class GlyphSet { Utf8, DecGraphics, Ascii };

struct WriterOptions {
  GlyphSet glyphs = GlyphSet::Utf8;
  // Bright text as 90-97; on an 8-colour terminal as bold instead.
  bool sixteenColors = true;
};

using ScreenImage = std::array<Cell, ScreenColumns * ScreenRows>;

// The cell buffer as it stands now.
ScreenImage CaptureScreen();

class ScreenWriter {
 public:
  explicit ScreenWriter(WriterOptions options = {}) : options_(options) {}

  // Appends the bytes that turn what the terminal shows into the image.
  void Present(const ScreenImage& image, std::string& out);
  // The terminal's content, cursor and colour are unknown (a resize, a
  // return from the shell): the next Present writes every cell.
  void Invalidate();

 private:
  void MoveTo(int column, int row, std::string& out);
  void SetAttr(unsigned char attr, std::string& out);
  void Glyph(unsigned char ch, std::string& out);

  WriterOptions options_;
  ScreenImage shown_{};
  bool valid_ = false;
  int cursorColumn_ = -1;  // from 0; -1 unknown
  int cursorRow_ = -1;
  int attr_ = -1;  // -1 unknown
  bool lineDrawing_ = false;
};

// The SGR parameters of a DOS attribute for a terminal whose colour is not
// known: "0;30;47" and the like.
std::string AttrParameters(unsigned char attr, bool sixteenColors);
