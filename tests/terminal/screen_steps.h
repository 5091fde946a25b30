#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_pane.h"

// Key runs that several terminal tests start from.

inline const std::string Down = "\x1B[B";

// Waits for a row that starts with start.
bool RowStarts(TmuxPane& pane, int row, const std::string& start);

// A key run sent once the screen is ready for it, and the row that shows it
// was taken.
struct ScreenStep {
  std::string keys;  // sent first; none for the opening screen
  int row;
  std::string start;
};

// Each step in turn; a step whose row does not come fails, naming it.
::testing::AssertionResult RunSteps(TmuxPane& pane, const std::vector<ScreenStep>& steps);

// From the opening screen: Horizontal, Radius & Delta, a radius of 1000 ft and
// a delta of 30 degrees, then PC Station in the known-station menu; returns at
// "Enter PC Station: ". The known-station menu's band still shows the
// curve's tangent and length. A step that does not come fails, naming it.
::testing::AssertionResult SimpleCurveToPcPrompt(TmuxPane& pane);

// The blank-separated fields of a text.
std::vector<std::string> Fields(const std::string& text);

// A station as the tables write it: 12+34.56, 100000003+92.58, -0+07.41,
// or in metres 1+234.567.
bool IsStation(const std::string& field);

// The table rows on the screen from row first down, while a row begins with
// a station; each as shown, all 80 columns.
std::vector<std::string> ShownStationRows(TmuxPane& pane, int first);

// The rows of the printer file that begin with a station, in order, without
// their line ends or form feeds.
std::vector<std::string> PrintedStationRows(const std::string& printed);
