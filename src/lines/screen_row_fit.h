#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Table rows on the screen: a row that reaches the 80th column wraps onto a
// second line and pushes the page's first rows off the top. A row that would
// is made shorter without ever losing a digit.

inline constexpr std::size_t ScreenRowWidth = 79;

// The row within width if its blanks allow: its trailing blanks go first,
// then its indent, then one blank at a time from the widest gap between two
// fields (leftmost first), each gap keeping one. A row already within width,
// or one whose fields alone are too wide, keeps what it has left.
std::string SqueezeBlanks(std::string row, std::size_t width = ScreenRowWidth);

// The row format(0) gives, squeezed; while its fields alone are still too
// wide, format(n) is asked for the row with n fewer decimals in its numbers
// (rounded again from the values, never cut), up to maxFewerDecimals.
std::string FitScreenRow(const std::function<std::string(int fewerDecimals)>& format, int maxFewerDecimals,
                         std::size_t width = ScreenRowWidth);
