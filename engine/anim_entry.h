// Animation entries as an animation pack stores them: the header, the image ids and the frame
// records, read field by field and checked, with the index of each frame's first record.
#pragma once
#include <cstdint>

enum : uint32_t {
    ANIMENTRY_HEADER_BYTES = 20,
    ANIMFRAME_BYTES = 14,
    ANIM_MAX_FRAMES = 65536, // frame numbers are 16-bit
};

enum : uint16_t {
    ANIM_WORD_CODE = 0x8000, // image word bit: the low 15 bits are a frame code
    ANIM_WORD_END = 0xFFFF,  // image word of the record that ends the list
};

// One frame record: an image part, a frame code or the end of the list.
struct ANIMFRAME {
    uint16_t frame;
    uint16_t image;           // image index, ANIM_WORD_CODE + code, or ANIM_WORD_END
    int16_t x;                // part position, or a sound code's effect number
    int16_t y;                // part position, or a sound code's pan
    uint16_t blend;           // 0 opaque, 1 translucent, 2 additive
    int16_t scrollX, scrollY; // view scroll of walking figures
};

struct ANIMENTRYINFO {
    uint32_t frameCount;
    uint32_t mode; // as stored; a loaded sequence starts in loop mode all the same
    uint32_t imageCount;
    uint32_t* imageIds;     // imageCount ids (MemAlloc), or null
    ANIMFRAME* records;     // the records in file order, the end record last (MemAlloc)
    uint32_t recordCount;   // including the end record
    ANIMFRAME** frameIndex; // frameCount pointers to each frame's first record, or null
};

// Reads an entry of `size` bytes. A list offset or image table outside the entry, a record
// running past it, frame numbers out of order or not below the frame count, or an image index
// not below the image count make it fail (0, a diagnostic line, `out` cleared); 1 on success.
int ParseAnimEntry(const uint8_t* entry, uint32_t size, ANIMENTRYINFO* out);
// Frees what ParseAnimEntry allocated and clears the record.
void FreeAnimEntryInfo(ANIMENTRYINFO* info);
