// Writes the seed corpus of the AVI and animation-entry fuzz targets with the data builder:
// movies in every encoding, with and without index and audio, one with palette changes, delta
// frames as a converter writes them (indexed, streamed with its sizes left open, streamed and cut
// inside a chunk, with a small buffer hint and a frame too large), and animation entries with
// parts, sounds, markers and pauses.
#include <cstdio>
#include <string>

#include "tests/support/outside_movies.h"
#include "tools/anim_writer.h"
#include "tools/avi_writer.h"
#include "tools/pack_writer.h"

namespace {
AVIWRITEMOVIE Movie(AVIWRITEENCODING enc, int w, int h, int frames, bool audio) {
    AVIWRITEMOVIE m;
    m.width = w;
    m.height = h;
    m.encoding = enc;
    for (int i = 0; i < 256; ++i)
        m.palette[i] = {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 3)};
    for (int f = 0; f < frames; ++f) {
        std::vector<uint8_t> px((size_t)w * h);
        for (size_t i = 0; i < px.size(); ++i)
            px[i] = (uint8_t)(i % 7 < 3 ? f : i * 13 + f);
        m.frames.push_back(px);
    }
    if (audio) m.pcm.assign(22050u * frames / 15, 0x80);
    return m;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: movies_corpus FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    AVIWRITEMOVIE unindexed = Movie(AVI_WRITE_RLE8, 9, 7, 3, true);
    unindexed.writeIndex = false;
    AVIWRITEMOVIE recoloured = Movie(AVI_WRITE_RLE8, 8, 6, 3, false);
    recoloured.paletteChanges = {AviPaletteChange(4, {{1, 2, 3}, {4, 5, 6}}),
                                 AviPaletteChange(0, std::vector<PLATRGB>(256, {9, 8, 7}))};
    ANIMWRITEENTRY walk;
    walk.frameCount = 6;
    walk.imageIds = {0, 1, 2};
    for (uint16_t f = 0; f < 6; ++f)
        walk.records.push_back(AnimPart(f, f % 3, (int16_t)(f * 2), -3, f % 3));
    walk.records.push_back(AnimMarker(2, 102));
    walk.records.push_back(AnimMarker(4, 103));
    walk.records.push_back(AnimSound(1, 5, -2000));
    walk.records.push_back(AnimSound(3, 6, 2000, true));
    walk.records.push_back(AnimPause(5));
    outside_movies::DELTAMOVIE delta, streamed, cut, hinted;
    delta.index = true;
    streamed.streamed = true;
    cut.streamed = true;
    cut.cutChunk = 9;
    cut.cutInto = 20;
    hinted.index = true;
    hinted.bufferHint = 64;
    hinted.oversizeFrame = 4;
    ANIMWRITEENTRY empty;
    empty.frameCount = 3;
    struct SEED {
        const char* name;
        std::vector<uint8_t> bytes;
    } seeds[] = {
        {"rle.avi", AviWriteMovie(Movie(AVI_WRITE_RLE8, 16, 12, 4, true))},
        {"dib8.avi", AviWriteMovie(Movie(AVI_WRITE_DIB8, 7, 5, 2, false))},
        {"dib16.avi", AviWriteMovie(Movie(AVI_WRITE_DIB16, 6, 4, 2, true))},
        {"dib24.avi", AviWriteMovie(Movie(AVI_WRITE_DIB24, 5, 3, 2, false))},
        {"delta.avi", outside_movies::BuildDeltaMovie(delta)},
        {"streamed.avi", outside_movies::BuildDeltaMovie(streamed)},
        {"cut.avi", outside_movies::BuildDeltaMovie(cut)},
        {"hinted.avi", outside_movies::BuildDeltaMovie(hinted)},
        {"unindexed.avi", AviWriteMovie(unindexed)},
        {"recoloured.avi", AviWriteMovie(recoloured)},
        {"walk.anim", AnimWriteEntry(walk)},
        {"empty.anim", AnimWriteEntry(empty)},
    };
    for (const SEED& s : seeds) {
        if (!WriteBytesFile(dir + "/" + s.name, s.bytes)) {
            fprintf(stderr, "movies_corpus: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
