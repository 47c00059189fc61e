// The picture record, the blit rectangle and the picture kinds that every drawing routine shares.
#pragma once
#include <cstddef>
#include <cstdint>

struct PLATSURFACE;

enum : uint16_t {
    PIC_OPAQUE = 0,
    PIC_COLORKEY = 1,        // pixels of colour 255 are left out
    PIC_RLE = 0x2000,        // run-length sprite decoded into a keyed surface
    PIC_RLE_MEMORY = 0x2001, // run-length sprite held in memory, drawn by the software blitter
    PIC_SKIP = 0xFFFF,       // the software blitter draws nothing and reports success
};

enum : uint8_t {
    PIC_TRANSPARENT = 255, // the colour key of keyed and run-length pictures
};

// Source x, source y, destination x, destination y, width, height.
struct BLITRECT {
    int16_t sx, sy, dx, dy, w, h;
};

// The part of a picture that a blit may read (as source) or write (as destination).
struct PICCLIP {
    int16_t x, y, width, height;
};

struct PICTURE {
    int16_t width; // pixels per row; in a locked copy, the pitch in bytes
    int16_t height;
    PLATSURFACE* surface; // the picture's surface, or null for a memory picture
    uint8_t* pixels;      // locked memory, a memory picture's pixels, or run-length data
    int16_t x, y;         // place on the screen, or the hot spot of a loaded sprite image
    PICCLIP clip;
    uint16_t kind;
    uint8_t* backup;     // pixel copy, run-length data or the whole entry block; null if none
    uint32_t backupSize; // bytes at backup
    uint8_t backupRle;   // the backup (or, held in memory, the pixels) is run-length data
    uint16_t level;      // blend level of run-length drawing: 0 opaque, 1 translucent, 2 additive
};
