#include "lines/band_text.h"

std::string PlaceInRow(std::string_view text, const RowPlacement& placement) {
  std::string row(placement.lead, ' ');
  row += text;
  row.append(placement.trail, ' ');
  if ((int)row.size() < placement.width) row.append(placement.width - row.size(), ' ');
  return row;
}

std::string_view LineOf(std::string_view text, int line) {
  for (; line > 0; --line) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

std::string SentenceOf(std::string_view text) {
  std::string sentence;
  bool blank = false;
  for (char ch : text) {
    if (ch == ' ' || ch == '\n') {
      blank = !sentence.empty();
      continue;
    }
    if (blank) sentence += ' ';
    blank = false;
    sentence += ch;
  }
  return sentence;
}

std::string BoxRow(const BoxText& box, int row) { return "│" + PlaceInRow(LineOf(box.text, row), box.rows[row]) + "│"; }
