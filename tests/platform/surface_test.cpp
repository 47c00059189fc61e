// The platform's surfaces: pitch, keyed blits, the flip chain, palettes shown again by the pump,
// the 16-bit format and the injected failures.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/surface.h"
#include "tests/support/self_blit_moves.h"

namespace {
// Exercises the surface calls against the headless backend, which keeps the last frame and palette
// shown, counts frames and fails on request. SetUp selects that backend and resets it, so the
// frame counts the tests expect start from zero. Pixels are reached by a lock, direct access
// through the returned pointer, and an unlock; frames are shown by flipping the primary or by
// blitting straight into it. Each test releases the surfaces it makes, and two of them check that
// the live count falls back to zero.
class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
    }
    // Settings such as the pitch padding are global to the backend; left in place they would break
    // a later test that relies on an exact pitch.
    void TearDown() override { PlatHeadlessReset(); }
};

// A failed lock is recorded without stopping the test, and the result is then null unless the call
// wrote the pointer. The caller owes the matching PlatSurfaceUnlock.
uint8_t* Lock(PLATSURFACE* s, int* pitch) {
    void* p = nullptr;
    EXPECT_EQ(PlatSurfaceLock(s, &p, pitch), PLAT_VIDEO_OK);
    return (uint8_t*)p;
}

TEST_F(SurfaceTest, PitchIsRoundedAndPaddedOnRequest) {
    PLATSURFACE* a = PlatSurfaceCreate(13, 2, 8);
    // Set between the two creations, because the padding applies to surfaces made after it: the
    // first keeps its pitch although it is locked later.
    PlatHeadlessSetPitchPadding(3);
    PLATSURFACE* b = PlatSurfaceCreate(13, 2, 8);
    int pa = 0, pb = 0;
    Lock(a, &pa);
    Lock(b, &pb);
    // A row of 13 bytes is rounded up to 16, and the padding is added after the rounding: 16 + 3 =
    // 19. Padding first would give 13 + 3 = 16 and hide the difference.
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
    // Only the 7 and the 9 differ from the key, so just those two positions of the destination's
    // fill of 1 may change.
    PlatSurfaceSetColorKey(src, 255, 255);
    PLATRECT all = {0, 0, 10, 1};
    EXPECT_EQ(PlatSurfaceBlit(dst, 0, 0, src, &all, 1), PLAT_VIDEO_OK);
    uint8_t* d = Lock(dst, &pitch);
    const uint8_t want[10] = {1, 7, 1, 1, 1, 1, 1, 1, 1, 9};
    EXPECT_EQ(memcmp(d, want, 10), 0);
    PlatSurfaceUnlock(dst);
    // Columns 1 to 10 would be written in a surface whose last column is 9; the blit is refused as
    // a whole, not clipped.
    EXPECT_EQ(PlatSurfaceBlit(dst, 1, 0, src, &all, 1), PLAT_VIDEO_INVALID);
    PlatSurfaceRelease(src);
    PlatSurfaceRelease(dst);
}

