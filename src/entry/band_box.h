#pragma once

#include <string_view>

#include "lines/band_text.h"

// What the box does with keys and clicks that came before it showed.
enum class EarlierInput { Answers, Forgotten };

// An error box over the help band: a single-line frame on rows 22-25,
// columns 3-76, with the two given 74-character lines (borders included) on
// rows 23 and 24; then waits for a key or button, reporting Escape into
// CancelFlag. Leaves the window 1, 1, 79, 25.
void ShowBandBox(std::string_view row23, std::string_view row24, EarlierInput earlier = EarlierInput::Answers);

// The same box with its words placed in the frame.
void ShowBandBox(const BoxText& box, EarlierInput earlier = EarlierInput::Answers);
