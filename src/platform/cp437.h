#pragma once

#include <string>
#include <string_view>

// Screen cells hold code page 437 characters; source text is UTF-8.
char32_t Cp437ToUnicode(unsigned char ch);
// '?' for a character code page 437 does not have.
unsigned char UnicodeToCp437(char32_t code);
std::string Cp437ToUtf8(unsigned char ch);
// Decodes UTF-8 text into code page 437 bytes.
std::string Utf8ToCp437(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
