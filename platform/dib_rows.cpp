// The bitmap decoder of the system's bitmap calls: the kinds read, uncompressed 8-bit rows in
// either order, and the run-length walk (counted runs, literal runs padded to a word, end of
// line, end of picture, jumps) that cuts runs at the row's end and refuses data that jumps or
// runs outside the picture.
#include "platform/dib_rows.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
__attribute__((format(printf, 3, 4))) int Refuse(char* why, size_t whySize, const char* format,
                                                 ...) {
    if (why && whySize) {
        va_list args;
        va_start(args, format);
        vsnprintf(why, whySize, format, args);
        va_end(args);
    }
    return 0;
}

// The kind of bitmap and its sides; 0 with the reason for a kind that is not read.
int CheckKind(const PLATDIB& dib, char* why, size_t whySize) {
    if (dib.compression != PLAT_DIB_RGB && dib.compression != PLAT_DIB_RLE8)
        return Refuse(why, whySize, "BMP: compression %u is not read", dib.compression);
    if (dib.bitCount != 8)
        return Refuse(why, whySize, "BMP: only 8-bit pictures are read (this one: %u-bit)",
                      (unsigned)dib.bitCount);
    const int64_t rows = dib.height < 0 ? -(int64_t)dib.height : dib.height;
    if (dib.width <= 0 || rows == 0)
        return Refuse(why, whySize, "BMP: a picture of %d x %lld pixels has no pixels", dib.width,
                      (long long)rows);
    if (dib.width > (int32_t)PLAT_DIB_MAX_SIDE || rows > PLAT_DIB_MAX_SIDE ||
        (int64_t)dib.width * rows > PLAT_DIB_MAX_PIXELS)
        return Refuse(why, whySize, "BMP: a picture of %d x %lld pixels is too large to read",
                      dib.width, (long long)rows);
    // The bitmap calls take run-length data only from the bottom row up.
    if (dib.compression == PLAT_DIB_RLE8 && dib.height < 0)
        return Refuse(why, whySize, "BMP: a top-down picture cannot be run-length coded");
    return 1;
}

int DecodeUncompressed(const PLATDIB& dib, int32_t rows, uint8_t* out, char* why, size_t whySize) {
    const size_t stride = ((size_t)dib.width + 3) & ~(size_t)3;
    if (!dib.bits || (uint64_t)stride * (uint64_t)rows > dib.size)
        return Refuse(why, whySize, "BMP: the rows need %llu bytes, the data holds %u",
                      (unsigned long long)stride * (unsigned long long)rows, dib.size);
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t y = dib.height < 0 ? r : rows - 1 - r;
        memcpy(out + (size_t)y * (size_t)dib.width, dib.bits + stride * (size_t)r,
               (size_t)dib.width);
    }
    return 1;
}

// The run-length walk over rows counted from the bottom. x and y may stand at the end of a
// row or past the last row (after its end of line), but no pixel is written there.
class RleWalk {
public:
    RleWalk(const PLATDIB& dib, int32_t rows, uint8_t* out, char* why, size_t whySize)
        : m_Data(dib.bits), m_Size(dib.bits ? dib.size : 0), m_Width(dib.width), m_Rows(rows),
          m_Out(out), m_Why(why), m_WhySize(whySize) {}

    int Run() {
        while (m_At + 2 <= m_Size) {
            const uint32_t code = m_At;
            const uint8_t n = m_Data[m_At], v = m_Data[m_At + 1];
            m_At += 2;
            int ok = n ? Fill(code, n, v) : Escape(code, v);
            if (ok <= 0) return ok < 0 ? 1 : 0;
        }
        // Data without its end of picture is whole only when every row was reached.
        if (m_Y >= m_Rows || (m_Y == m_Rows - 1 && m_X == m_Width)) return 1;
        return Damaged(m_Size, "the data ends in row %d of %d (from the bottom)", m_Y + 1, m_Rows);
    }

private:
    // 1 to go on, 0 refused, -1 at the end of the picture.
    int Escape(uint32_t code, uint8_t v) {
        if (v == 0) return EndOfLine(code);
        if (v == 1) return -1;
        if (v == 2) return Jump(code);
        return Literal(code, v);
    }

