// The shade table: a difference scaled by a level of 0..63, for shaded drawing.
#pragma once
#include <cstdint>

enum : int { SHADE_TABLE_SIZE = 64 * 128 };

// Entry l x 128 + 63 + v = (v x l) >> 6 for level l 0..63 and difference v -63..63; the last
// byte of each row is not set (left 0).
extern int8_t* g_ShadeTable;

// Builds the table when it is null; 1, or 0 without memory.
int BuildShadeTable();
void FreeShadeTable();
