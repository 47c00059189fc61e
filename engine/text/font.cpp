// Font images, table selection and text metrics. Every glyph number and offset taken from a font
// file is checked against the file's size; a glyph the file does not hold draws nothing.
#include "engine/text/font.h"

#include <cstdio>

#include "engine/memory.h"
#include "platform/files.h"
#include "platform/little_endian.h"

namespace {
// Both files stay in memory whole as MemAlloc blocks. This one starts with a 16-bit glyph count,
// then one 32-bit offset per glyph from the start of the file; each offset leads to a width byte,
// a height byte and the pixels.
uint8_t* s_sysFont;
size_t s_sysSize;
uint32_t s_glyphCount;
uint8_t* s_chiFont;
size_t s_chiSize;
int s_table;
int s_height;

// The glyph record's offset, or 0 when the record's two header bytes lie outside the file.
uint32_t GlyphRecord(uint32_t glyph) {
    // A number below s_glyphCount has its offset entry inside the file, because SetFontImages
    // checked the whole offset table before storing the count.
    if (!s_sysFont || glyph >= s_glyphCount) return 0;
    uint32_t offset = GetLE32(s_sysFont + 2 + 4 * glyph);
    // The sum is made in 64 bits so that an offset near the 32-bit limit cannot wrap and pass.
    if (offset < 2 || (uint64_t)offset + 2 > s_sysSize) return 0;
    return offset;
}

// A table's height is that of its first glyph: table 2 reads glyph 256. It is 0 when that record
// is missing.
int TableHeight(int n) {
    uint32_t record = GlyphRecord((uint32_t)n * FONT_TABLE_SIZE);
    return record ? s_sysFont[record + 1] : 0;
}

// The caller owns the returned block. The size means something only when the result is not null,
// since a failed length query leaves -1 in it.
uint8_t* ReadWhole(const char* name, size_t* size) {
    FILE* f = PlatOpenRead(name);
    if (!f) {
        printf("%s file not found!\n", name);
        return nullptr;
    }
    uint8_t* data = nullptr;
    long length = -1;
    if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
    if (length >= 0 && fseek(f, 0, SEEK_SET) == 0) {
        // An empty file still gets a one-byte block, so it counts as read, with size 0.
        data = (uint8_t*)MemAlloc(length ? (size_t)length : 1);
        if (data && fread(data, 1, (size_t)length, f) != (size_t)length) {
            MemFree(data);
            data = nullptr;
        }
    }
    fclose(f);
    *size = (size_t)length;
    if (!data) printf("%s cannot be read\n", name);
    return data;
}
} // namespace

// Both blocks belong to this function from the call on and are freed on each failing path. The
// fonts held before are released first, so a refused image leaves no font at all.
int SetFontImages(uint8_t* sysFont, size_t sysSize, uint8_t* chiFont, size_t chiSize) {
    FreeFonts();
    if (!sysFont || sysSize < 2) {
        MemFree(sysFont);
        MemFree(chiFont);
        return 0;
    }
    uint32_t count = GetLE16(sysFont);
    // For example, 256 glyphs need at least 2 + 4 x 256 = 1026 bytes.
    if (2 + 4 * (uint64_t)count > sysSize) {
        printf("sysfont.dat: %u glyphs announced, the file is too short\n", count);
        MemFree(sysFont);
        MemFree(chiFont);
        return 0;
    }
    s_sysFont = sysFont;
    s_sysSize = sysSize;
    s_glyphCount = count;
    s_chiFont = chiFont;
    s_chiSize = chiFont ? chiSize : 0;
    s_table = 0;
    // TableHeight reads the image, size and count, so it must come after they are set.
    s_height = TableHeight(0);
    return 1;
}

// The fonts already held survive a file that cannot be read, because they are only replaced in
// SetFontImages.
int LoadFonts() {
    size_t sysSize = 0, chiSize = 0;
    uint8_t* sysFont = ReadWhole("sysfont.dat", &sysSize);
    if (!sysFont) return 0;
    uint8_t* chiFont = ReadWhole("chifont.dat", &chiSize);
    if (!chiFont) {
        MemFree(sysFont);
        return 0;
    }
    return SetFontImages(sysFont, sysSize, chiFont, chiSize);
}

int FontsLoaded() {
    return s_sysFont != nullptr;
}

void FreeFonts() {
    MemFree(s_sysFont);
    MemFree(s_chiFont);
    s_sysFont = s_chiFont = nullptr;
    s_sysSize = s_chiSize = 0;
    s_glyphCount = 0;
    s_table = 0;
    s_height = 0;
}

int SelectFont(int n) {
    // A partly filled table can be selected: with 130 glyphs, tables 0 and 1 exist.
    if (n < 0 || (uint64_t)n * FONT_TABLE_SIZE >= s_glyphCount) return 0;
    s_table = n;
    s_height = TableHeight(n);
    return 1;
}

int SelectedFontTable() {
    return s_table;
}

int SelectedFontHeight() {
    return s_height;
}

int CharByteCount(const char* text) {
    uint8_t lead = (uint8_t)text[0];
    if (lead == 0) return 0;
    if (!(lead & 0x80)) return 1;
    return text[1] ? 2 : 0;
}

void GetCharGlyph(const char* text, GLYPHVIEW* out) {
    *out = GLYPHVIEW{nullptr, 0, 0, 0};
    int bytes = CharByteCount(text);
    if (bytes == 2) {
        // Each lead byte covers 256 glyphs: bytes 0x81 0x40 give 1 x 256 + 64 = 320, whose pixels
        // start at byte 10240.
        uint32_t glyph = ((uint32_t)(uint8_t)text[0] - 0x80) * 256 + (uint8_t)text[1];
        out->width = CHIFONT_SIZE;
        out->height = CHIFONT_SIZE;
        out->doubleByte = 1;
        if (s_chiFont && (uint64_t)(glyph + 1) * CHIFONT_GLYPH_BYTES <= s_chiSize)
            out->pixels = s_chiFont + (size_t)glyph * CHIFONT_GLYPH_BYTES;
        return;
    }
    if (bytes == 0) return;
    uint32_t record = GlyphRecord((uint32_t)s_table * FONT_TABLE_SIZE + (uint8_t)text[0]);
    if (!record) return;
    out->width = s_sysFont[record];
    out->height = s_height;
    // Every glyph of a table is drawn with the table's height, so a record shorter than that
    // would be read past its end: such a glyph keeps its width and draws nothing.
    if ((uint64_t)record + 2 + (uint64_t)out->width * s_height <= s_sysSize)
        out->pixels = s_sysFont + record + 2;
}

// Markup and control codes are measured like any other character; only the layout interprets them.
int TextWidth(const char* text) {
    int width = 0;
    for (int n; (n = CharByteCount(text)) != 0; text += n) {
        GLYPHVIEW glyph;
        GetCharGlyph(text, &glyph);
        width += glyph.width;
    }
    return width;
}

int GlyphWidth(const char* text) {
    GLYPHVIEW glyph;
    GetCharGlyph(text, &glyph);
    return glyph.width;
}

int TextByteLength(const char* text) {
    int length = 0;
    for (int n; (n = CharByteCount(text + length)) != 0;)
        length += n;
    return length;
}
