// The headless screen: the last presented frame and palette kept in memory, frames counted, and
// the script run after each one.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_changes.h"
#include "platform/headless.h"
#include "platform/little_endian.h"
#include "platform/no_draw.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/surface_internal.h"
#include "platform/video_internal.h"

namespace {
std::vector<uint8_t> s_frame(PLAT_SCREEN_WIDTH* PLAT_SCREEN_HEIGHT);
PLATRGB s_palette[256];
std::vector<uint16_t> s_frame16((size_t)PLAT_SCREEN_WIDTH* PLAT_SCREEN_HEIGHT);
uint32_t s_presented = 0;
int s_last16 = 0;     // the last frame came in the 16-bit format of the movie mode
bool s_have8 = false; // s_frame holds a whole 8-bit frame that the next one is compared with
// The 8-bit frame before the last one, kept so that what the last present changed can be
// worked out when it is asked for: comparing every frame as it comes cost a drawn test run a
// seventh of its time under the sanitizers, for the one test that reads the changes.
std::vector<uint8_t> s_before(PLAT_SCREEN_WIDTH* PLAT_SCREEN_HEIGHT);
// What the last 8-bit present or reshow changed on the display, once s_changesKnown.
std::vector<PLATRECT> s_changes;
bool s_changesKnown = true;
PLATPRESENTOBSERVER s_observer = nullptr;

void FramePresented() {
    if (s_observer) s_observer();
    PlatScriptRunFrame(s_presented++);
}

void CheckFrameLimit() {
    uint32_t maxFrames = PlatGetMaxFrames();
    if (maxFrames && s_presented >= maxFrames)
        PlatExitNow(3, "headless run: PELMUTTO_MAX_FRAMES frames presented without a quit");
}
} // namespace

void HeadlessPresent8(const uint8_t* pixels, int width, int height, int pitch,
                      const PLATRGB* palette) {
    CheckFrameLimit();
    if (g_NoDraw) return FramePresented();
    int w = width < PLAT_SCREEN_WIDTH ? width : PLAT_SCREEN_WIDTH;
    int h = height < PLAT_SCREEN_HEIGHT ? height : PLAT_SCREEN_HEIGHT;
    bool whole = w < PLAT_SCREEN_WIDTH || h < PLAT_SCREEN_HEIGHT;
    // A new palette or screen format shows the whole screen again; otherwise what changed is
    // worked out from the two frames when it is asked for.
    s_changesKnown =
        whole || !s_have8 || s_last16 || memcmp(s_palette, palette, sizeof s_palette) != 0;
    if (s_changesKnown) s_changes = {kWholeScreen};
    s_before.swap(s_frame);
    // What a smaller frame leaves uncovered shows black; a whole frame covers it all. Clearing
    // every frame anyway was most of a headless run's time under the sanitizers.
    if (whole) memset(s_frame.data(), 0, s_frame.size());
    if (pitch == PLAT_SCREEN_WIDTH && !whole)
        memcpy(s_frame.data(), pixels, s_frame.size());
    else
        for (int y = 0; y < h; ++y)
            memcpy(&s_frame[(size_t)y * PLAT_SCREEN_WIDTH], pixels + (size_t)y * pitch, (size_t)w);
    memcpy(s_palette, palette, sizeof s_palette);
    s_last16 = 0;
    s_have8 = true;
    FramePresented();
}

void HeadlessPresent16(const uint8_t* pixels, int width, int height, int pitch) {
    CheckFrameLimit();
    if (g_NoDraw) return FramePresented();
    int w = width < PLAT_SCREEN_WIDTH ? width : PLAT_SCREEN_WIDTH;
    int h = height < PLAT_SCREEN_HEIGHT ? height : PLAT_SCREEN_HEIGHT;
    if (w < PLAT_SCREEN_WIDTH || h < PLAT_SCREEN_HEIGHT)
        memset(s_frame16.data(), 0, s_frame16.size() * sizeof(uint16_t));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = pixels + (size_t)y * pitch + x * 2;
            s_frame16[(size_t)y * PLAT_SCREEN_WIDTH + x] = GetLE16(p);
        }
    s_last16 = 1;
    FramePresented();
}

void HeadlessReshow8(const PLATRGB* palette) {
    s_changesKnown = true;
    if (memcmp(s_palette, palette, sizeof s_palette) == 0)
        s_changes.clear();
    else
        s_changes = {kWholeScreen};
    memcpy(s_palette, palette, sizeof s_palette);
}

void HeadlessResetVideo() {
    std::fill(s_frame.begin(), s_frame.end(), 0);
    std::fill(s_frame16.begin(), s_frame16.end(), 0);
    DisplayReset();
    memset(s_palette, 0, sizeof s_palette);
    s_presented = 0;
    s_last16 = 0;
    s_have8 = false;
    s_changes.clear();
    s_changesKnown = true;
    s_observer = nullptr;
}

void PlatHeadlessSetPresentObserver(PLATPRESENTOBSERVER observer) {
    s_observer = observer;
}

int PlatHeadlessLastFrameIs16() {
    return s_last16;
}

uint32_t PlatHeadlessFramesPresented() {
    return s_presented;
}

const std::vector<uint8_t>& PlatHeadlessLastFrame() {
    return s_frame;
}

const PLATRGB* PlatHeadlessLastPalette() {
    return s_palette;
}

const std::vector<PLATRECT>& PlatHeadlessLastChanges() {
    if (!s_changesKnown)
        PlatFrameChanges(s_before.data(), PLAT_SCREEN_WIDTH, s_frame.data(), PLAT_SCREEN_WIDTH,
                         PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, &s_changes);
    s_changesKnown = true;
    return s_changes;
}

const std::vector<uint16_t>& PlatHeadlessLastFrame16() {
    return s_frame16;
}
