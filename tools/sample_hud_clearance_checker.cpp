// The HUD clearance rule: each panel's landed place, and its drawn pixels tested against the
// HUD's drawn pixels.
#include "tools/sample_hud_clearance_checker.h"

#include <algorithm>

#include "engine/screen.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_palette.h"
#include "tools/sample_panel_pictures.h"

namespace {
typedef std::vector<std::string> FAULTS;

enum : int {
    HUD_PLATE_X = 361,
    HUD_PLATE_Y = 290,
    PORTRAIT = 23, // of bitmaps.dat, the first small portrait; all are one size, at (502, 304)
    PORTRAIT_X = 502,
    PORTRAIT_Y = 304,
};

// A panel of bitmaps.dat and where the game lands it: at a fixed x or centred and shifted, and
// at the centred y moved by an offset.
struct PANELPLACE {
    int id;
    const char* name;
    bool centred;
    int x; // the x, or the shift from the centred x
    int yOffset;
};
const PANELPLACE kPanels[] = {
    {134, "the tool shop", false, -7, -62},       {7, "the system menu", true, -58, 0},
    {136, "seat 1's overview map", true, -58, 0}, {137, "seat 2's overview map", true, -58, 0},
    {138, "seat 3's overview map", true, -58, 0}, {139, "seat 4's overview map", true, -58, 0}};

// The screen's pixels the HUD draws over, one flag a pixel.
std::vector<bool> HudCover(const IMAGE8& plate, const IMAGE8& portrait) {
    std::vector<bool> cover((size_t)SCREEN_WIDTH * SCREEN_HEIGHT, false);
    auto mark = [&](const IMAGE8& image, int x0, int y0, bool keyed) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const int sx = x0 + x, sy = y0 + y;
                if (sx < 0 || sy < 0 || sx >= SCREEN_WIDTH || sy >= SCREEN_HEIGHT) continue;
                if (!keyed || image.pixels[(size_t)y * image.width + x] != COLOUR_KEY)
                    cover[(size_t)sy * SCREEN_WIDTH + sx] = true;
            }
    };
    mark(plate, HUD_PLATE_X, HUD_PLATE_Y, true);
    mark(portrait, PORTRAIT_X, PORTRAIT_Y, false); // drawn opaque
    return cover;
}

void CheckPanel(const IMAGE8& panel, const PANELPLACE& place, const std::vector<bool>& cover,
                FAULTS* faults) {
    const int x0 = place.centred ? (SCREEN_WIDTH - panel.width) / 2 + place.x : place.x;
    const int y0 = (SCREEN_HEIGHT - panel.height) / 2 + place.yOffset;
    int covered = 0, left = SCREEN_WIDTH, top = SCREEN_HEIGHT;
    for (int y = 0; y < panel.height; ++y)
        for (int x = 0; x < panel.width; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            if (sx < 0 || sy < 0 || sx >= SCREEN_WIDTH || sy >= SCREEN_HEIGHT) continue;
            if (panel.pixels[(size_t)y * panel.width + x] == COLOUR_KEY ||
                !cover[(size_t)sy * SCREEN_WIDTH + sx])
                continue;
            ++covered;
            left = std::min(left, sx), top = std::min(top, sy);
        }
    if (covered)
        faults->push_back("bitmaps.dat entry " + std::to_string(place.id) + ": " + place.name +
                          " landed at (" + std::to_string(x0) + ", " + std::to_string(y0) +
                          "): " + std::to_string(covered) +
                          " of its pixels lie under the HUD's portrait and plate, from (" +
                          std::to_string(left) + ", " + std::to_string(top) + ")");
}
} // namespace

std::vector<std::string> CheckHudClearance(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    IMAGE8 plate, portrait;
    if (!SampleFilePicture(files, "sprite2.dat", PANEL_HUD_PLATE, &plate) ||
        !SampleFilePicture(files, "bitmaps.dat", PORTRAIT, &portrait))
        return faults;
    const std::vector<bool> cover = HudCover(plate, portrait);
    for (const PANELPLACE& place : kPanels) {
        IMAGE8 panel;
        if (SampleFilePicture(files, "bitmaps.dat", place.id, &panel))
            CheckPanel(panel, place, cover, &faults);
    }
    return faults;
}
