// Windows-1252, the code page of the game's Latin text: one byte's Unicode code point.
#pragma once
#include <cstdint>

// The five codes 1252 leaves undefined become '?'.
uint32_t PlatCp1252ToUnicode(uint8_t byte);
