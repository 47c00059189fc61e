// Sample glyph sets of "fonts.dat", drawn from Unifont's ASCII; the bank screen's two sets
// print their numbers in digits twice as large.
#include "tools/glyph_set_writer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tools/image_writer.h"

namespace {
const uint8_t kEdge = 0;

std::vector<uint8_t> Keyed(int width, int height, std::vector<uint8_t> pixels) {
    IMAGE8 image;
    image.width = width;
    image.height = height;
    image.pixels = std::move(pixels);
    return BuildImageEntry(image, IMAGE_ENTRY_KEYED);
}

std::vector<uint8_t> GlyphEntry(const UNIGLYPH& g, uint8_t ink) {
    int width = g.width + 1, height = 17;
    std::vector<uint8_t> pixels((size_t)width * height, 255);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (!g.Ink(x, y)) continue;
            uint8_t& below = pixels[(y + 1) * width + x + 1];
            if (below == 255) below = kEdge;
            pixels[y * width + x] = ink;
        }
    }
    return Keyed(width, height, std::move(pixels));
}

// The columns and rows that the digits and '-' ink, so that every large glyph shares one box
// and the numbers line up.
struct INKBOX {
    int x0 = 8, y0 = 16, x1 = -1, y1 = -1;
};

INKBOX NumberInk(const UNIFONT& font) {
    INKBOX box;
    for (char c : std::string("0123456789-")) {
        auto it = font.find((uint8_t)c);
        if (it == font.end()) continue;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < it->second.width; ++x)
                if (it->second.Ink(x, y)) {
                    box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
                    box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
                }
    }
    return box;
}

// The ink box of the glyph doubled, a pixel from the left and top, with a dark shadow two
// pixels deep to the right and below.
std::vector<uint8_t> LargeGlyphEntry(const UNIGLYPH& g, const INKBOX& box, uint8_t ink) {
    int width = 2 * (box.x1 - box.x0 + 1) + 3, height = 2 * (box.y1 - box.y0 + 1) + 3;
    std::vector<uint8_t> pixels((size_t)width * height, 255);
    for (int layer = 0; layer < 3; ++layer) { // the shadow's two steps, then the ink
        int shift = layer < 2 ? 2 - layer : 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1 && x < g.width; ++x) {
                if (!g.Ink(x, y)) continue;
                for (int k = 0; k < 4; ++k) {
                    int px = 1 + 2 * (x - box.x0) + k % 2 + shift;
                    int py = 1 + 2 * (y - box.y0) + k / 2 + shift;
                    pixels[(size_t)py * width + px] = layer < 2 ? kEdge : ink;
                }
            }
    }
    return Keyed(width, height, std::move(pixels));
}

// The bank screen's cash and deposit, and the tool shop's buying and selling prices.
bool IsLargeNumberSet(int set) {
    return set == 10 || set == 11 || set == 12 || set == 13;
}
} // namespace

UNIGLYPH SampleSignGlyph() {
    UNIGLYPH heart;
    heart.width = 8;
    const uint16_t rows[7] = {0x66, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C, 0x18};
    for (int y = 0; y < 7; ++y)
        heart.rows[4 + y] = rows[y];
    return heart;
}

uint8_t GlyphSetInk(int set) {
    // Sets 5 to 8, the result page's figures of seats 2, 1, 0 and 3, in their seats' bright
    // colours, which stand out from the dark slots they print into; sets 10 and 11: the bank's
    // cash in gold, its deposit in green; 12 and 13 the shop's buying price in pale yellow and
    // its selling price in dark red; 15 to 18, the records' codes of seats 0 to 3, bright in
    // their seats' colours on the code's black box.
    static const uint8_t kInks[GLYPH_SET_COUNT] = {15, 14, 7,  15, 15, 53, 59, 48, 64, 15,
                                                   64, 53, 15, 50, 6,  48, 59, 53, 64, 6};
    return kInks[set % GLYPH_SET_COUNT];
}

std::vector<std::vector<uint8_t>> MakeSampleGlyphSets(const UNIFONT& font) {
    std::vector<std::vector<uint8_t>> entries;
    const INKBOX box = NumberInk(font);
    for (int set = 0; set < GLYPH_SET_COUNT; ++set) {
        for (uint32_t c = 0; c < 128; ++c) {
            auto it = font.find(c);
            bool number = (c >= '0' && c <= '9') || c == '-';
            if (it != font.end() && number && IsLargeNumberSet(set) && box.x1 >= 0)
                entries.push_back(LargeGlyphEntry(it->second, box, GlyphSetInk(set)));
            else if (c == GLYPH_SIGN_CODE)
                entries.push_back(GlyphEntry(SampleSignGlyph(), GlyphSetInk(set)));
            else if (c >= 32 && c < 127 && it != font.end())
                entries.push_back(GlyphEntry(it->second, GlyphSetInk(set)));
            else
                entries.push_back(Keyed(1, 1, {255}));
        }
    }
    return entries;
}
