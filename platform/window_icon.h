// The window's icon: an image of 8-bit red, green, blue and alpha quads, row by row.
#pragma once
#include <cstdint>
#include <vector>

// Sets the icon of the open window (the headless backend keeps it); 0 without a window or for
// a size outside 1..256.
int PlatSetWindowIcon(const uint8_t* rgba, int width, int height);
// The icon last set (headless and tests), and its size.
const std::vector<uint8_t>& PlatWindowIcon(int* width, int* height);
