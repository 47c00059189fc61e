// The AVI writer of the data builder: header list, stream lists, the movie list with video and
// audio chunks interleaved, and the index whose offsets count from the 'movi' code.
#include "tools/avi_writer.h"

#include <cstring>

#include "platform/avi_file.h"
#include "platform/little_endian.h"

namespace {
// Starts a chunk (or a list with its kind) and returns where its size goes.
size_t Begin(std::vector<uint8_t>& out, uint32_t id, uint32_t kind = 0) {
    // The size is written as 0 and filled in by End. An offset is returned because a pointer would
    // not survive the vector growing.
    PutLE32(out, id);
    size_t at = out.size();
    PutLE32(out, 0);
    if (kind) PutLE32(out, kind);
    return at;
}
void End(std::vector<uint8_t>& out, size_t sizeAt) {
    // Counts what follows the size field, including a list's kind. The padding byte is added
    // afterwards and stays out of the size: 5 bytes of data store size 5 and take 6. Inner chunks
    // must be ended before the one around them, or the outer size falls short.
    SetLE32(&out[sizeAt], (uint32_t)(out.size() - sizeAt - 4));
    if (out.size() & 1) out.push_back(0);
}

uint32_t Stride(int width, int bits) {
    // Bitmap rows are padded to whole 32-bit words: 5 pixels at 24 bits are 15 bytes, stored as
    // 16.
    return (uint32_t)((width * bits + 31) / 32 * 4);
}

std::vector<uint8_t> EncodeRaw(const AVIWRITEMOVIE& m, const std::vector<uint8_t>& frame) {
    int bits = m.encoding == AVI_WRITE_DIB8 ? 8 : m.encoding == AVI_WRITE_DIB16 ? 16 : 24;
    uint32_t stride = Stride(m.width, bits);
    // Filled with zeros, so the padding at the end of each row needs no writing.
    std::vector<uint8_t> out((size_t)stride * m.height, 0);
    for (int y = 0; y < m.height; ++y) {
        // Frames arrive top row first and bitmaps are stored bottom row first, so output row 0
        // reads the last source row.
        const uint8_t* src = &frame[(size_t)(m.height - 1 - y) * m.width];
        uint8_t* dst = &out[(size_t)y * stride];
        for (int x = 0; x < m.width; ++x) {
            const PLATRGB& c = m.palette[src[x]];
            if (bits == 8) {
                dst[x] = src[x];
            } else if (bits == 16) {
                // The top five bits of each colour, red highest; white becomes 0x7FFF.
                uint32_t v = (uint32_t)(c.r >> 3) << 10 | (uint32_t)(c.g >> 3) << 5 | c.b >> 3;
                dst[2 * x] = (uint8_t)v;
                dst[2 * x + 1] = (uint8_t)(v >> 8);
            } else {
                dst[3 * x] = c.b;
                dst[3 * x + 1] = c.g;
                dst[3 * x + 2] = c.r;
            }
        }
    }
    return out;
}

void EncodeRow(std::vector<uint8_t>& out, const uint8_t* row, int width) {
    int i = 0;
    while (i < width) {
        int run = 1;
        // A run's length is stored in one byte, so longer runs are split at 255.
        while (i + run < width && run < 255 && row[i + run] == row[i])
            ++run;
        if (run >= 2) {
            out.push_back((uint8_t)run);
            out.push_back(row[i]);
            i += run;
            continue;
        }
        // A literal stretch lasts until two equal pixels start a run.
        int lit = 1;
        while (i + lit < width && lit < 255 &&
               !(i + lit + 1 < width && row[i + lit] == row[i + lit + 1]))
            ++lit;
        // A literal stretch is 0, its length, then the pixels. After a 0 the values 0, 1 and 2
        // mean end of line, end of picture and a move, so stretches of one or two pixels are
        // written as runs of 1 instead. The row 1 2 3 3 becomes 1 1, 1 2, 2 3.
        if (lit >= 3) {
            out.push_back(0);
            out.push_back((uint8_t)lit);
            out.insert(out.end(), row + i, row + i + lit);
            // Literal pixels are padded to an even count; the length byte does not include the
            // padding.
            if (lit & 1) out.push_back(0);
        } else {
            for (int k = 0; k < lit; ++k) {
                out.push_back(1);
                out.push_back(row[i + k]);
            }
        }
        i += lit;
    }
}

void WriteBitmapFormat(std::vector<uint8_t>& out, const AVIWRITEMOVIE& m, uint32_t imageBytes) {
    int bits = m.encoding == AVI_WRITE_DIB16 ? 16 : m.encoding == AVI_WRITE_DIB24 ? 24 : 8;
    PutLE32(out, 40);
    PutLE32(out, (uint32_t)m.width);
    // A positive height marks the rows as bottom up, which is the order both encoders write.
    PutLE32(out, (uint32_t)m.height);
    PutLE16(out, 1);
    PutLE16(out, (uint32_t)bits);
    // 1 is the bitmap format's code for 8-bit run-length data, 0 for uncompressed.
    PutLE32(out, m.encoding == AVI_WRITE_RLE8 ? 1 : 0);
    PutLE32(out, imageBytes);
    PutLE32(out, 0);
    PutLE32(out, 0);
    PutLE32(out, bits == 8 ? 256 : 0);
    PutLE32(out, 0);
    if (bits == 8) {
        // The table has exactly the 256 entries announced above, blue first, unlike the palette
        // changes, which store red first.
        for (const PLATRGB& c : m.palette) {
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
            out.push_back(0);
        }
    }
}

// One index entry, collected while the movie list is written and stored once that list is closed.
struct Written {
    uint32_t id, flags, offset, size;
};

void WriteStreamHeader(std::vector<uint8_t>& out, uint32_t type, uint32_t handler, uint32_t initial,
                       uint32_t scale, uint32_t rate, uint32_t length, uint32_t buffer,
                       uint32_t sampleSize, int w, int h) {
    size_t at = Begin(out, PlatFourCC('s', 't', 'r', 'h'));
    PutLE32(out, type);
    PutLE32(out, handler);
    PutLE32(out, 0);
    PutLE32(out, 0); // priority, language
    PutLE32(out, initial);
    PutLE32(out, scale);
    PutLE32(out, rate);
    PutLE32(out, 0);
    PutLE32(out, length);
    PutLE32(out, buffer);
    // All ones stands for the default quality.
    PutLE32(out, 0xFFFFFFFF);
    PutLE32(out, sampleSize);
    // The frame rectangle: left, top, right, bottom. Audio passes 0 for the size.
    PutLE16(out, 0);
    PutLE16(out, 0);
    PutLE16(out, (uint32_t)w);
    PutLE16(out, (uint32_t)h);
    End(out, at);
}
} // namespace

