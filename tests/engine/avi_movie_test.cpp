// The movie player on the headless clock: the sample logo movie shows frame for frame what the
// builder drew, its sound is streamed chunk by chunk, it ends on its last frame, delta frames
// draw over the frame before, and movies it cannot play are reported as not open instead of
// crashing or dividing by zero.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app_state.h"
#include "engine/avi_movie.h"
#include "engine/logo_movie.h"
#include "engine/screen.h"
#include "platform/audio_headless.h"
#include "tests/engine/pack_fixture.h"
#include "tests/engine/rgb565.h"
#include "tests/support/outside_movies.h"
#include "tools/avi_writer.h"
#include "tools/sample_logo_movie.h"

namespace {

// A small movie: frame f is filled with colour 10 + f, a stripe of colour 200 at column f.
AVIWRITEMOVIE Small(int frames = 6) {
    AVIWRITEMOVIE m;
    m.width = 16;
    m.height = 12;
    for (int i = 0; i < 256; ++i)
        m.palette[i] = {(uint8_t)(i & 0xF8), (uint8_t)((i * 5) & 0xFC), (uint8_t)((i * 3) & 0xF8)};
    for (int f = 0; f < frames; ++f) {
        std::vector<uint8_t> px(16 * 12, (uint8_t)(10 + f));
        for (int y = 0; y < 12; ++y)
            px[(size_t)y * 16 + f] = 200;
        m.frames.push_back(px);
    }
    for (uint32_t i = 0; i < 22050u * frames / 15; ++i)
        m.pcm.push_back((uint8_t)(i * 13 / 7));
    return m;
}

size_t Find(const BYTES& b, const char* code) {
    for (size_t i = 0; i + 4 <= b.size(); ++i)
        if (!memcmp(&b[i], code, 4)) return i;
    return std::string::npos;
}
void Set32(BYTES& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = (uint8_t)(v >> (8 * i));
}

class MovieTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        ASSERT_EQ(PLAT_AUDIO_OK, PlatAudioOpen());
        PlatHeadlessClearAudioEvents();
    }
    void TearDown() override {
        delete g_Screen;
        g_Screen = nullptr;
        EXPECT_EQ(0u, PlatHeadlessLiveSoundBuffers());
        EXPECT_EQ(0, PlatSurfaceCount());
        PlatAudioClose();
    }
    // The movie's current frame drawn 1:1 into a 16-bit surface of its size.
    std::vector<uint16_t> Shown(AVIMOVIE* movie, int w, int h) {
        PLATSURFACE* s = PlatSurfaceCreate(w, h, 16);
        PLATRECT r = {0, 0, w, h};
        movie->DrawStretched(&r, s);
        void* px;
        int pitch;
        std::vector<uint16_t> out;
        PlatSurfaceLock(s, &px, &pitch);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(((uint16_t*)((uint8_t*)px + (size_t)y * pitch))[x]);
        PlatSurfaceUnlock(s);
        PlatSurfaceRelease(s);
        return out;
    }
    std::vector<uint16_t> Expected(const AVIWRITEMOVIE& m, int f) {
        std::vector<uint16_t> out;
        for (uint8_t i : m.frames[(size_t)f])
            out.push_back(To565(m.palette[i]));
        return out;
    }
    int Count(PLATAUDIOEVENTKIND kind) {
        int n = 0;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            n += e.kind == kind;
        return n;
    }
};
} // namespace

TEST_F(MovieTest, TheSampleLogoDecodesFrameForFrameAndEndsOnItsLastFrame) {
    const AVIWRITEMOVIE m = SampleLogoMovie();
    Write("svlogo.avi", AviWriteMovie(m));
    AVIMOVIE* movie = new AVIMOVIE("SVLOGO.AVI", 0);
    ASSERT_EQ(1u, movie->IsOpen());
    EXPECT_EQ(65u, movie->GetPeriod());       // 15 frames per second, less 2 ms
    EXPECT_EQ(1470u, movie->GetChunkBytes()); // (22050 + 7) / 15
    ASSERT_EQ(1, movie->Start());
    EXPECT_EQ(1, Count(PLAT_AUDIO_EV_PLAY));
    std::vector<bool> seen(SAMPLE_LOGO_FRAMES, false);
    for (int step = 0; step < 200 && movie->IsPlaying(); ++step) {
        int32_t f = movie->GetFrame();
        if (f < SAMPLE_LOGO_FRAMES && !seen[(size_t)f]) {
            ASSERT_EQ(Expected(m, f), Shown(movie, m.width, m.height)) << "frame " << f;
            seen[(size_t)f] = true;
        }
        PlatHeadlessAdvance(movie->GetPeriod());
    }
    EXPECT_EQ(0u, movie->IsPlaying());
    for (int f = 0; f < SAMPLE_LOGO_FRAMES; ++f)
        EXPECT_TRUE(seen[(size_t)f]) << "frame " << f << " never shown";
    EXPECT_EQ(SAMPLE_LOGO_FRAMES - 1, movie->GetFrame());
    EXPECT_GE(Count(PLAT_AUDIO_EV_STOP), 1);
    // Ended, it still draws the last frame it decoded.
    EXPECT_EQ(Expected(m, SAMPLE_LOGO_FRAMES - 1), Shown(movie, m.width, m.height));
    delete movie;
}

