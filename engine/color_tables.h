// The colour table of the shaded drawing modes and the 15-bit colour to palette index table.
#pragma once
#include <cstdint>

enum : int { COLOR15_TABLE_SIZE = 32768 };

// 256 entries of {red, green, blue, 0}; null until BuildColorTables makes it.
extern uint8_t* g_ColorTable;

// Index of a 15-bit colour made of 6-bit values: red / 2 x 1,024 + green / 2 x 32 + blue / 2.
inline int Colour15Index(int r, int g, int b) {
    return (r / 2) * 1024 + (g / 2) * 32 + b / 2;
}
// Fills g_ColorTable from the palette (256 x {r, g, b}, 6-bit) and writes the 15-bit table, the
// nearest of all 256 entries, into the first 32,768 bytes of the blend-table block; prints its
// progress. Allocates what is missing; 0 without memory.
int BuildColorTables(const uint8_t* palette);
// The same with a ready-made 15-bit table (as version-6 PCX entries carry).
int SetColorTables(const uint8_t* palette, const uint8_t* table15);
void FreeColorTable();
