#pragma once

#include <optional>
#include <string>
#include <string_view>

// The four screen colours, kept between runs in scolor.dat.
struct ColorSettings {
  int firstLetterColor = 4;
  int pointerColor = 2;
  int foregroundColor = 0;
  int backgroundColor = 15;
};

extern ColorSettings colors;

// Menu text colours: foregroundColor on backgroundColor.
void UseMenuColors();

// scolor.dat: four decimal integers in the order of the fields, one a line
// with CR LF. On reading any white space separates them, a value missing at
// the end of the file reads as 0 and the rest of the fourth line is skipped;
// a file with no number at all reads as the defaults; nothing when a value is
// not an integer from 0 to 255.
std::optional<ColorSettings> ParseColorSettings(std::string_view text);
std::string ColorSettingsText(const ColorSettings& settings);

// Reads scolor.dat into colors, creating it with the defaults when there is
// none. A file that cannot be created or read, or holds a value that is not a
// colour, leaves the defaults in use (the file is not touched).
void LoadColorSettings();
// Replaces scolor.dat with colors; false when it could not be written (the
// old file then stays as it was).
bool SaveColorSettings();