TEST_F(MovieTest, AudioIsStreamedOneChunkPerFrame) {
    for (uint32_t lead : {0u, 3u}) {
        SCOPED_TRACE(lead);
        AVIWRITEMOVIE m = Small(10);
        m.audioInitialFrames = lead;
        Write("movie.avi", AviWriteMovie(m));
        AVIMOVIE* movie = new AVIMOVIE("movie.avi", 0);
        ASSERT_EQ(1u, movie->IsOpen());
        ASSERT_EQ(1, movie->Start());
        EXPECT_EQ(lead ? lead : 1u, movie->GetLookAhead());
        const uint32_t chunk = movie->GetChunkBytes();
        for (int i = 0; i < 7; ++i)
            PlatHeadlessAdvance(movie->GetPeriod());
        // Slot 0 was filled at the start, then one slot per frame: slots 0..7 hold chunks 0..7
        // of the sound, none skipped; slot 8 is still silent.
        void *p1, *p2;
        uint32_t b1, b2;
        ASSERT_EQ(PLAT_AUDIO_OK,
                  PlatSoundLock(movie->GetSoundBuffer(), 0, chunk * 9, &p1, &b1, &p2, &b2));
        EXPECT_EQ(0, memcmp(p1, m.pcm.data(), chunk * 8));
        EXPECT_EQ(0x80, ((uint8_t*)p1)[chunk * 8]); // 8-bit silence
        PlatSoundUnlock(movie->GetSoundBuffer(), p1, b1, p2, b2);
        delete movie;
    }
}

