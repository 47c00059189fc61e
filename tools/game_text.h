// Turning UTF-8 sample texts into the game's text encoding: ASCII as single bytes, every other
// character as a two-byte GBK code (the encoding of the sample "chifont.dat").
#pragma once
#include <cstdint>
#include <string>

// Characters GBK cannot hold become '?'.
std::string Utf8ToGameText(const std::string& utf8);
// The Unicode character of a two-byte GBK code, or 0 when the code maps to none.
uint32_t GbkToUnicode(uint8_t lead, uint8_t trail);
