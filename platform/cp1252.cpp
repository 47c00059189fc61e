// Windows-1252 bytes as Unicode and back: Latin-1 but for 0x80..0x9F.
#include "platform/cp1252.h"

namespace {
const uint16_t k80[32] = {0x20AC, '?',    0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, '?',    0x017D, '?',
                          '?',    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, '?',    0x017E, 0x0178};

// The length of the sequence a lead byte starts, 0 for a byte that starts none.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the sequence at `p` into `*codePoint`; returns the bytes it takes (at least 1, so a
// malformed byte is stepped over), with `*codePoint` 0 where the sequence is malformed.
int DecodeOne(const uint8_t* p, uint32_t* codePoint) {
    const int length = SequenceLength(p[0]);
    *codePoint = 0;
    if (length == 0) return 1;
    uint32_t c = length == 1 ? p[0] : p[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return i; // cut short: the next byte starts afresh
        c = c << 6 | (p[i] & 0x3F);
    }
    const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c >= least[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) *codePoint = c;
    return length;
}
} // namespace

uint32_t PlatCp1252ToUnicode(uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? k80[byte - 0x80] : byte;
}

uint8_t PlatUnicodeToCp1252(uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return (uint8_t)codePoint;
    for (int i = 0; i < 32; ++i)
        if (k80[i] != '?' && k80[i] == codePoint) return (uint8_t)(0x80 + i);
    return 0;
}

std::string PlatCp1252FromUtf8(const char* utf8) {
    std::string bytes;
    const uint8_t* p = (const uint8_t*)utf8;
    while (p && *p) {
        uint32_t c = 0;
        p += DecodeOne(p, &c);
        if (uint8_t b = PlatUnicodeToCp1252(c)) bytes += (char)b;
    }
    return bytes;
}
