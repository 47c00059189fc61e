// The decorations and the warp. A decoration is a band of light round the card, painted anew
// over the same pixels every frame (the panels draw it into their picture without clearing it):
// running bulbs, a rainbow, sliding stripes or a pulsing glow. The warp's flash is a burst of
// light round the figure, its swirl a ring of sparkles that winds up round it and carries the
// marker at which the figure leaves. A seat's panels open under a valance in the seat's colour
// that drops from the top edge, over the strip the landed panel leaves free.
#include "tools/sample_turn_animations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/anim_writer.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sample_tool_pictures.h"

namespace {

enum : int {
    // The decoration's width round the card, which it leaves clear of the tool shop's note
    // well below the card.
    BAND = 4,
    DECORATION_FRAMES = 12,
    FIGURE_MIDDLE_Y = -8, // a standing figure's middle, from its square's cell
};

// The decorations' colours, looked up once: the bulbs' socket, lit and dim; the rainbow; the
// stripes; the glow's twelve levels.
struct BANDCOLOURS {
    uint8_t socket, lit, dim, rainbow[6], stripe, glow[DECORATION_FRAMES];
    BANDCOLOURS() {
        static const int kRainbow[6][3] = {{250, 40, 40}, {250, 160, 30}, {250, 240, 50},
                                           {60, 200, 60}, {50, 120, 250}, {170, 70, 220}};
        static const int kLevels[DECORATION_FRAMES] = {60,  75,  90,  105, 120, 135,
                                                       150, 135, 120, 105, 90,  75};
        socket = SampleColour(110, 70, 20);
        lit = SampleColour(255, 250, 150);
        dim = SampleColour(200, 120, 30);
        for (int k = 0; k < 6; ++k)
            rainbow[k] = SampleColour(kRainbow[k][0], kRainbow[k][1], kRainbow[k][2]);
        stripe = SampleColour(40, 80, 200);
        for (int f = 0; f < DECORATION_FRAMES; ++f)
            glow[f] =
                SampleColour(40 * kLevels[f] / 100, 200 * kLevels[f] / 100, 90 * kLevels[f] / 100);
    }
};

// The colour of decoration `style` at pixel (x, y) of the band, `t` pixels along it clockwise
// from the top left corner, on frame `f`.
uint8_t BandColour(int style, int x, int y, int t, int f) {
    static const BANDCOLOURS c;
    switch (style) {
    case 0: { // bulbs every 12 pixels, every third one lit, the lit ones running round
        int bulb = t / 12, along = t % 12;
        if (along < 3 || along > 8) return c.socket;
        return (bulb + DECORATION_FRAMES - f) % 3 == 0 ? c.lit : c.dim;
    }
    case 1: return c.rainbow[(t / 20 + f) % 6];
    case 2: return (x + y + 4 * f) / 6 % 2 ? c.stripe : (uint8_t)COLOUR_WHITE;
    default: return c.glow[f];
    }
}

// How far round the band's middle line the pixel (x, y) of a band `width` x `height` lies.
int AlongBand(int x, int y, int width, int height) {
    int m = BAND / 2, right = width - 1 - m, bottom = height - 1 - m;
    if (y <= m) return x;
    if (x >= right) return right + y;
    if (y >= bottom) return right + bottom + (right - x);
    return 2 * right + bottom + (bottom - y);
}

std::vector<uint8_t> CardDecoration(SPRITEBANK* bank, int id) {
    const int style = id - CARD_DECORATION_FIRST, width = SAMPLE_TOOL_CARD_WIDTH + 2 * BAND,
              height = SAMPLE_TOOL_CARD_HEIGHT + 2 * BAND;
    BANKEDENTRY entry(bank, DECORATION_FRAMES);
    for (int f = 0; f < DECORATION_FRAMES; ++f) {
        IMAGE8 ring = NewImage(width, height, COLOUR_KEY);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                bool band = x < BAND || y < BAND || x >= width - BAND || y >= height - BAND;
                if (band)
                    FillRect(&ring, x, y, 1, 1,
                             BandColour(style, x, y, AlongBand(x, y, width, height), f));
            }
        uint16_t image = entry.Image(
            "card decoration " + std::to_string(id) + "." + std::to_string(f), ring, -BAND, -BAND);
        entry.Add(AnimPart((uint16_t)f, image, 0, 0));
    }
    return entry.Bytes();
}

// The flash: a white core in a yellow burst of eight rays, growing and dying away; its halo
// drawn translucent.
std::vector<uint8_t> WarpFlash(SPRITEBANK* bank) {
    static const int kRadius[] = {4, 10, 17, 24, 30, 33, 30, 24, 16, 8};
    const int frames = sizeof kRadius / sizeof *kRadius, size = 2 * 46 + 1, c = size / 2;
    BANKEDENTRY entry(bank, frames, 0x8001);
    for (int f = 0; f < frames; ++f) {
        int r = kRadius[f];
        IMAGE8 halo = NewImage(size, size, COLOUR_KEY), core = NewImage(size, size, COLOUR_KEY);
        FillEllipse(&halo, c, c, r + r / 3, r, SampleColour(255, 240, 150));
        for (int k = 0; k < 8; ++k) {
            double a = k * kPi / 4 + f * 0.1;
            int len = r + 12;
            DrawLine(&core, c, c, c + (int)(len * std::cos(a)), c + (int)(len * 0.8 * std::sin(a)),
                     k % 2 ? 2 : 3, SampleColour(255, 220, 40));
        }
        FillEllipse(&core, c, c, r * 2 / 3 + 1, r / 2 + 1, COLOUR_WHITE);
        std::string key = "warp flash " + std::to_string(f);
        uint16_t h = entry.Image(key + " halo", halo, 40 - c, FIGURE_MIDDLE_Y - c);
        uint16_t k = entry.Image(key, core, 40 - c, FIGURE_MIDDLE_Y - c);
        entry.Add(AnimPart((uint16_t)f, h, 0, 0, 1));
        entry.Add(AnimPart((uint16_t)f, k, 0, 0));
    }
    return entry.Bytes();
}

