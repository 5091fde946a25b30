#include "numbers/number_text.h"

#include <charconv>

std::string NumberText(double value) {
  if (value == 0.0) return "0";  // never "-0"
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}
