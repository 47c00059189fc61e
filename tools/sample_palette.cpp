// The master palette: named colours at the indexes the game draws with, a colour cube and a grey
// ramp for everything else in 0..207 (the colours blending may produce), and colour ramps in
// 208..254 for the palette cycles (240..250 the title's gold glow).
#include "tools/sample_palette.h"

#include <cmath>

#include "engine/game_counts.h"

namespace {
struct NAMED {
    uint8_t index, r, g, b; // 6-bit
};

// 50, the message text's red, is bright enough to stand apart (3 to 1) from the near-black
// shadow ring round each glyph and from a window's pale ground: darker, ink and ring read as
// one shape, and a lone "G" typed first reads as a "6".
const NAMED kNamed[] = {
    {0, 0, 0, 0},     {1, 63, 63, 63},  {2, 18, 30, 18},  {3, 16, 16, 16},  {4, 32, 32, 32},
    {5, 10, 10, 12},  {6, 46, 46, 42},  {7, 4, 6, 22},    {8, 56, 14, 12},  {9, 12, 24, 58},
    {10, 12, 44, 14}, {11, 60, 38, 6},  {12, 40, 16, 52}, {13, 6, 44, 44},  {14, 52, 30, 40},
    {15, 63, 61, 46}, {47, 56, 50, 30}, {48, 63, 20, 20}, {50, 59, 10, 8},  {53, 20, 60, 20},
    {55, 6, 36, 8},   {59, 24, 36, 63}, {60, 6, 14, 44},  {64, 63, 60, 16}, {66, 48, 42, 4},
};

struct PALETTEDATA {
    uint8_t rgb[768];
    PALETTEDATA() {
        int i = 16;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 5; ++b, ++i)
                    Set(i, r * 63 / 5, g * 63 / 5, b * 63 / 4);
        for (int k = 0; k < 12; ++k)
            Set(196 + k, k * 63 / 11, k * 63 / 11, k * 63 / 11);
        // Ramps for the cycles: each runs dark to bright in one hue.
        const int hues[][3] = {{63, 20, 10}, {10, 40, 63}, {63, 50, 10},
                               {20, 63, 30}, {50, 20, 63}, {63, 63, 40}};
        for (int c = 208; c < 240; ++c) {
            const int* h = hues[(c - 208) / 8 % 6];
            int step = (c - 208) % 8;
            Set(c, h[0] * (step + 3) / 10, h[1] * (step + 3) / 10, h[2] * (step + 3) / 10);
        }
        for (int c = COLOUR_CYCLE_FIRST; c <= COLOUR_GLOW_LAST; ++c) {
            // A wave of gold light: cycled, the bright crest travels along the ramp.
            int d = c - COLOUR_GLOW_PEAK, t = 63 - 63 * (d < 0 ? -d : d) / 6;
            Set(c, 22 + t * 41 / 63, 14 + t * 44 / 63, 2 + t * t * 40 / (63 * 63));
        }
        for (int c = COLOUR_GLOW_LAST + 1; c < 255; ++c) {
            // A rainbow, so that a cycle visibly travels along a stripe.
            int t = (c - 240) * 6 * 63 / 15, seg = t / 63, f = t % 63;
            int up = f, down = 63 - f, r = 0, g = 0, b = 0;
            switch (seg % 6) {
            case 0: r = 63, g = up; break;
            case 1: r = down, g = 63; break;
            case 2: g = 63, b = up; break;
            case 3: g = down, b = 63; break;
            case 4: r = up, b = 63; break;
            default: r = 63, b = down; break;
            }
            Set(c, r, g, b);
        }
        Set(255, 63, 0, 63);
        for (const NAMED& n : kNamed)
            Set(n.index, n.r, n.g, n.b);
    }
    void Set(int i, int r, int g, int b) {
        rgb[i * 3] = (uint8_t)r;
        rgb[i * 3 + 1] = (uint8_t)g;
        rgb[i * 3 + 2] = (uint8_t)b;
    }
};

const PALETTEDATA& Data() {
    static const PALETTEDATA data;
    return data;
}
} // namespace

const uint8_t* SamplePalette() {
    return Data().rgb;
}

uint8_t SampleColour(int r, int g, int b) {
    const uint8_t* p = SamplePalette();
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 208; ++i) {
        int dr = p[i * 3] * 4 - r, dg = p[i * 3 + 1] * 4 - g, db = p[i * 3 + 2] * 4 - b;
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return (uint8_t)best;
}

uint8_t SeatColour(int seat) {
    static const uint8_t kSeats[SEAT_COUNT] = {48, 59, 53, 64};
    return kSeats[SeatIndex(seat)];
}

uint8_t CharacterColour(int character) {
    return (uint8_t)(COLOUR_CHARACTER + (character % 7 + 7) % 7);
}

double ContrastOnWhite(int r, int g, int b) {
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    return 1.05 / (luminance + 0.05);
}

double SampleLuminance(uint8_t colour) {
    const uint8_t* rgb = SamplePalette() + 3 * colour;
    double l[3];
    for (int c = 0; c < 3; ++c) {
        const double s = rgb[c] / 63.0;
        l[c] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

uint8_t InkOnWhite(uint8_t colour) {
    const uint8_t* p = SamplePalette() + colour * 3;
    // The components as a BMP of the palette carries them; half a step above the threshold, so
    // that the nearest static colour still reads.
    auto reads = [](uint8_t index) {
        const uint8_t* c = SamplePalette() + index * 3;
        return ContrastOnWhite(c[0] * 4, c[1] * 4, c[2] * 4) >= READABLE_CONTRAST + 0.5;
    };
    if (reads(colour)) return colour;
    for (int percent = 95; percent > 0; percent -= 5) {
        const uint8_t ink = SampleColour(p[0] * 4 * percent / 100, p[1] * 4 * percent / 100,
                                         p[2] * 4 * percent / 100);
        if (reads(ink)) return ink;
    }
    return COLOUR_BLACK;
}
