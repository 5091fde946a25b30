#pragma once

#include <string>
#include <vector>

// What stands on a terminal too small for the screen: the notice's words on
// as many lines as the width needs (a word wider than the terminal cut at its
// edge), and no more lines than the terminal has rows.
std::vector<std::string> SmallNoticeLines(int columns, int rows);
