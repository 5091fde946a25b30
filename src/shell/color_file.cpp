#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/text_files.h"
#include "shell/color_settings.h"

namespace {

const char* const colorFileName = "scolor.dat";
// Four colour numbers need a few bytes; a huge file is not read whole.
constexpr std::size_t colorFileReadLimit = 4096;

bool IsBlank(char ch) { return std::isspace((unsigned char)ch) != 0; }

// One value: nothing when the text at pos is not a colour number.
std::optional<int> ReadColor(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos == text.size()) return 0;  // a short file reads as 0
  if (text[pos] == '+') ++pos;
  std::size_t first = pos;
  int value = 0;
  while (pos < text.size() && std::isdigit((unsigned char)text[pos])) {
    value = value * 10 + (text[pos] - '0');
    if (value > 255) return std::nullopt;
    ++pos;
  }
  if (pos == first || (pos < text.size() && !IsBlank(text[pos]))) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ColorSettings> ParseColorSettings(std::string_view text) {
  // A file without a single number is what a save cut short by a full disk
  // leaves; all zeros would be black on black, with no way to the Options.
  if (std::all_of(text.begin(), text.end(), IsBlank)) return ColorSettings{};
  ColorSettings settings;
  int* fields[] = {&settings.firstLetterColor, &settings.pointerColor, &settings.foregroundColor,
                   &settings.backgroundColor};
  std::size_t pos = 0;
  for (int* field : fields) {
    std::optional<int> value = ReadColor(text, pos);
    if (!value) return std::nullopt;
    *field = *value;
  }
  return settings;
}

std::string ColorSettingsText(const ColorSettings& settings) {
  std::string text;
  for (int value :
       {settings.firstLetterColor, settings.pointerColor, settings.foregroundColor, settings.backgroundColor})
    text += std::to_string(value) + "\r\n";
  return text;
}

void LoadColorSettings() {
  colors = ColorSettings{};
  std::string text;
  if (!ReadTextFile(colorFileName, text, colorFileReadLimit)) {
    // A file that is there but cannot be read is left alone.
    std::error_code error;
    if (std::filesystem::exists(FilePath(colorFileName), error) || error) return;
    if (!WriteTextFileAtomic(colorFileName, ColorSettingsText(colors)) ||
        !ReadTextFile(colorFileName, text, colorFileReadLimit))
      return;
  }
  colors = ParseColorSettings(text).value_or(ColorSettings{});
}

bool SaveColorSettings() {
  // A colour file made read-only stays as it is, though the rename that
  // replaces it would not ask.
  const std::string path = FilePath(colorFileName);
  if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return false;
  return WriteTextFileAtomic(colorFileName, ColorSettingsText(colors));
}