// A surface blitted onto itself, each of the moves keyed and opaque.
TEST_F(SurfaceTest, BlitOntoItselfReadsEachRowBeforeItIsCovered) {
    using namespace self_blit;
    const uint8_t key = 255;
    for (const MOVE& move : kMoves)
        for (int keyed = 0; keyed < 2; ++keyed) {
            PLATSURFACE* s = PlatSurfaceCreate(W, H, 8);
            // The key is set for the opaque pass as well, so the blit's last argument alone
            // decides whether it is used.
            PlatSurfaceSetColorKey(s, key, key);
            int pitch;
            uint8_t* p = Lock(s, &pitch);
            // The pattern is copied in and compared as one block of bytes, which is right only
            // when rows follow each other without padding.
            ASSERT_EQ(pitch, W);
            const std::vector<uint8_t> before = Pattern(key);
            memcpy(p, before.data(), before.size());
            PlatSurfaceUnlock(s);
            // The expected picture is worked out from the saved copy, not from the surface, which
            // the blit overwrites while reading it.
            const std::vector<uint8_t> want = Moved(before, move, keyed, key);
            // Right and bottom are exclusive, hence start plus size with no minus one.
            const PLATRECT r = {move.sx, move.sy, move.sx + move.w, move.sy + move.h};
            ASSERT_EQ(PlatSurfaceBlit(s, move.dx, move.dy, s, &r, keyed), PLAT_VIDEO_OK);
            p = Lock(s, &pitch);
            EXPECT_EQ(std::vector<uint8_t>(p, p + want.size()), want)
                << move.name << (keyed ? ", keyed" : "");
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
    // One injected failure is used up by the first restore, so the second succeeds.
    PlatHeadlessInjectWrongMode(1);
    EXPECT_EQ(PlatSurfaceRestore(s), PLAT_VIDEO_WRONG_MODE);
    EXPECT_EQ(PlatSurfaceRestore(s), PLAT_VIDEO_OK);
    // The count is shared between kinds of call: the fill takes one, the lock the other, and the
    // next fill goes through.
    PlatHeadlessInjectStillDrawing(2);
    EXPECT_EQ(PlatSurfaceFill(s, 0), PLAT_VIDEO_STILL_DRAWING);
    EXPECT_EQ(PlatSurfaceLock(s, &p, &pitch), PLAT_VIDEO_STILL_DRAWING);
    EXPECT_EQ(PlatSurfaceFill(s, 0), PLAT_VIDEO_OK);
    PlatSurfaceRelease(s);
}

TEST_F(SurfaceTest, FlipShowsTheBackBufferWithItsPaletteAndSwaps) {
    PLATSURFACE* primary = PlatDisplayCreatePrimary(1);
    ASSERT_NE(primary, nullptr);
    // A second primary is refused with null while the first is alive.
    EXPECT_EQ(PlatDisplayCreatePrimary(1), nullptr);
    PLATSURFACE* back = PlatDisplayGetBackBuffer(primary);
    PLATRGB colours[256] = {};
    colours[3] = {10, 20, 30};
    PLATPALETTE* palette = PlatPaletteCreate(colours);
    PlatSurfaceAttachPalette(primary, palette);
    PlatSurfaceFill(back, 3);
    EXPECT_EQ(PlatDisplayFlip(primary), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    // 640 * 479 + 639 is the last pixel of a 640 by 480 frame, so the fill must have reached the
    // far corner.
    EXPECT_EQ(PlatHeadlessLastFrame()[640 * 479 + 639], 3);
    EXPECT_EQ(PlatHeadlessLastPalette()[3].g, 20);

    // A palette change shows at the next pump without a new frame.
    PLATRGB red = {200, 0, 0};
    PlatPaletteSetEntries(palette, 3, 1, &red);
    PlatPump();
    // The frame count stays at 1 while the palette shown has changed, so the pump sent colours
    // only.
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    EXPECT_EQ(PlatHeadlessLastPalette()[3].r, 200);

    PlatHeadlessLoseSurfaces();
    EXPECT_EQ(PlatDisplayFlip(primary), PLAT_VIDEO_SURFACE_LOST);
    // Restoring the primary alone is enough for the next flip; the back buffer needs no call of
    // its own.
    EXPECT_EQ(PlatSurfaceRestore(primary), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatDisplayFlip(primary), PLAT_VIDEO_OK);
    PlatPaletteRelease(palette);
    // The back buffer goes with its primary: it is never released here, yet the count reaches
    // zero.
    PlatSurfaceRelease(primary);
    EXPECT_EQ(PlatSurfaceCount(), 0);
}

TEST_F(SurfaceTest, SixteenBitModeShowsFramesInItsOwnFormat) {
    ASSERT_EQ(PlatDisplaySetMode(16), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatDisplaySetMode(24), PLAT_VIDEO_INVALID);
    PLATSURFACE* primary = PlatDisplayCreatePrimary(1);
    ASSERT_NE(primary, nullptr);
    // Still 16, so the refused request for 24 left the mode as it was.
    EXPECT_EQ(PlatSurfaceBitsPerPixel(primary), 16);
    PlatSurfaceFill(PlatDisplayGetBackBuffer(primary), 0xF800);
    PlatDisplayFlip(primary);
    EXPECT_EQ(PlatHeadlessLastFrame16()[12345], 0xF800);
    PlatSurfaceRelease(primary);
    // The mode belongs to the display and not to the surface, so it is set back once the primary
    // is gone.
    PlatDisplaySetMode(8);
}

TEST_F(SurfaceTest, WindowPrimaryShowsWhatIsBlittedIntoIt) {
    PLATSURFACE* primary = PlatDisplayCreatePrimary(0);
    PLATSURFACE* back = PlatSurfaceCreate(640, 480, 8);
    PlatSurfaceFill(back, 9);
    // The null rectangle takes the whole source. The blit itself presents the frame, with no flip
    // or pump.
    EXPECT_EQ(PlatSurfaceBlit(primary, 0, 0, back, nullptr, 0), PLAT_VIDEO_OK);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    EXPECT_EQ(PlatHeadlessLastFrame()[0], 9);
    PlatSurfaceRelease(back);
    PlatSurfaceRelease(primary);
}
} // namespace