// Each says why in one line.
TEST_F(MovieTest, MoviesThatCannotBePlayedAreNotOpen) {
    const BYTES good = AviWriteMovie(Small());
    struct Case {
        const char* name;
        BYTES bytes;
        std::string said;
    };
    std::vector<Case> cases;
    auto patch = [&](const char* what, const char* code, size_t offset, uint32_t value,
                     const char* said) {
        BYTES b = good;
        Set32(b, Find(b, code) + offset, value);
        cases.push_back({what, b, std::string("bad.avi") + said + "\n"});
    };
    patch("frame rate 0", "strh", 8 + 24, 0,
          ": its frame rate of 0/1 cannot be played (one a second at least)");
    patch("scale 0", "strh", 8 + 20, 0,
          ": its frame rate of 15/0 cannot be played (one a second at least)");
    patch("rate below scale", "strh", 8 + 20, 100,
          ": its frame rate of 15/100 cannot be played (one a second at least)");
    patch("stream count lies", "avih", 8 + 24, 3,
          " cannot be played: its headers are not those of an AVI movie");
    patch("index outside the file", "idx1", 8 + 8, 0x7FFFFFF0,
          " cannot be played: its index points outside the movie or at another chunk");
    patch("unknown codec", "strf", 8 + 16, 0x64697663, ": no decoder for its video");
    patch("no video stream", "vids", 0, 0x73747874, " has no video stream");
    patch("bitmap size 0", "strf", 8 + 4, 0,
          ": its video format is no bitmap header of 1 to 4096 pixels each way");
    BYTES b = good;
    size_t audioFormat = Find(b, "strf");
    audioFormat = Find(BYTES(b.begin() + (long)audioFormat + 4, b.end()), "strf") + audioFormat + 4;
    Set32(b, audioFormat + 8 + 8, 0x7FFFFFFF); // audio bytes per second
    cases.push_back({"audio rate beyond reason", b, "bad.avi: its audio cannot be played\n"});
    cases.push_back({"truncated", BYTES(good.begin(), good.begin() + (long)good.size() / 2),
                     "bad.avi cannot be played: the file is shorter than its chunks say\n"});
    AVIWRITEMOVIE silent = Small();
    silent.pcm.clear();
    cases.push_back({"no audio stream", AviWriteMovie(silent), "bad.avi has no sound stream\n"});
    AVIWRITEMOVIE noFrames = Small(0);
    cases.push_back(
        {"no frames", AviWriteMovie(noFrames), "bad.avi: its video stream has no frames\n"});
    for (const Case& c : cases) {
        Write("bad.avi", c.bytes);
        testing::internal::CaptureStderr();
        AVIMOVIE* movie = new AVIMOVIE("bad.avi", 0);
        EXPECT_EQ(c.said, testing::internal::GetCapturedStderr()) << c.name;
        EXPECT_EQ(0u, movie->IsOpen()) << c.name;
        EXPECT_EQ(0, movie->Start()) << c.name;
        EXPECT_EQ(0u, movie->IsPlaying()) << c.name;
        delete movie;
    }
    testing::internal::CaptureStderr();
    AVIMOVIE* missing = new AVIMOVIE("nothere.avi", 0);
    EXPECT_EQ("nothere.avi cannot be played: the file cannot be read\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(0u, missing->IsOpen());
    delete missing;
}

// Run-length movies of delta frames that jump and end lines over the pixels they keep, as a
// converter writes them: with an index that flags only the first frame, without an index,
// streamed, with their sizes left at 0xFFFFFFFF and no index, and with a buffer hint smaller
// than the frames. Each shows every frame. A streamed one cut inside a chunk shows its complete
// frames, a frame larger than its format allows is left out, and each says so in one line.
TEST_F(MovieTest, DeltaFramesDrawOverTheFrameBeforeWithOrWithoutAnIndex) {
    using namespace outside_movies;
    const struct {
        const char* what;
        bool index, streamed;
        uint32_t hint;
        int cutChunk, oversize, frames;
        const char* said; // %u: where the cut is
    } cases[] = {
        {"indexed", true, false, 1 << 20, -1, -1, 10, ""},
        {"without an index", false, false, 1 << 20, -1, -1, 10, ""},
        {"streamed", false, true, 1 << 20, -1, -1, 10, ""},
        {"a buffer hint of 64 bytes", true, false, 64, -1, -1, 10, ""},
        {"a buffer hint of 0", false, false, 0, -1, -1, 10, ""},
        {"streamed, cut inside frame 7", false, true, 1 << 20, 14, -1, 7,
         "delta.avi: the movie stops inside a chunk at byte %u, as a recording cut off does; its "
         "7 complete frames play\n"},
        {"frame 9 too large", true, false, 1 << 20, -1, 9, 10,
         "delta.avi: frame 9 is 206 bytes, more than a 8x6 frame can take (110); it is left "
         "out\n"},
    };
    for (const auto& c : cases) {
        DELTAMOVIE m;
        m.index = c.index;
        m.streamed = c.streamed;
        m.bufferHint = c.hint;
        m.cutChunk = c.cutChunk;
        m.cutInto = 8 + 5;
        m.oversizeFrame = c.oversize;
        size_t cutAt = 0;
        Write("delta.avi", BuildDeltaMovie(m, &cutAt));
        std::vector<BYTES> pictures = DeltaMoviePictures(m);
        if (c.oversize > 0) pictures[(size_t)c.oversize] = pictures[(size_t)c.oversize - 1];
        testing::internal::CaptureStderr();
        AVIMOVIE* movie = new AVIMOVIE("delta.avi", 0);
        char said[256];
        snprintf(said, sizeof said, c.said, (unsigned)cutAt);
        EXPECT_EQ(said, testing::internal::GetCapturedStderr()) << c.what;
        ASSERT_EQ(1u, movie->IsOpen()) << c.what;
        ASSERT_EQ(c.frames, movie->GetFrameCount()) << c.what;
        ASSERT_EQ(1, movie->Start()) << c.what;
        for (int f = 0; f < c.frames; ++f) {
            ASSERT_EQ(f, movie->GetFrame()) << c.what;
            std::vector<uint16_t> expected;
            for (uint8_t i : pictures[(size_t)f]) {
                const uint32_t rgb = MovieColour(i);
                expected.push_back(
                    To565({(uint8_t)(rgb >> 16), (uint8_t)(rgb >> 8), (uint8_t)rgb}));
            }
            EXPECT_EQ(expected, Shown(movie, m.width, m.height)) << c.what << ", frame " << f;
            PlatHeadlessAdvance(movie->GetPeriod());
        }
        delete movie;
    }
}

TEST_F(MovieTest, ALoopingMovieStartsOverAndStopEndsIt) {
    AVIWRITEMOVIE m = Small(4);
    Write("loop.avi", AviWriteMovie(m));
    AVIMOVIE* movie = new AVIMOVIE("loop.avi", 1);
    ASSERT_EQ(1, movie->Start());
    std::string frames;
    for (int i = 0; i < 11; ++i) {
        frames += std::to_string(movie->GetFrame());
        PlatHeadlessAdvance(movie->GetPeriod());
    }
    // Frame 4 is the pause of one period after the last frame, before the start again.
    EXPECT_EQ("01234012340", frames);
    EXPECT_EQ(Expected(m, 1), Shown(movie, 16, 12)) << "after frame 0 came frame 1 again";
    EXPECT_EQ(1u, movie->IsPlaying());
    EXPECT_EQ(1, movie->Stop());
    EXPECT_EQ(0u, movie->IsPlaying());
    int32_t at = movie->GetFrame();
    PlatHeadlessAdvance(1000);
    EXPECT_EQ(at, movie->GetFrame()) << "the timer is gone";
    delete movie;
}

TEST_F(MovieTest, TheLogoPlaysFullScreenInSixteenBitColour) {
    const AVIWRITEMOVIE m = SampleLogoMovie();
    Write("svlogo.avi", AviWriteMovie(m));
    g_FullScreen = 1;
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(1, g_Screen->Init(0, 40, 0));
    ASSERT_EQ(1, PlayLogoMovie("svlogo.avi"));
    EXPECT_GE(PlatHeadlessFramesPresented(), (uint32_t)SAMPLE_LOGO_FRAMES);
    EXPECT_EQ(8, PlatDisplayBitsPerPixel()) << "back in 8-bit colour afterwards";
    // The last frame presented in 16-bit colour is the movie's last, stretched to the screen.
    const std::vector<uint16_t>& shown = PlatHeadlessLastFrame16();
    const std::vector<uint8_t>& last = m.frames.back();
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 5)
            ASSERT_EQ(
                To565(m.palette[last[(size_t)(y * m.height / 480) * m.width + x * m.width / 640]]),
                shown[(size_t)y * 640 + x])
                << x << "," << y;
    EXPECT_EQ(0, PlayLogoMovie("missing.avi")) << "the caller shows its picture instead";
    EXPECT_EQ(8, PlatDisplayBitsPerPixel());
}

