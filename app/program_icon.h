// Puts icon 101 on the program's window.
#pragma once
#include <cstdint>
#include <vector>

struct ICONGRID;

// The grid as red, green, blue, alpha quads; characters without a colour are transparent.
std::vector<uint8_t> IconPixels(const ICONGRID& grid);
// Sets the program's icon on the open window; 1 when it was set.
int ShowProgramIcon();
