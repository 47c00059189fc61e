// The AVI reader over movies laid out as a converter writes them: streamed ones whose RIFF and
// movie list sizes were left at 0xFFFFFFFF read to the end of the file, and when the writer
// stopped inside a chunk keep the chunks before it; other wrong sizes are refused, and only an
// index makes a frame after the first a key frame.
#include "platform/avi_file.h"

#include <gtest/gtest.h>

#include "platform/little_endian.h"
#include "tests/support/outside_movies.h"

namespace {
using namespace outside_movies;

struct OpenMovie {
    PLATAVIFILE* file = nullptr;
    ~OpenMovie() { PlatAviClose(file); }
};

size_t MovieListAt(const BYTES& b) {
    for (size_t i = 0; i + 12 <= b.size(); ++i)
        if (!memcmp(&b[i], "LIST", 4) && !memcmp(&b[i + 8], "movi", 4)) return i;
    return 0;
}

TEST(AviFile, AStreamedMovieReadsToTheEndOfTheFile) {
    DELTAMOVIE m;
    m.streamed = true;
    const BYTES file = BuildDeltaMovie(m);
    OpenMovie o;
    ASSERT_EQ(PLAT_AVI_OK, PlatAviOpenMemory(file.data(), file.size(), &o.file));
    EXPECT_EQ(m.frames, PlatAviStreamLength(o.file, 0));
    ASSERT_EQ(1470 * m.frames, PlatAviStreamLength(o.file, 1));
    for (int f = 0; f < m.frames; ++f) {
        BYTES sound(1470);
        uint32_t bytes = 0;
        ASSERT_EQ(PLAT_AVI_OK, PlatAviStreamRead(o.file, 1, 1470 * f, 1470, sound.data(),
                                                 (uint32_t)sound.size(), &bytes, nullptr));
        EXPECT_EQ(sound, FrameSound(f)) << "frame " << f;
    }
}

// A recording through a pipe ends where its writer stopped: inside a picture, inside a sound,
// inside a chunk's header, or (by luck) between chunks.
TEST(AviFile, AStreamedMovieCutInsideAChunkKeepsTheChunksBeforeIt) {
    const struct {
        const char* what;
        int chunk;
        uint32_t into;
        int frames; // complete pictures
        bool cut;   // named as cut
    } cases[] = {
        {"inside frame 7's picture", 14, 8 + 5, 7, true},
        {"inside the last sound", 19, 8 + 700, 10, true},
        {"inside frame 4's chunk header", 8, 5, 4, true},
        {"between frame 5 and its sound", 11, 0, 6, false},
    };
    for (const auto& c : cases) {
        DELTAMOVIE m;
        m.streamed = true;
        m.cutChunk = c.chunk;
        m.cutInto = c.into;
        size_t cutAt = 0;
        const BYTES file = BuildDeltaMovie(m, &cutAt);
        OpenMovie o;
        ASSERT_EQ(PLAT_AVI_OK, PlatAviOpenMemory(file.data(), file.size(), &o.file)) << c.what;
        EXPECT_EQ(c.frames, PlatAviStreamLength(o.file, 0)) << c.what;
        EXPECT_EQ(c.cut ? cutAt : 0u, PlatAviCutAt(o.file)) << c.what;
        // The sound of every chunk before the cut, as it was written.
        const int sounds = c.chunk / 2;
        ASSERT_EQ(1470 * sounds, PlatAviStreamLength(o.file, 1)) << c.what;
        BYTES sound(1470);
        uint32_t bytes = 0;
        ASSERT_EQ(PLAT_AVI_OK, PlatAviStreamRead(o.file, 1, 1470 * (sounds - 1), 1470, sound.data(),
                                                 1470, &bytes, nullptr));
        EXPECT_EQ(FrameSound(sounds - 1), sound) << c.what;
    }
}

// A grouping list holds the writer's complete chunks: a chunk that claims more than its list
// holds is damage, never the end of a recording, streamed or not.
TEST(AviFile, AChunkOverrunningItsGroupingListIsRefused) {
    DELTAMOVIE m;
    m.streamed = true;
    BYTES file = BuildDeltaMovie(m);
    const size_t first = MovieListAt(file) + 12; // frame 0's picture, then its sound
    const uint32_t picture = GetLE32(&file[first + 4]);
    const size_t sound = first + 8 + picture + (picture & 1);
    const uint32_t soundBytes = GetLE32(&file[sound + 4]);
    const size_t end = sound + 8 + soundBytes + (soundBytes & 1);
    BYTES list = {'L', 'I', 'S', 'T'};
    PutLE32(list, (uint32_t)(4 + end - first));
    list.insert(list.end(), {'r', 'e', 'c', ' '});
    file.insert(file.begin() + (long)first, list.begin(), list.end());
    SetLE32(&file[first + 12 + 4], picture + 16); // into the sound, inside the file
    PLATAVIFILE* f = nullptr;
    EXPECT_NE(PLAT_AVI_OK, PlatAviOpenMemory(file.data(), file.size(), &f));
    EXPECT_EQ(nullptr, f);
}

TEST(AviFile, SizesWrongInAnyOtherWayAreRefused) {
    DELTAMOVIE m;
    m.streamed = true;
    const BYTES streamed = BuildDeltaMovie(m);
    const size_t list = MovieListAt(streamed);
    BYTES riff = streamed, movie = streamed;
    riff[4] = 0xFE;         // a RIFF size one short of the streamed one
    movie[list + 4] = 0xFE; // the movie list's likewise
    for (const BYTES* b : {&riff, &movie}) {
        PLATAVIFILE* f = nullptr;
        EXPECT_EQ(PLAT_AVI_ERR_TRUNCATED, PlatAviOpenMemory(b->data(), b->size(), &f));
        EXPECT_EQ(nullptr, f);
    }
}

TEST(AviFile, OnlyTheIndexFlagsKeyFramesAfterTheFirst) {
    for (bool index : {true, false}) {
        DELTAMOVIE m;
        m.index = index;
        const BYTES file = BuildDeltaMovie(m);
        OpenMovie o;
        ASSERT_EQ(PLAT_AVI_OK, PlatAviOpenMemory(file.data(), file.size(), &o.file));
        for (int f = 0; f < m.frames; ++f)
            EXPECT_EQ(f == 0 ? 1 : 0, PlatAviIsKeyFrame(o.file, 0, f)) << index << " " << f;
    }
}
} // namespace
