// Movies with a palette change between frames: only bitmap chunks are frames, each change shows
// from the frame after it until the next one, a movie that starts over starts in its own palette,
// and damaged changes are reported and left out. The expected pixels are worked out by hand.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/avi_video.h"
#include "platform/avi_file.h"
#include "tests/engine/pack_fixture.h"
#include "tests/engine/rgb565.h"
#include "tools/avi_writer.h"

namespace {
enum { kW = 4, kH = 2, kFrames = 3 };

// The frames, top row first.
const uint8_t kPixels[kFrames][kW * kH] = {
    {0, 1, 2, 3, 3, 2, 1, 0},
    {1, 1, 1, 1, 2, 2, 2, 2},
    {0, 0, 3, 3, 0, 0, 3, 3},
};

// Colours whose low bits 5-6-5 keeps, so that each one is exact on the 16-bit surface.
const PLATRGB kRed = {0xF8, 0x00, 0x00}, kGreen = {0x00, 0xFC, 0x00}, kBlue = {0x00, 0x00, 0xF8},
              kWhite = {0xF8, 0xFC, 0xF8}, kDark = {0x08, 0x10, 0x18}, kBrown = {0x80, 0x40, 0x20},
              kNavy = {0x10, 0x20, 0x30}, kYellow = {0xF8, 0xF8, 0x00}, kGrey = {0x50, 0x50, 0x50};

// The first four colours in effect at each frame: the stream's own table; entries 1 and 2 set
// after frame 0; all 256 set after frame 1 (0 navy, 3 yellow, the rest grey).
const PLATRGB kShownPalette[kFrames][4] = {
    {kRed, kGreen, kBlue, kWhite},
    {kRed, kDark, kBrown, kWhite},
    {kNavy, kGrey, kGrey, kYellow},
};

std::vector<uint16_t> Expected(int frame) {
    std::vector<uint16_t> out;
    for (uint8_t i : kPixels[frame])
        out.push_back(To565(kShownPalette[frame][i]));
    return out;
}

std::vector<uint16_t> Expected(int frame, const PLATRGB* palette) {
    std::vector<uint16_t> out;
    for (uint8_t i : kPixels[frame])
        out.push_back(To565(palette[i]));
    return out;
}

// A movie with a change after every frame, the last one after the last frame.
AVIWRITEMOVIE Movie(AVIWRITEENCODING encoding, bool index) {
    AVIWRITEMOVIE m;
    m.width = kW;
    m.height = kH;
    m.encoding = encoding;
    m.writeIndex = index;
    m.palette[0] = kRed, m.palette[1] = kGreen, m.palette[2] = kBlue, m.palette[3] = kWhite;
    for (const uint8_t* f : kPixels)
        m.frames.emplace_back(f, f + kW * kH);
    std::vector<PLATRGB> all(256, kGrey);
    all[0] = kNavy;
    all[3] = kYellow;
    m.paletteChanges = {AviPaletteChange(1, {kDark, kBrown}), AviPaletteChange(0, all),
                        AviPaletteChange(0, {kBrown})};
    return m;
}

class PaletteChangeTest : public PackTest {
protected:
    void TearDown() override { EXPECT_EQ(0, PlatSurfaceCount()); }
    static std::vector<uint16_t> Shown(AVIVIDEO* movie) {
        PLATSURFACE* s = PlatSurfaceCreate(kW, kH, 16);
        movie->DrawAt(0, 0, s);
        void* px;
        int pitch;
        std::vector<uint16_t> out;
        PlatSurfaceLock(s, &px, &pitch);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                out.push_back(((uint16_t*)((uint8_t*)px + (size_t)y * pitch))[x]);
        PlatSurfaceUnlock(s);
        PlatSurfaceRelease(s);
        return out;
    }
};
} // namespace

