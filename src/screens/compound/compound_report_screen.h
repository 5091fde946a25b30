#pragma once

#include <string>
#include <vector>

// The compound curve report (compound/compound_report.h) in the work area: a
// window from row 2 down to bottomRow, cleared in the menu colours, the lines
// written one under the other.
void ShowCompoundReport(const std::vector<std::string>& lines, int bottomRow);
