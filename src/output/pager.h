#pragma once

#include <string>
#include <vector>

// Rows of a table on one screen page.
inline constexpr int ScreenPageRows = 14;

// The pause after a page: the box under the rows, a key or button, then the
// window cleared. True when it ended with Escape (CancelFlag is left set).
bool PausePage();

// The rows one a line in the current window, pausing after every full page
// and after the last row. Escape at a full page's pause ends the table.
// Returns how many rows were shown.
std::size_t PageRowsOnScreen(const std::vector<std::string>& rows);
