// The BMP reader: the file header's signature and pixel offset, the info header (the 40-byte one
// and its longer successors, or the older 12-byte one with 16-bit sides and a colour table of
// 3-byte entries), the colour table, and the pixel data from the offset on; its rows are decoded
// by the platform's bitmap decoder. A refused entry keeps the one line that says why.
#include "engine/bmp_image.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "platform/bitmap_formats.h"
#include "platform/dib_rows.h"
#include "platform/little_endian.h"
#include "platform/refusal_line.h"

// What the reader takes from either kind of info header.
struct BMPFIELDS {
    uint32_t infoSize = 0; // as the file has it
    int32_t width = 0, height = 0;
    uint32_t planes = 0, bits = 0, compression = 0;
    uint32_t coloursUsed = 0; // the header's field; the older header has none
    uint32_t entrySize = 4;   // bytes a colour table entry takes in the file
};

namespace {
enum : uint32_t {
    BMP_FILE_HEADER = 14,
    BMP_SIGNATURE = 0x4D42,
    BMP_CORE_INFO = 12, // the older header: 16-bit sides, 3-byte colour table entries
    BMP_INFO_MIN = 40,
    FILE_PIXEL_OFFSET = 10,
    CORE_WIDTH = 4,
    CORE_HEIGHT = 6,
    CORE_PLANES = 8,
    CORE_BITS = 10,
    INFO_WIDTH = 4,
    INFO_HEIGHT = 8,
    INFO_PLANES = 12,
    INFO_BITS = 14,
    INFO_COMPRESSION = 16,
    INFO_SIZE_IMAGE = 20,
    INFO_COLOURS_USED = 32,
};

// The signature and the info header; 0 with the reason when they are not a BMP's.
int ReadFields(const uint8_t* bytes, uint32_t size, BMPFIELDS* f, char* why) {
    // A file cut after its "B" is a BMP cut short, named as such below.
    if (!bytes || size == 0 || bytes[0] != (BMP_SIGNATURE & 0xFF) ||
        (size >= 2 && GetLE16(bytes) != BMP_SIGNATURE))
        return PlatRefuse(why, BMP_REFUSAL_SIZE, "not a BMP (it does not start with \"BM\")");
    if (size < BMP_FILE_HEADER + 4)
        return PlatRefuse(why, BMP_REFUSAL_SIZE,
                          "BMP entry is damaged: its %u bytes hold no info header", size);
    const uint8_t* info = bytes + BMP_FILE_HEADER;
    const uint32_t blockSize = size - BMP_FILE_HEADER;
    f->infoSize = GetLE32(info);
    if (f->infoSize != BMP_CORE_INFO && f->infoSize < BMP_INFO_MIN)
        return PlatRefuse(
            why, BMP_REFUSAL_SIZE,
            "BMP entry is damaged: an info header of %u bytes is not read (only 12, or "
            "40 and more)",
            f->infoSize);
    if (f->infoSize > blockSize)
        return PlatRefuse(why, BMP_REFUSAL_SIZE,
                          "BMP entry is damaged: its info header of %u bytes runs past its end (%u "
                          "bytes after the file header)",
                          f->infoSize, blockSize);
    if (f->infoSize == BMP_CORE_INFO) {
        f->width = GetLE16(info + CORE_WIDTH);
        f->height = GetLE16(info + CORE_HEIGHT); // unsigned: always the bottom row first
        f->planes = GetLE16(info + CORE_PLANES);
        f->bits = GetLE16(info + CORE_BITS);
        f->entrySize = 3;
        return 1;
    }
    f->width = (int32_t)GetLE32(info + INFO_WIDTH);
    f->height = (int32_t)GetLE32(info + INFO_HEIGHT);
    f->planes = GetLE16(info + INFO_PLANES);
    f->bits = GetLE16(info + INFO_BITS);
    f->compression = GetLE32(info + INFO_COMPRESSION);
    f->coloursUsed = GetLE32(info + INFO_COLOURS_USED);
    return 1;
}

// Where the pixels start in the file, as the file header's offset says: writers may leave a gap
// after the colour table, or write a longer table than the colours they use. 0 with the reason
// when it points inside the headers and the table, when the table or the offset lie past the
// end, or when it leaves the rows (`rowBytes`, 0 for coded data) no room before the end.
int PixelsAt(const uint8_t* bytes, uint32_t size, uint64_t table, uint64_t rowBytes, uint32_t* at,
             char* why) {
    const uint32_t offset = GetLE32(bytes + FILE_PIXEL_OFFSET);
    const uint64_t tableEnd = BMP_FILE_HEADER + table;
    if (offset < tableEnd)
        return PlatRefuse(why, BMP_REFUSAL_SIZE,
                          "BMP entry is damaged: its pixel offset %u points inside its headers and "
                          "colour table, which end at byte %llu",
                          offset, (unsigned long long)tableEnd);
    if (tableEnd > size)
        return PlatRefuse(
            why, BMP_REFUSAL_SIZE,
            "BMP entry is damaged: its colour table ends at byte %llu, past its end (%u "
            "bytes)",
            (unsigned long long)tableEnd, size);
    if (offset > size)
        return PlatRefuse(why, BMP_REFUSAL_SIZE,
                          "BMP entry is damaged: its pixel offset %u lies past its end (%u bytes)",
                          offset, size);
    if (offset + rowBytes > size)
        return PlatRefuse(
            why, BMP_REFUSAL_SIZE,
            "BMP entry is damaged: its pixel offset %u leaves %u bytes for %llu bytes of "
            "rows",
            offset, size - offset, (unsigned long long)rowBytes);
    *at = offset;
    return 1;
}

// The sizes the fields give lie inside what is read; 0 with the reason.
int CheckFields(const BMPFIELDS& f, uint32_t colours, char* why) {
    const int64_t rows = f.height < 0 ? -(int64_t)f.height : f.height;
    if (f.width <= 0 || rows == 0)
        return PlatRefuse(why, BMP_REFUSAL_SIZE,
                          "BMP entry is damaged: a picture of %d x %lld pixels", f.width,
                          (long long)rows);
    if (f.compression == PLAT_BI_RGB && (f.bits == 0 || f.bits > 32))
        return PlatRefuse(why, BMP_REFUSAL_SIZE, "BMP entry is damaged: %u bits a pixel", f.bits);
    if ((f.bits >= 1 && f.bits <= 8 && colours > (1u << f.bits)) || colours > 256)
        return PlatRefuse(why, BMP_REFUSAL_SIZE,
                          "BMP entry is damaged: %u colours for %u bits a pixel", colours, f.bits);
    return 1;
}

// The older header held as the 40-byte one, so that every caller sees one form.
void WriteInfoHeader(uint8_t* block, const BMPFIELDS& f, uint32_t colours) {
    memset(block, 0, BMP_INFO_MIN);
    SetLE32(block, BMP_INFO_MIN);
    SetLE32(block + INFO_WIDTH, (uint32_t)f.width);
    SetLE32(block + INFO_HEIGHT, (uint32_t)f.height);
    SetLE16(block + INFO_PLANES, f.planes);
    SetLE16(block + INFO_BITS, f.bits);
    SetLE32(block + INFO_COLOURS_USED, colours);
}
} // namespace

