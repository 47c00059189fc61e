// AVI movies laid out as a video converter writes them, built byte by byte for the movie
// readers' tests: a first frame of run-length codes and delta frames that change one span of
// one row, jumping or ending lines over the pixels they keep, with the pictures they make.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/support/outside_pictures.h"

namespace outside_movies {
using outside::BYTES;
using outside::Put16;
using outside::Put32;

inline void PutId(BYTES* b, const char* id) {
    b->insert(b->end(), id, id + 4);
}

// A chunk: its id, its size, its data and the pad byte of an odd size.
inline void PutChunk(BYTES* b, const char* id, const BYTES& data) {
    PutId(b, id);
    Put32(b, (uint32_t)data.size());
    b->insert(b->end(), data.begin(), data.end());
    if (data.size() & 1) b->push_back(0);
}

inline BYTES List(const char* kind, const BYTES& body) {
    BYTES b;
    PutId(&b, kind);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// The colour of index i: exact in 5-6-5, so that the 16-bit frames show it unchanged.
inline uint32_t MovieColour(int i) {
    return (uint32_t)((i * 8) & 0xF8) << 16 | (uint32_t)((i * 52) & 0xFC) << 8 |
           (uint32_t)((255 - i * 8) & 0xF8);
}

struct DELTAMOVIE {
    int width = 8, height = 6, frames = 10;
    bool index = false;            // an index that flags only the first frame as a key frame
    bool streamed = false;         // the RIFF and movie list sizes left at 0xFFFFFFFF, no index
    uint32_t bufferHint = 1 << 20; // the video stream header's suggested buffer size
    // Streamed: the writer stopped `cutInto` bytes into movie chunk `cutChunk` (chunk 2f is
    // frame f's picture, 2f + 1 its sound), as a recording through a pipe ends.
    int cutChunk = -1;
    uint32_t cutInto = 0;
    // This frame's chunk carries bytes after its end of picture, more than a frame can take.
    int oversizeFrame = -1;
};

// The pictures, the top row first: frame 0 a pattern; frame f changes one span of its row.
struct SPAN {
    int x, y, length; // y counted from the top
};

inline SPAN SpanOf(const DELTAMOVIE& m, int frame) {
    const int length = 1 + frame % 4;
    return {(frame * 3) % (m.width - length + 1), (frame * 5) % m.height, length};
}

inline std::vector<BYTES> DeltaMoviePictures(const DELTAMOVIE& m) {
    std::vector<BYTES> out;
    BYTES picture((size_t)m.width * m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            picture[(size_t)y * m.width + x] = (uint8_t)(1 + (x + 2 * y) % 7);
    out.push_back(picture);
    for (int f = 1; f < m.frames; ++f) {
        const SPAN s = SpanOf(m, f);
        for (int i = 0; i < s.length; ++i)
            picture[(size_t)s.y * m.width + s.x + i] = (uint8_t)(10 + f * 3 + i);
        out.push_back(picture);
    }
    return out;
}

// Frame 0: each row, bottom first, in runs of one pixel and an end of line; the last end of
// line is the end of the picture.
inline BYTES FirstFrameCodes(const DELTAMOVIE& m, const BYTES& picture) {
    BYTES c;
    for (int y = m.height - 1; y >= 0; --y) {
        for (int x = 0; x < m.width; ++x)
            c.insert(c.end(), {1, picture[(size_t)y * m.width + x]});
        c.insert(c.end(), {0, 0});
    }
    c.back() = 1;
    return c;
}

// Frame f: to its span's row by ends of line (odd frames) or by one jump (even frames), a jump
// along the row, the span's pixels (a literal run from three on), the end of the picture.
inline BYTES DeltaFrameCodes(const DELTAMOVIE& m, int frame, const BYTES& picture) {
    const SPAN s = SpanOf(m, frame);
    const int row = m.height - 1 - s.y; // counted from the bottom
    BYTES c;
    if (frame & 1) {
        for (int i = 0; i < row; ++i)
            c.insert(c.end(), {0, 0});
        if (s.x) c.insert(c.end(), {0, 2, (uint8_t)s.x, 0});
    } else if (s.x || row) {
        c.insert(c.end(), {0, 2, (uint8_t)s.x, (uint8_t)row});
    }
    const uint8_t* px = &picture[(size_t)s.y * m.width + s.x];
    if (s.length >= 3) {
        c.insert(c.end(), {0, (uint8_t)s.length});
        c.insert(c.end(), px, px + s.length);
        if (s.length & 1) c.push_back(0);
    } else {
        for (int i = 0; i < s.length; ++i)
            c.insert(c.end(), {1, px[i]});
    }
    c.insert(c.end(), {0, 1});
    return c;
}

inline BYTES MainHeader(const DELTAMOVIE& m, bool streamed) {
    BYTES h;
    Put32(&h, 66666);                    // microseconds a frame: 15 a second
    Put32(&h, 0);                        // most bytes a second
    Put32(&h, 0);                        // padding
    Put32(&h, streamed ? 0x100 : 0x110); // interleaved, and with an index when there is one
    Put32(&h, streamed ? 0 : (uint32_t)m.frames); // frames: filled in only when the writer can
    Put32(&h, 0);                                 // initial frames
    Put32(&h, 2);                                 // streams
    Put32(&h, 1 << 20);                           // suggested buffer
    Put32(&h, (uint32_t)m.width);
    Put32(&h, (uint32_t)m.height);
    h.insert(h.end(), 16, 0);
    return h;
}

// A stream header; a streaming writer puts its largest length where it cannot fill one in.
inline BYTES StreamHeader(const char* type, uint32_t handler, uint32_t scale, uint32_t rate,
                          uint32_t length, uint32_t sampleSize, uint32_t bufferHint,
                          const DELTAMOVIE& m) {
    BYTES h;
    PutId(&h, type);
    Put32(&h, handler);
    Put32(&h, 0);
    Put32(&h, 0); // priority, language
    Put32(&h, 0); // initial frames
    Put32(&h, scale);
    Put32(&h, rate);
    Put32(&h, 0); // start
    Put32(&h, m.streamed ? 1024000000u : length);
    Put32(&h, bufferHint);
    Put32(&h, 0xFFFFFFFFu); // quality
    Put32(&h, sampleSize);
    Put16(&h, 0);
    Put16(&h, 0);
    Put16(&h, (uint32_t)m.width);
    Put16(&h, (uint32_t)m.height);
    return h;
}

inline BYTES VideoFormat(const DELTAMOVIE& m) {
    BYTES f;
    Put32(&f, 40);
    Put32(&f, (uint32_t)m.width);
    Put32(&f, (uint32_t)m.height);
    Put16(&f, 1);
    Put16(&f, 8);
    Put32(&f, 1); // run-length coded
    Put32(&f, (uint32_t)(m.width * m.height));
    Put32(&f, 0);
    Put32(&f, 0);
    Put32(&f, 256);
    Put32(&f, 0);
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = MovieColour(i);
        f.insert(f.end(), {(uint8_t)c, (uint8_t)(c >> 8), (uint8_t)(c >> 16), 0});
    }
    return f;
}

inline BYTES AudioFormat() {
    BYTES f;
    Put16(&f, 1);
    Put16(&f, 1);
    Put32(&f, 22050);
    Put32(&f, 22050);
    Put16(&f, 1);
    Put16(&f, 8);
    return f;
}

// 1,470 bytes of 8-bit sound for each frame of the movie: a saw of its own per frame.
inline BYTES FrameSound(int frame) {
    BYTES s(1470);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = (uint8_t)(i * (frame + 1));
    return s;
}

// The movie file: the header list, an encoder's INFO list, the movie list of a video chunk and
// a sound chunk per frame, and the index unless the writer could not go back to write it. A cut
// movie's unfinished chunk starts at *cutAt.
inline BYTES BuildDeltaMovie(const DELTAMOVIE& m, size_t* cutAt = nullptr) {
    const std::vector<BYTES> pictures = DeltaMoviePictures(m);
    BYTES videoList, audioList, header, info, movie, index;
    PutChunk(&videoList, "strh",
             StreamHeader("vids", 0, 1, 15, (uint32_t)m.frames, 0, m.bufferHint, m));
    PutChunk(&videoList, "strf", VideoFormat(m));
    PutChunk(&audioList, "strh",
             StreamHeader("auds", 1, 1, 22050, 1470u * (uint32_t)m.frames, 1, 1 << 20, m));
    PutChunk(&audioList, "strf", AudioFormat());
    PutChunk(&header, "avih", MainHeader(m, m.streamed));
    PutChunk(&header, "LIST", List("strl", videoList));
    PutChunk(&header, "LIST", List("strl", audioList));
    BYTES software;
    const char name[] = "Lavf59.27.100";
    PutChunk(&software, "ISFT", BYTES(name, name + sizeof name));
    PutId(&movie, "movi");
    size_t cut = 0;
    for (int f = 0; f < m.frames; ++f) {
        BYTES codes =
            f ? DeltaFrameCodes(m, f, pictures[(size_t)f]) : FirstFrameCodes(m, pictures[0]);
        if (f == m.oversizeFrame) codes.resize(codes.size() + 4 * (size_t)(m.width * m.height));
        const BYTES sound = FrameSound(f);
        for (int stream = 0; stream < 2; ++stream) {
            const BYTES& data = stream ? sound : codes;
            if (2 * f + stream == m.cutChunk) cut = movie.size();
            PutId(&index, stream ? "01wb" : "00dc");
            Put32(&index, stream || f == 0 ? 0x10u : 0u); // sound chunks are all key chunks
            Put32(&index, (uint32_t)movie.size());
            Put32(&index, (uint32_t)data.size());
            PutChunk(&movie, stream ? "01wb" : "00dc", data);
        }
    }
    BYTES body;
    PutId(&body, "AVI ");
    PutChunk(&body, "LIST", List("hdrl", header));
    PutChunk(&body, "LIST", List("INFO", software));
    PutChunk(&body, "JUNK", BYTES(24, 0));
    const size_t movieAt = body.size();
    PutChunk(&body, "LIST", movie);
    if (m.streamed) memset(&body[movieAt + 4], 0xFF, 4);
    if (m.streamed && m.cutChunk >= 0) {
        cut += movieAt + 8 + 8; // from the movie list's code to the file's start
        body.resize(cut - 8 + m.cutInto);
        if (cutAt) *cutAt = cut;
    }
    if (m.index && !m.streamed) PutChunk(&body, "idx1", index);
    BYTES file;
    PutId(&file, "RIFF");
    Put32(&file, m.streamed ? 0xFFFFFFFFu : (uint32_t)body.size());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}
} // namespace outside_movies
