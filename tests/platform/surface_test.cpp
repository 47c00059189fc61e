// The platform's surfaces: pitch, keyed blits, the flip chain, palettes shown again by the pump,
// the 16-bit format and the injected failures.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/surface.h"

namespace {
class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
    }
    void TearDown() override { PlatHeadlessReset(); }
};

uint8_t* Lock(PLATSURFACE* s, int* pitch) {
    void* p = nullptr;
    EXPECT_EQ(PlatSurfaceLock(s, &p, pitch), PLAT_VIDEO_OK);
    return (uint8_t*)p;
}

TEST_F(SurfaceTest, PitchIsRoundedAndPaddedOnRequest) {
    PLATSURFACE* a = PlatSurfaceCreate(13, 2, 8);
    PlatHeadlessSetPitchPadding(3);
    PLATSURFACE* b = PlatSurfaceCreate(13, 2, 8);
    int pa = 0, pb = 0;
    Lock(a, &pa);
    Lock(b, &pb);
    EXPECT_EQ(pa, 16);
    EXPECT_EQ(pb, 19);
    EXPECT_EQ(PlatSurfaceLock(a, nullptr, nullptr), PLAT_VIDEO_INVALID);
    PlatSurfaceUnlock(a);
    PlatSurfaceUnlock(b);
    EXPECT_EQ(PlatSurfaceCount(), 2);
    PlatSurfaceRelease(a);
    PlatSurfaceRelease(b);
    EXPECT_EQ(PlatSurfaceCount(), 0);
}

TEST_F(SurfaceTest, KeyedBlitLeavesKeyPixelsAndRefusesRectanglesOutside) {
    PLATSURFACE* src = PlatSurfaceCreate(10, 1, 8);
    PLATSURFACE* dst = PlatSurfaceCreate(10, 1, 8);
    int pitch;
    uint8_t* s = Lock(src, &pitch);
    const uint8_t row[10] = {255, 7, 255, 255, 255, 255, 255, 255, 255, 9};
    memcpy(s, row, 10);
    PlatSurfaceUnlock(src);
    PlatSurfaceFill(dst, 1);
    PlatSurfaceSetColorKey(src, 255, 255);
    PLATRECT all = {0, 0, 10, 1};
    EXPECT_EQ(PlatSurfaceBlit(dst, 0, 0, src, &all, 1), PLAT_VIDEO_OK);
    uint8_t* d = Lock(dst, &pitch);
    const uint8_t want[10] = {1, 7, 1, 1, 1, 1, 1, 1, 1, 9};
    EXPECT_EQ(memcmp(d, want, 10), 0);
    PlatSurfaceUnlock(dst);
    EXPECT_EQ(PlatSurfaceBlit(dst, 1, 0, src, &all, 1), PLAT_VIDEO_INVALID);
    PlatSurfaceRelease(src);
    PlatSurfaceRelease(dst);
}

// A surface blitted onto itself: rows moved up or down by one, the whole width or a part of it,
// shifted sideways too, keyed and opaque. Every pixel must come from the surface as it was before
// the blit, whichever way the rows overlap.
TEST_F(SurfaceTest, BlitOntoItselfReadsEachRowBeforeItIsCovered) {
    constexpr int W = 40, H = 6; // a pitch of 40, so whole rows lie back to back
    const struct {
        const char* name;
        PLATRECT from;
        int x, y;
    } kMoves[] = {
        {"whole width down", {0, 0, W, H - 1}, 0, 1},
        {"whole width up", {0, 1, W, H}, 0, 0},
        {"part down and right", {3, 0, 33, H - 2}, 5, 2},
        {"part up and left", {5, 2, 35, H}, 3, 0},
        {"part right in the same rows", {0, 0, 30, H}, 7, 0},
        {"part left in the same rows", {7, 0, W, H}, 0, 0},
    };
    for (const auto& move : kMoves)
        for (int keyed = 0; keyed < 2; ++keyed) {
            PLATSURFACE* s = PlatSurfaceCreate(W, H, 8);
            PlatSurfaceSetColorKey(s, 255, 255);
            int pitch;
            uint8_t* p = Lock(s, &pitch);
            ASSERT_EQ(pitch, W);
            for (int i = 0; i < W * H; ++i)
                p[i] = i % 7 == 3 ? 255 : (uint8_t)(10 + i % 200);
            uint8_t before[W * H], want[W * H];
            memcpy(before, p, sizeof before);
            memcpy(want, p, sizeof want);
            PlatSurfaceUnlock(s);
            const PLATRECT& r = move.from;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    uint8_t v = before[y * W + x];
                    if (!keyed || v != 255)
                        want[(move.y + y - r.top) * W + move.x + x - r.left] = v;
                }
            ASSERT_EQ(PlatSurfaceBlit(s, move.x, move.y, s, &r, keyed), PLAT_VIDEO_OK);
            p = Lock(s, &pitch);
            EXPECT_EQ(memcmp(p, want, sizeof want), 0) << move.name << (keyed ? ", keyed" : "");
            PlatSurfaceUnlock(s);
            PlatSurfaceRelease(s);
        }
}