TEST_F(PaletteChangeTest, OnlyBitmapChunksAreFramesAndEachReadsItsOwnBytes) {
    for (bool index : {true, false}) {
        SCOPED_TRACE(index ? "indexed" : "without an index");
        BYTES file = AviWriteMovie(Movie(AVI_WRITE_DIB8, index));
        PLATAVIFILE* avi = nullptr;
        ASSERT_EQ(PLAT_AVI_OK, PlatAviOpenMemory(file.data(), file.size(), &avi));
        ASSERT_EQ(kFrames, PlatAviStreamLength(avi, 0));
        for (int f = 0; f < kFrames; ++f) {
            // Rows of four bytes (a whole word), bottom row first.
            uint8_t rows[8];
            memcpy(rows, kPixels[f] + kW, kW);
            memcpy(rows + kW, kPixels[f], kW);
            uint8_t got[64];
            uint32_t bytes = 0;
            ASSERT_EQ(PLAT_AVI_OK,
                      PlatAviStreamRead(avi, 0, f, 1, got, sizeof got, &bytes, nullptr));
            ASSERT_EQ(8u, bytes) << "frame " << f;
            EXPECT_EQ(0, memcmp(rows, got, 8)) << "frame " << f;
        }
        // The change after the last frame has no frame to show it.
        ASSERT_EQ(2, PlatAviPaletteChangeCount(avi, 0));
        PLATAVIPALCHANGE c;
        ASSERT_EQ(PLAT_AVI_OK, PlatAviReadPaletteChange(avi, 0, 0, &c));
        EXPECT_EQ(1, c.frame);
        EXPECT_EQ(1u, c.first);
        EXPECT_EQ(2u, c.count);
        EXPECT_EQ(0x081018u, c.colors[0]);
        EXPECT_EQ(0x804020u, c.colors[1]);
        ASSERT_EQ(PLAT_AVI_OK, PlatAviReadPaletteChange(avi, 0, 1, &c));
        EXPECT_EQ(2, c.frame);
        EXPECT_EQ(0u, c.first);
        EXPECT_EQ(256u, c.count) << "an entry count of 0 is 256";
        EXPECT_EQ(PLAT_AVI_ERR_RANGE, PlatAviReadPaletteChange(avi, 0, 2, &c));
        PlatAviClose(avi);
    }
}

TEST_F(PaletteChangeTest, EachFrameShowsInThePaletteOfItsTimeAndAgainFromTheStart) {
    for (AVIWRITEENCODING encoding : {AVI_WRITE_DIB8, AVI_WRITE_RLE8}) {
        for (bool index : {true, false}) {
            SCOPED_TRACE(std::string(encoding == AVI_WRITE_RLE8 ? "run-length" : "uncompressed") +
                         (index ? ", indexed" : ", without an index"));
            Write("pal.avi", AviWriteMovie(Movie(encoding, index)));
            AVIVIDEO* movie = new AVIVIDEO("pal.avi", 1);
            ASSERT_EQ(1u, movie->IsOpen());
            ASSERT_EQ(kFrames, movie->GetFrameCount());
            ASSERT_EQ(1, movie->Start());
            // Frames 0, 1, 2, the pause after the last, and frame 0 once more.
            for (int step = 0; step < 5; ++step) {
                int32_t f = movie->GetFrame();
                ASSERT_EQ(step == 4 ? 0 : step, f);
                if (f < kFrames) {
                    EXPECT_EQ(Expected(f), Shown(movie)) << "frame " << f;
                }
                PlatHeadlessAdvance(movie->GetPeriod());
            }
            delete movie;
        }
    }
}

TEST_F(PaletteChangeTest, DamagedChangesAreReportedAndLeftOut) {
    for (AVIWRITEENCODING encoding : {AVI_WRITE_DIB8, AVI_WRITE_RLE8}) {
        SCOPED_TRACE(encoding == AVI_WRITE_RLE8 ? "run-length" : "uncompressed");
        AVIWRITEMOVIE m = Movie(encoding, true);
        m.frames.push_back(m.frames[0]);
        // Ten entries from 250 on; four entries announced, two there; a chunk of two bytes.
        std::vector<uint8_t> cut = AviPaletteChange(0, {kNavy, kYellow});
        cut[1] = 4;
        m.paletteChanges = {AviPaletteChange(250, std::vector<PLATRGB>(10, kBrown)), cut, {0, 1}};
        Write("bad.avi", AviWriteMovie(m));
        testing::internal::CaptureStderr();
        AVIVIDEO* movie = new AVIVIDEO("bad.avi", 0);
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(1u, movie->IsOpen());
        EXPECT_EQ(kFrames + 1, movie->GetFrameCount());
        EXPECT_EQ("bad.avi: the palette change before frame 1 sets entries past 255; it is left "
                  "out\n"
                  "bad.avi: the palette change before frame 2 is cut short; it is left out\n"
                  "bad.avi: the palette change before frame 3 is cut short; it is left out\n",
                  said);
        ASSERT_EQ(1, movie->Start());
        for (int f = 0; f <= kFrames; ++f) {
            ASSERT_EQ(f, movie->GetFrame());
            EXPECT_EQ(Expected(f % kFrames, kShownPalette[0]), Shown(movie)) << "frame " << f;
            PlatHeadlessAdvance(movie->GetPeriod());
        }
        delete movie;
    }
}
