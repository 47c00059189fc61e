// The walk of 8-bit run-length codes: one code at a time over the picture, with the position
// kept in rows counted from the bottom, as the codes count them.
#include "platform/rle8_walk.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// x and y may stand at the end of a row or past the last row (after its end of line), but no
// pixel is written there.
class RLE8WALK {
public:
    RLE8WALK(const uint8_t* codes, uint32_t size, uint8_t* picture, int32_t width, int32_t rows,
             char* why, size_t whySize)
        : m_Data(codes), m_Size(codes ? size : 0), m_Width(width), m_Rows(rows), m_Out(picture),
          m_Why(why), m_WhySize(whySize) {}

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

    // How many of a run's n pixels the row holds from the position on.
    int Kept(int n) const { return m_X + n > m_Width ? m_Width - m_X : n; }

    // The picture's row of the walk's row: the walk counts rows from the bottom (its refusals
    // from 1), the picture holds them from the top.
    uint8_t* Row() const { return m_Out + (size_t)(m_Rows - 1 - m_Y) * (size_t)m_Width; }

    __attribute__((format(printf, 3, 4))) int Damaged(uint32_t at, const char* format, ...) {
        if (!m_Why || !m_WhySize) return 0;
        char detail[160];
        va_list args;
        va_start(args, format);
        vsnprintf(detail, sizeof detail, format, args);
        va_end(args);
        snprintf(m_Why, m_WhySize, "damaged run-length data at byte %u: %s", at, detail);
        return 0;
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

int PlatRle8Walk(const uint8_t* codes, uint32_t size, uint8_t* picture, int32_t width, int32_t rows,
                 PLATRLE8UNDER under, char* why, size_t whySize) {
    if (why && whySize) why[0] = 0;
    if (!picture || width <= 0 || rows <= 0) return 0;
    if (under == PLAT_RLE8_CLEAR) memset(picture, 0, (size_t)width * (size_t)rows);
    return RLE8WALK(codes, size, picture, width, rows, why, whySize).Run();
}