TEST_F(MovieTest, DrawAtInterlacedAndWithAColourKey) {
    AVIWRITEMOVIE m = Small(2);
    Write("movie.avi", AviWriteMovie(m));
    AVIMOVIE* movie = new AVIMOVIE("movie.avi", 0);
    ASSERT_EQ(1, movie->Start());
    PLATSURFACE* s = PlatSurfaceCreate(40, 40, 16);
    PlatSurfaceFill(s, 0x1234);
    auto at = [&](int x, int y) {
        void* px;
        int pitch;
        PlatSurfaceLock(s, &px, &pitch);
        uint16_t v = ((uint16_t*)((uint8_t*)px + (size_t)y * pitch))[x];
        PlatSurfaceUnlock(s);
        return v;
    };
    const uint16_t fill = To565(m.palette[10]), stripe = To565(m.palette[200]);
    EXPECT_EQ(0, movie->DrawAt(2, 3, s));
    EXPECT_EQ(stripe, at(2, 3)); // column 0 of frame 0 is the stripe
    EXPECT_EQ(fill, at(17, 14));
    EXPECT_EQ(0x1234, at(18, 14));
    PlatSurfaceFill(s, 0x1234);
    const PLATRECT r = {0, 0, 16, 40}; // 24 frame lines doubled, centred: from line 8
    EXPECT_EQ(0, movie->DrawInterlaced(&r, s));
    EXPECT_EQ(0x1234, at(5, 7));
    EXPECT_EQ(fill, at(5, 8));
    EXPECT_EQ(0x1234, at(5, 9)) << "every second line is left as it was";
    EXPECT_EQ(fill, at(5, 30));
    EXPECT_EQ(0x1234, at(5, 32));
    PlatSurfaceFill(s, 0x1234);
    movie->SetColorKey(fill);
    const PLATRECT whole = {0, 0, 32, 24}; // stretched to twice the size
    EXPECT_EQ(0, movie->DrawStretched(&whole, s));
    EXPECT_EQ(stripe, at(1, 23));
    EXPECT_EQ(0x1234, at(2, 0)) << "key-coloured pixels are left out";
    PlatSurfaceRelease(s);
    delete movie;
}
