// Sample glyph sets of "fonts.dat", drawn from Unifont's ASCII.
#include "tools/glyph_set_writer.h"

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
} // namespace

uint8_t GlyphSetInk(int set) {
    static const uint8_t kInks[GLYPH_SET_COUNT] = {15, 14, 7,  15, 15, 50, 60, 55, 66, 15,
                                                   14, 47, 15, 50, 6,  50, 60, 55, 66, 6};
    return kInks[set % GLYPH_SET_COUNT];
}

std::vector<std::vector<uint8_t>> MakeSampleGlyphSets(const UNIFONT& font) {
    std::vector<std::vector<uint8_t>> entries;
    for (int set = 0; set < GLYPH_SET_COUNT; ++set) {
        for (uint32_t c = 0; c < 128; ++c) {
            auto it = font.find(c);
            if (c >= 32 && c < 127 && it != font.end())
                entries.push_back(GlyphEntry(it->second, GlyphSetInk(set)));
            else
                entries.push_back(Keyed(1, 1, {255}));
        }
    }
    return entries;
}
