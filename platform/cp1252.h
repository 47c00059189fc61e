// Windows-1252, the code page of the game's Latin text: one byte's Unicode code point, and UTF-8
// text as those bytes.
#pragma once
#include <cstdint>
#include <string>

// The five codes 1252 leaves undefined become '?'.
uint32_t PlatCp1252ToUnicode(uint8_t byte);
// The byte of a code point; 0 when 1252 has none for it (and for U+0000).
uint8_t PlatUnicodeToCp1252(uint32_t codePoint);
// The characters of UTF-8 text that 1252 has, in order; the rest and malformed sequences are left
// out.
std::string PlatCp1252FromUtf8(const char* utf8);
