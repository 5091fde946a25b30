#include "platform/terminal/small_notice.h"

#include <sstream>

namespace {

const char SmallNotice[] = "curvecalc needs a terminal of at least 80 x 25";

}  // namespace

std::vector<std::string> SmallNoticeLines(int columns, int rows) {
  std::vector<std::string> lines;
  if (columns <= 0 || rows <= 0) return lines;
  const std::size_t width = (std::size_t)columns;
  std::istringstream words(SmallNotice);
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += " " + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // Autowrap is off: text past the last column would pile up in it.
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > (std::size_t)rows) lines.resize((std::size_t)rows);
  return lines;
}