BMPIMAGE::BMPIMAGE(const uint8_t* bytes, uint32_t size) {
    Load(bytes, size);
}

BMPIMAGE::~BMPIMAGE() {
    MemFree(m_Block);
}

void BMPIMAGE::Load(const uint8_t* bytes, uint32_t size) {
    BMPFIELDS f;
    if (!ReadFields(bytes, size, &f, m_Refusal)) return;
    const bool indexed = f.bits >= 1 && f.bits <= 8;
    const uint32_t colours = f.coloursUsed == 0 && indexed ? 1u << f.bits : f.coloursUsed;
    const int64_t rows = f.height < 0 ? -(int64_t)f.height : f.height;
    const uint64_t table = (uint64_t)f.infoSize + (uint64_t)colours * f.entrySize;
    // Plain rows have a size the header gives; coded data runs to the end of the entry, and
    // the decoder (DecodeRows) bounds it.
    const uint64_t stride = (((uint64_t)(f.width > 0 ? f.width : 0) * f.bits + 31) / 32) * 4;
    const uint64_t rowBytes = f.compression == PLAT_BI_RGB ? stride * (uint64_t)rows : 0;
    uint32_t offset = 0;
    // Rows beyond what 32 bits count cannot lie in any entry (and their product would wrap).
    if (f.compression == PLAT_BI_RGB && rows > 0 && stride > UINT32_MAX / (uint64_t)rows) {
        PlatRefuse(m_Refusal, BMP_REFUSAL_SIZE,
                   "BMP entry is damaged: %lld rows of %llu bytes are more than it holds",
                   (long long)rows, (unsigned long long)stride);
        return;
    }
    if (!CheckFields(f, colours, m_Refusal) ||
        !PixelsAt(bytes, size, table, rowBytes, &offset, m_Refusal))
        return;
    if (f.infoSize == BMP_CORE_INFO)
        LoadCore(bytes, size, f, colours, offset);
    else
        LoadInfo(bytes, size, f.infoSize, colours, offset);
    if (!m_Block) {
        PlatRefuse(m_Refusal, BMP_REFUSAL_SIZE, "BMP: no memory for a picture of %u bytes", size);
        return;
    }
    // A coded image's size is that of its codes, not of the rows they make.
    if (GetLE32(m_Block + INFO_SIZE_IMAGE) == 0)
        SetLE32(m_Block + INFO_SIZE_IMAGE,
                f.compression == PLAT_BI_RGB ? (uint32_t)f.width * (uint32_t)rows : m_BitsSize);
}

