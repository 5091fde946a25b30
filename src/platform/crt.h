#pragma once

#include <string>
#include <string_view>

// The 80 x 25 text machine the program draws on: a cell buffer (a code page
// 437 character and a colour attribute per cell) with text windows.
// Columns and rows are counted from 1.

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

struct Cell {
  unsigned char ch = ' ';
  unsigned char attr = 7;  // low nibble text colour, bits 4-6 background, bit 7 blink
};

// The window: cursor positions are relative to it; a position outside it is
// ignored; writing wraps at its right edge; a line break on its bottom row, or
// a character written into its bottom-right cell, scrolls it up one row.
// Setting a window puts the cursor at its top-left cell.
void Window(int left, int top, int right, int bottom);
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void ClrScr();
// 0-15; a value above 15 blinks.
void TextColor(int color);
// Only the low three bits reach the attribute.
void TextBackground(int color);
int TextAttr();

// Text is UTF-8 in the source and lands as code page 437 in the cells.
void Write(std::string_view text);
void WriteChar(unsigned char cp437);
// Carriage return and line feed.
void WriteLn();
// "w:d" (see FormatReal).
void WriteReal(double value, int width, int decimals);

bool KeyPressed();
int ReadKey();
void Delay(int milliseconds);
// Calls of the three above so far. The program's loops test the mouse and
// then poll the keyboard, so a change marks the end of one loop pass.
unsigned long InputPolls();

// For the backends and the tests.
const Cell& ScreenCell(int column, int row);
// The row as UTF-8 text, 80 characters.
std::string ScreenRowText(int row);
// Grows on every change of a cell; a presenter compares it.
unsigned long ScreenGeneration();
// Blank screen in light grey on black, full window, cursor home.
void ResetCrt();
