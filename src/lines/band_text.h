#pragma once

#include <string>
#include <string_view>

// A catalogue keeps each message as its words, lines split by '\n'; where a
// line sits in its row of the band or a box is the screen's business, kept
// beside it as a placement. The command line says the same words as one
// sentence, so reframing a box never changes what a command prints.

// Blanks before the text, blanks after it, then blanks up to width (0: none).
struct RowPlacement {
  int lead = 0;
  int trail = 0;
  int width = 0;
};

std::string PlaceInRow(std::string_view text, const RowPlacement& placement);

// Line (from 0) of a text, empty past its last line.
std::string_view LineOf(std::string_view text, int line);

// The lines as one sentence: joined by a blank, runs of blanks made one, no
// blank at either end.
std::string SentenceOf(std::string_view text);

// The words of an error box over the help band, two rows inside a frame 72
// columns wide.
struct BoxText {
  std::string_view text;
  RowPlacement rows[2];
};

// A row of the box, "│" at both ends.
std::string BoxRow(const BoxText& box, int row);
