#include "screen_steps.h"

#include <regex>
#include <sstream>

bool RowStarts(TmuxPane& pane, int row, const std::string& start) {
  return pane.WaitFor([&] { return pane.Row(row).rfind(start, 0) == 0; });
}

::testing::AssertionResult RunSteps(TmuxPane& pane, const std::vector<ScreenStep>& steps) {
  for (const ScreenStep& step : steps) {
    if (!step.keys.empty()) pane.Send(step.keys);
    if (!RowStarts(pane, step.row, step.start))
      return ::testing::AssertionFailure() << "row " << step.row << " never began \"" << step.start
                                           << "\"; it shows \"" << pane.Row(step.row) << "\"";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SimpleCurveToPcPrompt(TmuxPane& pane) {
  return RunSteps(pane, {
      {"", 1, "    Horizontal"},
      {"\x1Bh", 5, "   │ Radius"},
      {Down + Down + "\r", 3, "   │ Delta                  ► │ │ Delta"},
      {"\r", 15, "║ Enter Radius in feet: "},
      {"1000\r", 15, "║ Enter Delta Angle: "},
      {"30\r0\r0\r", 15, "                    │ PC Station"},
      {"\r", 15, "║ Enter PC Station: "},
  });
}

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::istringstream in(text);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

bool IsStation(const std::string& field) {
  static const std::regex station("-?[0-9]+\\+([0-9]{2}\\.[0-9]{2}|[0-9]{3}\\.[0-9]{3})");
  return std::regex_match(field, station);
}

std::vector<std::string> ShownStationRows(TmuxPane& pane, int first) {
  std::vector<std::string> rows;
  for (int row = first; row <= 25; ++row) {
    const std::string shown = pane.Row(row);
    const std::vector<std::string> fields = Fields(shown);
    if (fields.empty() || !IsStation(fields[0])) break;
    rows.push_back(shown);
  }
  return rows;
}

std::vector<std::string> PrintedStationRows(const std::string& printed) {
  std::vector<std::string> rows;
  std::string line;
  std::istringstream in(printed);
  while (std::getline(in, line)) {
    std::string text;
    for (char ch : line)
      if (ch != '\r' && ch != '\f') text += ch;
    const std::vector<std::string> fields = Fields(text);
    if (!fields.empty() && IsStation(fields[0])) rows.push_back(text);
  }
  return rows;
}
