#include "lines/screen_row_fit.h"

std::string SqueezeBlanks(std::string row, std::size_t width) {
  if (row.size() <= width) return row;
  const std::size_t lastField = row.find_last_not_of(' ');
  if (lastField == std::string::npos) return row.substr(0, width);
  row.erase(lastField + 1);
  if (row.size() > width) row.erase(0, row.find_first_not_of(' '));
  while (row.size() > width) {
    // The widest run of blanks between two fields.
    std::size_t widestAt = std::string::npos, widest = 1;
    for (std::size_t i = 0; i < row.size();) {
      if (row[i] != ' ') {
        ++i;
        continue;
      }
      const std::size_t end = row.find_first_not_of(' ', i);
      if (end - i > widest) {
        widest = end - i;
        widestAt = i;
      }
      i = end;
    }
    if (widestAt == std::string::npos) break;
    row.erase(widestAt, 1);
  }
  return row;
}

std::string FitScreenRow(const std::function<std::string(int fewerDecimals)>& format, int maxFewerDecimals,
                         std::size_t width) {
  std::string row = SqueezeBlanks(format(0), width);
  for (int fewer = 1; row.size() > width && fewer <= maxFewerDecimals; ++fewer) row = SqueezeBlanks(format(fewer), width);
  return row;
}
