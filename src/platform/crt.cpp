#include "platform/crt.h"

#include "numbers/real_format.h"
#include "platform/backend.h"
#include "platform/cp437.h"

namespace {

struct CrtState {
  Cell cells[ScreenRows][ScreenColumns];
  int left = 1, top = 1, right = ScreenColumns, bottom = ScreenRows;
  int x = 1, y = 1;  // relative to the window
  unsigned char attr = 7;
  unsigned long generation = 0;
};

CrtState crt;

int WindowWidth() { return crt.right - crt.left + 1; }
int WindowHeight() { return crt.bottom - crt.top + 1; }

void ScrollWindowUp() {
  for (int row = crt.top; row < crt.bottom; ++row)
    for (int col = crt.left; col <= crt.right; ++col) crt.cells[row - 1][col - 1] = crt.cells[row][col - 1];
  for (int col = crt.left; col <= crt.right; ++col) crt.cells[crt.bottom - 1][col - 1] = Cell{' ', crt.attr};
  ++crt.generation;
}

void LineFeed() {
  if (crt.y < WindowHeight()) {
    ++crt.y;
  } else {
    ScrollWindowUp();
  }
}

void PutCell(unsigned char ch) {
  Cell& cell = crt.cells[crt.top + crt.y - 2][crt.left + crt.x - 2];
  if (cell.ch != ch || cell.attr != crt.attr) {
    cell = Cell{ch, crt.attr};
    ++crt.generation;
  }
  if (++crt.x > WindowWidth()) {
    crt.x = 1;
    LineFeed();
  }
}

}  // namespace

void Window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > ScreenColumns || bottom > ScreenRows || left > right || top > bottom) return;
  crt.left = left;
  crt.top = top;
  crt.right = right;
  crt.bottom = bottom;
  crt.x = 1;
  crt.y = 1;
}

void GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > WindowWidth() || y > WindowHeight()) return;
  crt.x = x;
  crt.y = y;
}

int WhereX() { return crt.x; }
int WhereY() { return crt.y; }

void ClrScr() {
  for (int row = crt.top; row <= crt.bottom; ++row)
    for (int col = crt.left; col <= crt.right; ++col) crt.cells[row - 1][col - 1] = Cell{' ', crt.attr};
  ++crt.generation;
  crt.x = 1;
  crt.y = 1;
}

void TextColor(int color) {
  unsigned char blink = color > 15 ? 0x80 : 0;
  crt.attr = (unsigned char)((crt.attr & 0x70) | (color & 0x0F) | blink);
}

void TextBackground(int color) { crt.attr = (unsigned char)((crt.attr & 0x8F) | ((color & 0x07) << 4)); }

int TextAttr() { return crt.attr; }

void WriteChar(unsigned char ch) {
  switch (ch) {
    case '\r':
      crt.x = 1;
      return;
    case '\n':
      LineFeed();
      return;
    default:
      PutCell(ch);
  }
}

void Write(std::string_view text) {
  for (char ch : Utf8ToCp437(text)) WriteChar((unsigned char)ch);
}

void WriteLn() {
  WriteChar('\r');
  WriteChar('\n');
}

void WriteReal(double value, int width, int decimals) { Write(FormatReal(value, width, decimals)); }

namespace {
unsigned long inputPolls = 0;
}

bool KeyPressed() {
  ++inputPolls;
  return Backend().KeyPressed();
}

int ReadKey() {
  ++inputPolls;
  return Backend().ReadKey();
}

void Delay(int milliseconds) {
  ++inputPolls;
  Backend().Delay(milliseconds);
}

unsigned long InputPolls() { return inputPolls; }

const Cell& ScreenCell(int column, int row) {
  static const Cell outside{};
  if (column < 1 || row < 1 || column > ScreenColumns || row > ScreenRows) return outside;
  return crt.cells[row - 1][column - 1];
}

std::string ScreenRowText(int row) {
  std::string text;
  for (int col = 1; col <= ScreenColumns; ++col) text += Cp437ToUtf8(ScreenCell(col, row).ch);
  return text;
}

unsigned long ScreenGeneration() { return crt.generation; }

void ResetCrt() {
  unsigned long generation = crt.generation + 1;
  crt = CrtState{};
  crt.generation = generation;
}