    int EndOfLine(uint32_t code) {
        if (m_Y >= m_Rows) return Damaged(code, "an end of line past the last row");
        m_X = 0;
        ++m_Y;
        return 1;
    }

    int Jump(uint32_t code) {
        if (m_At + 2 > m_Size) return Damaged(code, "the data ends inside a jump");
        const int32_t x = m_X + m_Data[m_At], y = m_Y + m_Data[m_At + 1];
        m_At += 2;
        if (x > m_Width || y > m_Rows || (y == m_Rows && x > 0))
            return Damaged(code, "a jump to (%d, %d) leaves the picture of %d x %d", x, y, m_Width,
                           m_Rows);
        m_X = x;
        m_Y = y;
        return 1;
    }

    int Fill(uint32_t code, uint8_t n, uint8_t v) {
        if (!InRow(code)) return 0;
        const int kept = Kept(n);
        memset(Row() + m_X, v, (size_t)kept);
        m_X += kept;
        return 1;
    }

    // A literal run of n pixels, padded to a whole word.
    int Literal(uint32_t code, uint8_t n) {
        if (m_At + n > m_Size) return Damaged(code, "the data ends inside a run of %d pixels", n);
        if (!InRow(code)) return 0;
        const int kept = Kept(n);
        memcpy(Row() + m_X, m_Data + m_At, (size_t)kept);
        m_X += kept;
        m_At += n + (n & 1u);
        if (m_At > m_Size) m_At = m_Size; // the pad of the data's last run
        return 1;
    }

    bool InRow(uint32_t code) {
        if (m_Y < m_Rows) return true;
        Damaged(code, "a run past the last row");
        return false;
    }

    // How many of a run's n pixels the row holds from the position on. Converters code each
    // row to its padded width, so a run may cross the row's end: the pixels past it are
    // dropped, never wrapped into the next row.
    int Kept(int n) const { return m_X + n > m_Width ? m_Width - m_X : n; }

    // The output row of the walk's row: the walk counts rows from the bottom (its refusals
    // from 1), the output from the top.
    uint8_t* Row() const { return m_Out + (size_t)(m_Rows - 1 - m_Y) * (size_t)m_Width; }

    __attribute__((format(printf, 3, 4))) int Damaged(uint32_t at, const char* format, ...) {
        char detail[160];
        va_list args;
        va_start(args, format);
        vsnprintf(detail, sizeof detail, format, args);
        va_end(args);
        return Refuse(m_Why, m_WhySize, "BMP: damaged run-length data at byte %u: %s", at, detail);
    }

    const uint8_t* m_Data;
    uint32_t m_Size;
    int32_t m_Width, m_Rows;
    uint8_t* m_Out;
    char* m_Why;
    size_t m_WhySize;
    uint32_t m_At = 0;
    int32_t m_X = 0, m_Y = 0;
};
} // namespace

int PlatDibRows(const PLATDIB& dib, std::vector<uint8_t>* rows, char* why, size_t whySize) {
    if (!rows) return Refuse(why, whySize, "BMP: no room for the rows");
    rows->clear();
    if (!CheckKind(dib, why, whySize)) return 0;
    const int32_t height = dib.height < 0 ? -dib.height : dib.height;
    std::vector<uint8_t> out((size_t)dib.width * (size_t)height, 0);
    int ok = dib.compression == PLAT_DIB_RLE8
                 ? RleWalk(dib, height, out.data(), why, whySize).Run()
                 : DecodeUncompressed(dib, height, out.data(), why, whySize);
    if (ok) rows->swap(out);
    return ok;
}
