// The two colour-mix tables of translucent and additive sprite drawing, their cache file
// "mapper.idx", and the nearest-colour search they are built with.
#pragma once
#include <cstddef>
#include <cstdint>

struct PALETTE;
class RESPACK;

enum : uint32_t {
    BLEND_TABLE_SIZE = 65536,
    BLEND_TABLES_SIZE = 2 * BLEND_TABLE_SIZE, // also the exact length of "mapper.idx"
    BLEND_SEARCH_COLOURS = 208,               // mixes never give entries 208..255
};

// Table 1 (translucent) then table 2 (additive); entry a x 256 + b mixes sprite colour a over
// background colour b. Null until built or read.
extern uint8_t* g_BlendTables;

// Nearest of palette entries 0..count-1 to a 6-bit colour: smallest squared distance, the first
// exact match ends the search, ties go to the lowest index. `palette` is 256 x {r, g, b}.
int NearestColour(const uint8_t* palette, int count, int r, int g, int b);
// Fills the 131,072 bytes at `tables` for a palette of 6-bit values.
void FillBlendTables(const uint8_t* palette, uint8_t* tables);
// Builds g_BlendTables (allocated when null; nothing without memory) and hands the tables to the
// blitter.
void BuildBlendTablesRgb(const uint8_t* palette);
void FreeBlendTables();
// The same for a PALETTE.
void BuildBlendTables(const PALETTE* palette);

// Reads "mapper.idx" into g_BlendTables; 0 (nothing changed) when it is missing or its length is
// not exactly that of the tables (a diagnostic line for the latter).
int ReadBlendTableCache();
// Writes g_BlendTables to "mapper.idx" in the user directory; 0 when it cannot be written.
int WriteBlendTableCache();
// The start-up step: the cache when it is sound, else the tables built from `palette` and
// written. Returns 1 when the cache was used, 2 when the tables were built, 0 without memory.
int LoadBlendTablesRgb(const uint8_t* palette);

enum : int { BLEND_PALETTE_ENTRY = 54 }; // the PCX entry of "bitmaps.dat" whose palette is used

// The start-up step over "bitmaps.dat": the cache when it is sound, else the tables built from
// the palette of entry 54 (the screen palette is not changed) and written. 0 when neither works.
int LoadBlendTables(RESPACK* bitmaps);