// The block as the file holds it after its file header.
void BMPIMAGE::LoadInfo(const uint8_t* bytes, uint32_t size, uint32_t infoSize, uint32_t colours,
                        uint32_t offset) {
    const uint32_t blockSize = size - BMP_FILE_HEADER;
    m_Block = (uint8_t*)MemAlloc(blockSize);
    if (!m_Block) return;
    memcpy(m_Block, bytes + BMP_FILE_HEADER, blockSize);
    if (GetLE32(m_Block + INFO_COLOURS_USED) == 0) SetLE32(m_Block + INFO_COLOURS_USED, colours);
    m_Colours = colours;
    m_Info = m_Block;
    m_ColourTable = m_Block + infoSize;
    m_Bits = m_Block + (offset - BMP_FILE_HEADER);
    m_BitsSize = size - offset;
}

// The older header's block: the 40-byte header, the table in 4-byte entries, then the pixels.
void BMPIMAGE::LoadCore(const uint8_t* bytes, uint32_t size, const BMPFIELDS& f, uint32_t colours,
                        uint32_t offset) {
    const uint32_t tableSize = colours * 4, pixels = size - offset;
    m_Block = (uint8_t*)MemAlloc(BMP_INFO_MIN + tableSize + pixels);
    if (!m_Block) return;
    WriteInfoHeader(m_Block, f, colours);
    const uint8_t* from = bytes + BMP_FILE_HEADER + BMP_CORE_INFO;
    uint8_t* to = m_Block + BMP_INFO_MIN;
    for (uint32_t i = 0; i < colours; ++i, from += 3, to += 4)
        to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = 0;
    memcpy(m_Block + BMP_INFO_MIN + tableSize, bytes + offset, pixels);
    m_Colours = colours;
    m_Info = m_Block;
    m_ColourTable = m_Block + BMP_INFO_MIN;
    m_Bits = m_Block + BMP_INFO_MIN + tableSize;
    m_BitsSize = pixels;
}

int BMPIMAGE::DecodeRows(std::vector<uint8_t>* rows, char* why, size_t whySize) const {
    if (!m_Info) {
        if (rows) rows->clear();
        if (why && whySize) snprintf(why, whySize, "%s", m_Refusal);
        return 0;
    }
    PLATDIB dib;
    dib.width = GetWidth();
    dib.height = GetHeight();
    dib.bitCount = (uint16_t)GetBitsPerPixel();
    dib.compression = GetCompression();
    dib.bits = m_Bits;
    dib.size = m_BitsSize;
    return PlatDibRows(dib, rows, why, whySize);
}

int BMPIMAGE::GetWidth() const {
    return m_Info ? (int32_t)GetLE32(m_Info + INFO_WIDTH) : 0;
}

int BMPIMAGE::GetHeight() const {
    return m_Info ? (int32_t)GetLE32(m_Info + INFO_HEIGHT) : 0;
}

int BMPIMAGE::GetBitsPerPixel() const {
    return m_Info ? GetLE16(m_Info + INFO_BITS) : 0;
}

uint32_t BMPIMAGE::GetCompression() const {
    return m_Info ? GetLE32(m_Info + INFO_COMPRESSION) : 0;
}