TEST_F(SurfaceTest, LostSurfacesAnswerUntilRestoredAndInjectionsCountDown) {
    PLATSURFACE* s = PlatSurfaceCreate(4, 4, 8);
    PlatHeadlessLoseSurfaces();
    int pitch;
    void* p;
    EXPECT_EQ(PlatSurfaceIsLost(s), PLAT_VIDEO_SURFACE_LOST);
    EXPECT_EQ(PlatSurfaceLock(s, &p, &pitch), PLAT_VIDEO_SURFACE_LOST);
    EXPECT_EQ(PlatSurfaceFill(s, 0), PLAT_VIDEO_SURFACE_LOST);
    PlatHeadlessInjectWrongMode(1);
    EXPECT_EQ(PlatSurfaceRestore(s), PLAT_VIDEO_WRONG_MODE);
    EXPECT_EQ(PlatSurfaceRestore(s), PLAT_VIDEO_OK);
    PlatHeadlessInjectStillDrawing(2);
    EXPECT_EQ(PlatSurfaceFill(s, 0), PLAT_VIDEO_STILL_DRAWING);
    EXPECT_EQ(PlatSurfaceLock(s, &p, &pitch), PLAT_VIDEO_STILL_DRAWING);
    EXPECT_EQ(PlatSurfaceFill(s, 0), PLAT_VIDEO_OK);
    PlatSurfaceRelease(s);
}

TEST_F(SurfaceTest, FlipShowsTheBackBufferWithItsPaletteAndSwaps) {
    PLATSURFACE* primary = PlatDisplayCreatePrimary(1);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(PlatDisplayCreatePrimary(1), nullptr);
    PLATSURFACE* back = PlatDisplayGetBackBuffer(primary);
    PLATRGB colours[256] = {};
    colours[3] = {10, 20, 30};
    PLATPALETTE* palette = PlatPaletteCreate(colours);
    PlatSurfaceAttachPalette(primary, palette);
    PlatSurfaceFill(back, 3);
    EXPECT_EQ(PlatDisplayFlip(primary), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    EXPECT_EQ(PlatHeadlessLastFrame()[640 * 479 + 639], 3);
    EXPECT_EQ(PlatHeadlessLastPalette()[3].g, 20);

    // A palette change shows at the next pump without a new frame.
    PLATRGB red = {200, 0, 0};
    PlatPaletteSetEntries(palette, 3, 1, &red);
    PlatPump();
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    EXPECT_EQ(PlatHeadlessLastPalette()[3].r, 200);

    PlatHeadlessLoseSurfaces();
    EXPECT_EQ(PlatDisplayFlip(primary), PLAT_VIDEO_SURFACE_LOST);
    EXPECT_EQ(PlatSurfaceRestore(primary), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatDisplayFlip(primary), PLAT_VIDEO_OK);
    PlatPaletteRelease(palette);
    PlatSurfaceRelease(primary);
    EXPECT_EQ(PlatSurfaceCount(), 0);
}

TEST_F(SurfaceTest, SixteenBitModeShowsFramesInItsOwnFormat) {
    ASSERT_EQ(PlatDisplaySetMode(16), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatDisplaySetMode(24), PLAT_VIDEO_INVALID);
    PLATSURFACE* primary = PlatDisplayCreatePrimary(1);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(PlatSurfaceBitsPerPixel(primary), 16);
    PlatSurfaceFill(PlatDisplayGetBackBuffer(primary), 0xF800);
    PlatDisplayFlip(primary);
    EXPECT_EQ(PlatHeadlessLastFrame16()[12345], 0xF800);
    PlatSurfaceRelease(primary);
    PlatDisplaySetMode(8);
}

TEST_F(SurfaceTest, WindowPrimaryShowsWhatIsBlittedIntoIt) {
    PLATSURFACE* primary = PlatDisplayCreatePrimary(0);
    PLATSURFACE* back = PlatSurfaceCreate(640, 480, 8);
    PlatSurfaceFill(back, 9);
    EXPECT_EQ(PlatSurfaceBlit(primary, 0, 0, back, nullptr, 0), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    EXPECT_EQ(PlatHeadlessLastFrame()[0], 9);
    PlatSurfaceRelease(back);
    PlatSurfaceRelease(primary);
}
} // namespace
