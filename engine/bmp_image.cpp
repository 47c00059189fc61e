// The BMP reader: the file header's signature and pixel offset, the info header, the colour
// table of 4-byte entries, and the pixel data from the offset on; its rows are decoded by the
// platform's bitmap decoder.
#include "engine/bmp_image.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "platform/dib_rows.h"
#include "platform/little_endian.h"

namespace {
enum : uint32_t {
    BMP_FILE_HEADER = 14,
    BMP_SIGNATURE = 0x4D42,
    BMP_INFO_MIN = 40,
    FILE_PIXEL_OFFSET = 10,
    INFO_WIDTH = 4,
    INFO_HEIGHT = 8,
    INFO_BITS = 14,
    INFO_COMPRESSION = 16,
    INFO_SIZE_IMAGE = 20,
    INFO_COLOURS_USED = 32,
};

// Where the pixels start in the block after the file header, as the file header's offset says:
// writers may leave a gap after the colour table, or write a longer table than the colours they
// use. 0 with a line naming the offset when it points inside the headers and the table or past
// the end, or leaves the rows (`rowBytes`, 0 for coded data) no room before the end.
int PixelsAt(const uint8_t* bytes, uint32_t size, uint64_t table, uint64_t rowBytes, uint32_t* at) {
    const uint32_t offset = GetLE32(bytes + FILE_PIXEL_OFFSET);
    const uint64_t tableEnd = BMP_FILE_HEADER + table;
    if (offset < tableEnd) {
        fprintf(stderr,
                "BMP entry is damaged: its pixel offset %u points inside its headers and colour "
                "table, which end at byte %llu\n",
                offset, (unsigned long long)tableEnd);
        return 0;
    }
    if (offset > size) {
        fprintf(stderr, "BMP entry is damaged: its pixel offset %u lies past its end (%u bytes)\n",
                offset, size);
        return 0;
    }
    if (offset + rowBytes > size) {
        fprintf(stderr,
                "BMP entry is damaged: its pixel offset %u leaves %u bytes for %llu bytes of "
                "rows\n",
                offset, size - offset, (unsigned long long)rowBytes);
        return 0;
    }
    *at = offset - BMP_FILE_HEADER;
    return 1;
}
} // namespace

BMPIMAGE::BMPIMAGE(const uint8_t* bytes, uint32_t size) {
    Load(bytes, size);
}

BMPIMAGE::~BMPIMAGE() {
    MemFree(m_Block);
}

void BMPIMAGE::Load(const uint8_t* bytes, uint32_t size) {
    if (!bytes || size < BMP_FILE_HEADER + BMP_INFO_MIN) return;
    if (GetLE16(bytes) != BMP_SIGNATURE) return;
    uint32_t blockSize = size - BMP_FILE_HEADER;
    const uint8_t* info = bytes + BMP_FILE_HEADER;
    uint32_t infoSize = GetLE32(info);
    if (infoSize < BMP_INFO_MIN || infoSize > blockSize) {
        fprintf(stderr, "BMP entry is damaged\n");
        return;
    }
    int32_t width = (int32_t)GetLE32(info + INFO_WIDTH),
            height = (int32_t)GetLE32(info + INFO_HEIGHT);
    uint32_t bits = GetLE16(info + INFO_BITS);
    uint32_t compression = GetLE32(info + INFO_COMPRESSION);
    uint32_t colours = GetLE32(info + INFO_COLOURS_USED);
    const bool indexed = bits >= 1 && bits <= 8;
    if (colours == 0 && indexed) colours = 1u << bits;
    int64_t rows = height < 0 ? -(int64_t)height : height;
    uint64_t table = (uint64_t)infoSize + (uint64_t)colours * 4;
    // Plain rows have a size the header gives; coded data runs to the end of the entry, and
    // the decoder (DecodeRows) bounds it.
    uint64_t stride = (((uint64_t)(width > 0 ? width : 0) * bits + 31) / 32) * 4;
    uint64_t rowBytes = compression == 0 ? stride * (uint64_t)rows : 0;
    // Every size the header gives must lie inside the entry.
    if (width <= 0 || rows == 0 || (compression == 0 && (bits == 0 || bits > 32)) ||
        (indexed && colours > (1u << bits)) || colours > 256 || table + rowBytes > blockSize) {
        fprintf(stderr, "BMP entry is damaged\n");
        return;
    }
    uint32_t pixelsAt = 0;
    if (!PixelsAt(bytes, size, table, rowBytes, &pixelsAt)) return;
    m_Block = (uint8_t*)MemAlloc(blockSize);
    if (!m_Block) return;
    memcpy(m_Block, info, blockSize);
    if (GetLE32(m_Block + INFO_COLOURS_USED) == 0) SetLE32(m_Block + INFO_COLOURS_USED, colours);
    m_Colours = colours;
    m_Info = m_Block;
    m_ColourTable = m_Block + infoSize;
    m_Bits = m_Block + pixelsAt;
    m_BitsSize = blockSize - pixelsAt;
    // A coded image's size is that of its codes, not of the rows they make.
    if (GetLE32(m_Block + INFO_SIZE_IMAGE) == 0)
        SetLE32(m_Block + INFO_SIZE_IMAGE,
                compression == 0 ? (uint32_t)width * (uint32_t)rows : m_BitsSize);
}

int BMPIMAGE::DecodeRows(std::vector<uint8_t>* rows, char* why, size_t whySize) const {
    if (!m_Info) {
        if (rows) rows->clear();
        if (why && whySize) snprintf(why, whySize, "BMP: no picture (not a BMP, or a damaged one)");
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