std::vector<uint8_t> AviPaletteChange(uint8_t first, const std::vector<PLATRGB>& colours) {
    std::vector<uint8_t> out = {first, (uint8_t)colours.size(), 0, 0};
    for (const PLATRGB& c : colours) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
        out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> AviEncodeRle8(const uint8_t* pixels, int width, int height) {
    std::vector<uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        // Rows are encoded separately, so no run crosses from one to the next.
        EncodeRow(out, pixels + (size_t)y * width, width);
        out.push_back(0);
        out.push_back(y ? 0 : 1); // end of line, or end of picture after the top row
    }
    return out;
}

std::vector<uint8_t> AviWriteMovie(const AVIWRITEMOVIE& m) {
    const bool rle = m.encoding == AVI_WRITE_RLE8;
    const bool audio = !m.pcm.empty();
    const uint32_t fps = m.scale ? m.rate / m.scale : 0;
    // Bytes for one sample of all channels: 16-bit stereo gives 4.
    const uint32_t block = m.channels * (m.bitsPerSample / 8u);
    const uint32_t avgBytes = m.samplesPerSecond * block;
    // Whole blocks only; a partial block at the end of the PCM is not written.
    const uint32_t totalBlocks = block ? (uint32_t)(m.pcm.size() / block) : 0;
    const uint32_t frameCount = (uint32_t)m.frames.size();

    // All frames are encoded first, because the headers need the size of the largest one before
    // any frame is written.
    std::vector<std::vector<uint8_t>> video;
    uint32_t maxVideo = 0;
    for (const std::vector<uint8_t>& f : m.frames) {
        video.push_back(rle ? AviEncodeRle8(f.data(), m.width, m.height) : EncodeRaw(m, f));
        if (video.back().size() > maxVideo) maxVideo = (uint32_t)video.back().size();
    }
    // Uncompressed frames all have this size; for run-length frames it varies, and 0 is allowed
    // there.
    const uint32_t imageBytes =
        rle ? 0
            : (uint32_t)Stride(m.width, m.encoding == AVI_WRITE_DIB8    ? 8
                                        : m.encoding == AVI_WRITE_DIB16 ? 16
                                                                        : 24) *
                  m.height;

    std::vector<uint8_t> out;
    size_t riff = Begin(out, PlatFourCC('R', 'I', 'F', 'F'), PlatFourCC('A', 'V', 'I', ' '));
    size_t hdrl = Begin(out, PlatFourCC('L', 'I', 'S', 'T'), PlatFourCC('h', 'd', 'r', 'l'));
    size_t avih = Begin(out, PlatFourCC('a', 'v', 'i', 'h'));
    // Microseconds a frame: 66666 at 15 frames a second. The 64-bit constant keeps the product
    // from overflowing.
    PutLE32(out, m.rate ? (uint32_t)(1000000ull * m.scale / m.rate) : 0);
    // Peak bytes a second: every frame as large as the largest, plus the audio.
    PutLE32(out, maxVideo * (fps ? fps : 1) + avgBytes);
    PutLE32(out, 0);
    PutLE32(out, (m.writeIndex ? 0x10u : 0u) | 0x100u); // has an index, interleaved
    PutLE32(out, frameCount);
    PutLE32(out, 0);
    PutLE32(out, audio ? 2 : 1);
    PutLE32(out, maxVideo);
    PutLE32(out, (uint32_t)m.width);
    PutLE32(out, (uint32_t)m.height);
    for (int i = 0; i < 4; ++i)
        PutLE32(out, 0);
    End(out, avih);

    size_t strl = Begin(out, PlatFourCC('L', 'I', 'S', 'T'), PlatFourCC('s', 't', 'r', 'l'));
    WriteStreamHeader(out, PLAT_AVI_STREAM_VIDEO,
                      rle ? PlatFourCC('m', 'r', 'l', 'e') : PlatFourCC('D', 'I', 'B', ' '), 0,
                      m.scale, m.rate, frameCount, maxVideo, 0, m.width, m.height);
    size_t strf = Begin(out, PlatFourCC('s', 't', 'r', 'f'));
    WriteBitmapFormat(out, m, imageBytes);
    End(out, strf);
    End(out, strl);
    if (audio) {
        strl = Begin(out, PlatFourCC('L', 'I', 'S', 'T'), PlatFourCC('s', 't', 'r', 'l'));
        // Rate over scale is avgBytes / block, which is the samples a second: 88200 / 4 = 22050
        // for 16-bit stereo. The length is therefore counted in blocks.
        WriteStreamHeader(out, PLAT_AVI_STREAM_AUDIO, 0, m.audioInitialFrames, block, avgBytes,
                          totalBlocks, fps ? avgBytes / fps + block : avgBytes, block, 0, 0);
        strf = Begin(out, PlatFourCC('s', 't', 'r', 'f'));
        PutLE16(out, 1); // PCM
        PutLE16(out, m.channels);
        PutLE32(out, m.samplesPerSecond);
        PutLE32(out, avgBytes);
        PutLE16(out, block);
        PutLE16(out, m.bitsPerSample);
        PutLE16(out, 0);
        End(out, strf);
        End(out, strl);
    }
    End(out, hdrl);

    size_t movi = Begin(out, PlatFourCC('L', 'I', 'S', 'T'), PlatFourCC('m', 'o', 'v', 'i'));
    // movi is the place of the list's size, and the kind code follows 4 bytes later. Offsets count
    // from there, so the first chunk is at 4.
    const size_t moviCode = movi + 4;
    std::vector<Written> index;
    auto chunk = [&](uint32_t id, const uint8_t* data, size_t size, uint32_t flags) {
        // Recorded before Begin, so the offset points at the chunk's id. The size is that of the
        // data, without header or padding.
        index.push_back({id, flags, (uint32_t)(out.size() - moviCode), (uint32_t)size});
        size_t at = Begin(out, id);
        out.insert(out.end(), data, data + size);
        End(out, at);
    };
    // The digits are the stream's number, in the order of the stream lists above: video 00, audio
    // 01. The ending dc marks compressed frames, db uncompressed ones.
    const uint32_t videoId = PlatFourCC('0', '0', 'd', rle ? 'c' : 'b');
    const uint32_t audioId = PlatFourCC('0', '1', 'w', 'b');
    uint64_t audioDone = 0;
    for (uint32_t f = 0; f < frameCount; ++f) {
        // 0x10 marks a key frame; each frame is encoded without reference to another.
        chunk(videoId, video[f].data(), video[f].size(), 0x10);
        if (f < m.paletteChanges.size() && !m.paletteChanges[f].empty())
            chunk(PlatFourCC('0', '0', 'p', 'c'), m.paletteChanges[f].data(),
                  m.paletteChanges[f].size(), 0x100); // an entry that takes no time
        if (!audio || !fps) continue;
        // The audio that belongs to this frame's time, the rest with the last frame.
        uint64_t until =
            f + 1 == frameCount ? totalBlocks : (uint64_t)(f + 1) * m.samplesPerSecond / fps;
        // Audio shorter than the movie runs out here, and later frames get none. At 22050 Hz and
        // 15 frames a second the first two frames end at 1470 and 2940; counting from the start
        // each time keeps rounding from adding up.
        if (until > totalBlocks) until = totalBlocks;
        // With nothing new to write no chunk is made, so there are no empty audio chunks.
        if (until > audioDone) {
            chunk(audioId, &m.pcm[audioDone * block], (size_t)(until - audioDone) * block, 0x10);
            audioDone = until;
        }
    }
    // Closed before the index, which stands beside the movie list and not inside it.
    End(out, movi);
    if (m.writeIndex) {
        size_t idx = Begin(out, PlatFourCC('i', 'd', 'x', '1'));
        for (const Written& w : index) {
            PutLE32(out, w.id);
            PutLE32(out, w.flags);
            PutLE32(out, w.offset);
            PutLE32(out, w.size);
        }
        End(out, idx);
    }
    // The outermost size comes last, once everything it covers has been written.
    End(out, riff);
    return out;
}
