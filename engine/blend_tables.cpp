// Colour-mix tables: built by a nearest-colour search over the palette, cached in "mapper.idx"
// so that the slow search runs only when the file is missing or unsound.
#include "engine/blend_tables.h"

#include <cstdio>
#include <cstring>

#include "engine/blit_table_hooks.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "platform/files.h"

// Start-up tries the cache file first; only when that fails are the tables computed from a palette
// and written back for the next run. This block is owned here but also used by the blitter, so
// whatever replaces, refills or frees it must call HandTablesToBlitter afterwards.
uint8_t* g_BlendTables;

namespace {
const char* const kCacheName = "mapper.idx";

// An existing block is reused, so building for another palette overwrites the tables in place.
bool AllocTables() {
    if (!g_BlendTables) g_BlendTables = (uint8_t*)MemAlloc(BLEND_TABLES_SIZE);
    return g_BlendTables != nullptr;
}

// 60 % of the sprite's colour and 40 % of the background, truncated toward zero.
int Translucent(int a, int b) {
    // Sprite 10 over background 63 gives 10 + 21 = 31; sprite 63 over background 10 gives 63 - 21
    // = 42.
    return a + (int)(0.4 * (double)(b - a));
}
} // namespace

int NearestColour(const uint8_t* palette, int count, int r, int g, int b) {
    int best = 0;
    // -1 means nothing compared yet, since a real distance is at least 0. With a count of 0 the
    // result is entry 0.
    long bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        long dr = palette[i * 3] - r, dg = palette[i * 3 + 1] - g, db = palette[i * 3 + 2] - b;
        long d = dr * dr + dg * dg + db * db;
        if (d == 0) return i;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void FillBlendTables(const uint8_t* palette, uint8_t* tables) {
    for (int a = 0; a < 256; ++a) {
        const uint8_t* pa = palette + a * 3;
        for (int b = 0; b < 256; ++b) {
            const uint8_t* pb = palette + b * 3;
            // The sprite colour must be the high byte of the index, because BlendRun looks up s <<
            // 8 | d. Two searches of up to 208 entries for each of 65,536 pairs make this the slow
            // step.
            tables[a * 256 + b] =
                (uint8_t)NearestColour(palette, BLEND_SEARCH_COLOURS, Translucent(pa[0], pb[0]),
                                       Translucent(pa[1], pb[1]), Translucent(pa[2], pb[2]));
            // The sums are not capped at 63: 40 + 40 searches for 80, and the entry closest to
            // that point wins.
            tables[BLEND_TABLE_SIZE + a * 256 + b] = (uint8_t)NearestColour(
                palette, BLEND_SEARCH_COLOURS, pa[0] + pb[0], pa[1] + pb[1], pa[2] + pb[2]);
        }
    }
}

void BuildBlendTablesRgb(const uint8_t* palette) {
    if (!AllocTables()) return;
    FillBlendTables(palette, g_BlendTables);
    HandTablesToBlitter();
}

void BuildBlendTables(const PALETTE* palette) {
    if (palette) BuildBlendTablesRgb(palette->v);
}

void FreeBlendTables() {
    MemFree(g_BlendTables);
    // Cleared before the hand-over, so that the blitter is given null and not the freed block.
    g_BlendTables = nullptr;
    HandTablesToBlitter();
}

int ReadBlendTableCache() {
    FILE* f = PlatOpenRead(kCacheName);
    if (!f) return 0;
    // Stays -1 when seeking fails, which then fails the length test below.
    long length = -1;
    if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
    // A file of another length was not written by this program and must not be blended with.
    if (length != (long)BLEND_TABLES_SIZE || fseek(f, 0, SEEK_SET) != 0) {
        printf("%s has %ld bytes instead of %u; the tables are built again\n", kCacheName, length,
               (unsigned)BLEND_TABLES_SIZE);
        fclose(f);
        return 0;
    }
    // Read into a separate block, so that a short read leaves the tables in use untouched.
    uint8_t* block = (uint8_t*)MemAlloc(BLEND_TABLES_SIZE);
    bool ok = block && fread(block, 1, BLEND_TABLES_SIZE, f) == BLEND_TABLES_SIZE;
    fclose(f);
    if (!ok) {
        MemFree(block);
        return 0;
    }
    MemFree(g_BlendTables);
    g_BlendTables = block;
    HandTablesToBlitter();
    return 1;
}

int WriteBlendTableCache() {
    if (!g_BlendTables) return 0;
    FILE* f = PlatOpenWrite(kCacheName);
    if (!f) return 0;
    bool ok = fwrite(g_BlendTables, 1, BLEND_TABLES_SIZE, f) == BLEND_TABLES_SIZE;
    // fclose stands first so that the file is closed even after a failed write; it also flushes
    // buffered bytes, so its failure counts as a failed write.
    ok = fclose(f) == 0 && ok;
    return ok ? 1 : 0;
}

namespace {
int BuildAndWrite(const uint8_t* palette) {
    BuildBlendTablesRgb(palette);
    if (!g_BlendTables) return 0;
    WriteBlendTableCache(); // a cache that cannot be written is skipped silently
    return 2;
}
} // namespace

int LoadBlendTablesRgb(const uint8_t* palette) {
    if (ReadBlendTableCache()) return 1;
    return BuildAndWrite(palette);
}

int LoadBlendTables(RESPACK* bitmaps) {
    if (ReadBlendTableCache()) return 1;
    // Tested only after the cache, which needs no pack.
    if (!bitmaps) return 0;
    PICTURE* picture = NewPictureRecord();
    if (!picture) return 0;
    uint8_t* palette = LoadPcxPack(bitmaps, BLEND_PALETTE_ENTRY, picture, 0, 0, 0);
    // Only the returned palette is wanted; it is a separate block, freed once the tables are
    // built.
    FreePictureData(picture);
    MemFree(picture);
    if (!palette) {
        printf("no palette for the blend tables in entry %d\n", (int)BLEND_PALETTE_ENTRY);
        return 0;
    }
    int result = BuildAndWrite(palette);
    MemFree(palette);
    return result;
}