// A sparkle: a four-pointed star of `arm` pixels.
void Sparkle(IMAGE8* image, int x, int y, int arm, uint8_t colour) {
    FillRect(image, x - arm, y, 2 * arm + 1, 1, colour);
    FillRect(image, x, y - arm, 1, 2 * arm + 1, colour);
    FillRect(image, x - 1, y - 1, 3, 3, colour);
}

// The swirl: a glowing ring on the ground and a helix of twelve sparkles winding up round the
// figure, growing to its full height in the first half and turning ever on; the figure leaves at
// the marker, two thirds in.
std::vector<uint8_t> WarpSwirl(SPRITEBANK* bank) {
    const int frames = 24, sparkles = 12, w = 72, h = 96, feetX = w / 2, feetY = h - 12;
    const uint8_t kColours[3] = {SampleColour(200, 120, 250), SampleColour(80, 220, 250),
                                 COLOUR_WHITE};
    BANKEDENTRY entry(bank, frames, 1);
    IMAGE8 ring = NewImage(w, h, COLOUR_KEY);
    FillEllipse(&ring, feetX, feetY, 28, 11, SampleColour(170, 80, 240));
    FillEllipse(&ring, feetX, feetY, 23, 8, COLOUR_KEY);
    uint16_t ringImage = entry.Image("warp ring", ring, 40 - feetX, 20 - feetY);
    for (int f = 0; f < frames; ++f) {
        IMAGE8 image = NewImage(w, h, COLOUR_KEY);
        double rise = std::min(1.0, 2.0 * f / (frames - 1));
        for (int k = 0; k < sparkles; ++k) {
            double a = f * 0.7 + k * 0.9, r = 25 - 0.8 * k;
            int x = feetX + (int)std::lround(r * std::cos(a));
            int y = feetY + (int)std::lround(0.38 * r * std::sin(a) - 5.0 * k * rise);
            bool behind = std::sin(a) < 0; // the far side of the helix, smaller
            Sparkle(&image, x, y, behind ? 1 : 3, kColours[k % 3]);
        }
        uint16_t helix =
            entry.Image("warp swirl " + std::to_string(f), image, 40 - feetX, 20 - feetY);
        entry.Add(AnimPart((uint16_t)f, ringImage, 0, 0, 1));
        entry.Add(AnimPart((uint16_t)f, helix, 0, 0));
    }
    entry.Add(AnimMarker(frames * 2 / 3, MARKER_HIT));
    return entry.Bytes();
}
// The valance: a band in the seat's colour, gold-edged, with a scalloped fringe below and the
// seat's name; it slides down from above the screen over eight frames and stays.
std::vector<uint8_t> Valance(SPRITEBANK* bank, int seat) {
    const int frames = 8, w = 432, h = 40;
    uint8_t colour = SeatColour(seat), gold = SampleColour(220, 180, 50);
    IMAGE8 band = NewImage(w, h, COLOUR_KEY);
    for (int x = 0; x < w; x += 12) // the scallops of the fringe, their tops under the band
        FillEllipse(&band, x + 6, h - 10, 6, 8, Shade(colour, 70));
    FillRect(&band, 0, 0, w, h - 12, colour);
    FillRect(&band, 0, h - 12, w, 2, gold);
    DrawTextCentred(&band, 0, 0, w, h - 12, "Seat " + std::to_string(seat + 1), COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    BANKEDENTRY entry(bank, frames, 0x8001);
    uint16_t image = entry.Image("valance " + std::to_string(seat), band, 0, 0);
    for (int f = 0; f < frames; ++f)
        entry.Add(AnimPart((uint16_t)f, image, 0, (int16_t)(-h + h * (f + 1) / frames)));
    return entry.Bytes();
}
} // namespace

bool IsPanelOpening(int id) {
    return id == 2 || (id >= 62 && id <= 64);
}

std::vector<uint8_t> PanelOpening(SPRITEBANK* bank, int id) {
    return Valance(bank, id == 2 ? 0 : id - 61);
}

bool IsTurnAnimation(int id) {
    return (id >= CARD_DECORATION_FIRST && id <= CARD_DECORATION_LAST) ||
           id == WARP_SWIRL_ANIMATION || id == WARP_FLASH_ANIMATION;
}

std::vector<uint8_t> TurnAnimation(SPRITEBANK* bank, int id) {
    if (id == WARP_FLASH_ANIMATION) return WarpFlash(bank);
    if (id == WARP_SWIRL_ANIMATION) return WarpSwirl(bank);
    return CardDecoration(bank, id);
}
