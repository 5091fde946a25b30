#pragma once

#include <string_view>

// The double-line entry box on rows 14-18, columns 1-77, drawn in the window
// 1, 14, 80, 20 after clearing it; that window stays active. The "■" in its
// top-left corner is the close box. innerLine is the box's fourth row (row
// 17), 77 characters with its borders.
void DrawEntryBox(std::string_view innerLine);

// "║", 75 blanks, "║": an empty row of the box.
inline constexpr std::string_view EmptyBoxLine =
    "║                                                                           ║";
