// UTF-8 to game text, and GBK codes to Unicode, through the C library's iconv.
#include "tools/game_text.h"

#include <iconv.h>

#include "platform/little_endian.h"

namespace {
// Converts `in` with a fresh converter; false when the converter or the conversion fails.
bool Convert(const char* to, const char* from, const std::string& in, std::string* out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return false;
    char buffer[64];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == (size_t)-1 || srcLeft != 0) return false;
    out->assign(buffer, sizeof buffer - dstLeft);
    return true;
}

// Length of the UTF-8 sequence that starts with byte b.
size_t SequenceLength(uint8_t b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}
} // namespace

std::string Utf8ToGameText(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        uint8_t b = (uint8_t)utf8[i];
        size_t n = SequenceLength(b);
        if (n == 1) {
            out += b < 0x80 ? (char)b : '?';
            ++i;
            continue;
        }
        std::string gbk;
        if (Convert("GBK", "UTF-8", utf8.substr(i, n), &gbk) && gbk.size() == 2)
            out += gbk;
        else
            out += '?';
        i += n;
    }
    return out;
}

uint32_t GbkToUnicode(uint8_t lead, uint8_t trail) {
    std::string in{(char)lead, (char)trail};
    std::string out;
    if (!Convert("UTF-32LE", "GBK", in, &out) || out.size() != 4) return 0;
    return GetLE32((const uint8_t*)out.data());
}
