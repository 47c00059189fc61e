// Decoding every frame of a movie's video stream, in the palette of its time, into 5-6-5 pixels
// and widening them to 24 bits.
#include "tools/movie_frames.h"

#include "platform/avi_file.h"
#include "platform/little_endian.h"
#include "platform/video_codec.h"

namespace {
// Moves the value to the top of the byte and repeats its high bits below, so that full intensity
// reaches 255: 5-bit 31 gives 248 | 7 = 255, and 16 gives 128 | 4 = 132. `v` must fit in `bits`.
uint8_t Widen(uint32_t v, int bits) {
    v <<= 8 - bits;
    return (uint8_t)(v | v >> bits);
}

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool FailDecode(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}
} // namespace

bool DecodeMovieFrames(const std::vector<uint8_t>& avi, MOVIEFRAMES* out, std::string* error,
                       const MOVIEFRAMEPROC& onFrame) {
    PLATAVIFILE* file = nullptr;
    if (PLATAVIRESULT r = PlatAviOpenMemory(avi.data(), avi.size(), &file))
        return FailDecode(error, std::string("not a readable AVI file: ") + PlatAviResultText(r));
    // Closes the file on every return from here on. The decoder's closer is declared later and so
    // runs first, while the file is still open.
    struct Closer {
        PLATAVIFILE* f;
        ~Closer() { PlatAviClose(f); }
    } closer{file};
    int vs = PlatAviFindStream(file, PLAT_AVI_STREAM_VIDEO);
    if (vs < 0) return FailDecode(error, "no video stream");
    out->hasAudio = PlatAviFindStream(file, PLAT_AVI_STREAM_AUDIO) >= 0;
    PLATAVISTREAMINFO info;
    PlatAviStreamInfo(file, vs, &info);
    out->scale = info.scale;
    out->rate = info.rate;
    uint32_t size = 0;
    // The first call, without a buffer, only asks for the size; the second fills the format in.
    PlatAviReadFormat(file, vs, nullptr, &size);
    std::vector<uint8_t> format(size);
    PlatAviReadFormat(file, vs, format.data(), &size);
    PLATBITMAPINFO in;
    if (!PlatParseBitmapInfo(format.data(), size, &in))
        return FailDecode(error, "bad video format");
    PLATBITMAPINFO o = in;
    // A negative height means rows stored top down. The output is always asked for with a positive
    // one, bottom row first, and the copy loop below relies on that.
    o.height = in.height < 0 ? -in.height : in.height;
    o.bitCount = 16;
    o.compression = PLAT_BI_BITFIELDS;
    o.redMask = 0xF800;
    o.greenMask = 0x07E0;
    o.blueMask = 0x001F;
    PLATVIDEODECODER* d = PlatVideoDecoderOpen(info.handler, &in, &o);
    if (!d) return FailDecode(error, "no decoder for this video");
    struct DecoderCloser {
        PLATVIDEODECODER* d;
        ~DecoderCloser() { PlatVideoDecoderClose(d); }
    } decoderCloser{d};
    out->cutAt = PlatAviCutAt(file);
    out->frameBound = PlatVideoFrameBound(&in);
    out->width = o.width;
    out->height = o.height;
    const uint32_t stride = PlatBitmapStride(o.width, 16);
    // One buffer serves all frames, because a frame that is not a key frame builds on the picture
    // before it.
    std::vector<uint8_t> pixels((size_t)stride * o.height);
    const int32_t frames = PlatAviStreamLength(file, vs);
    // Kept across the loop, so that each call takes up the palette changes where the last one left
    // off.
    int32_t change = 0;
    std::vector<uint8_t> chunk, rgb((size_t)o.width * o.height * 3);
    for (int32_t f = 0; f < frames; ++f) {
        PlatAviApplyPaletteChanges(file, vs, f, d, &change);
        uint32_t n = 0;
        // Without a buffer this only learns the chunk's size, which is checked before anything is
        // allocated for it.
        PlatAviStreamRead(file, vs, f, 1, nullptr, 0, &n, nullptr);
        if (!PlatVideoFrameFits(&in, n)) { // the frame before shows again, as in the player
            out->oversize.push_back({f, n});
            n = 0;
        }
        // At least one byte, so that data() is a real address even for an empty chunk.
        chunk.resize(n ? n : 1);
        // A read that fails decodes nothing, as in the player: its size is not the buffer's.
        if (PlatAviStreamRead(file, vs, f, 1, chunk.data(), n, &n, nullptr) != PLAT_AVI_OK) n = 0;
        PlatVideoDecode(d, chunk.data(), n, PlatAviIsKeyFrame(file, vs, f), pixels.data(),
                        (uint32_t)pixels.size());
        for (int y = 0; y < o.height; ++y) {
            // Turns the picture over: with 240 rows, output row 0 comes from stored row 239.
            const uint8_t* row = &pixels[(size_t)(o.height - 1 - y) * stride];
            for (int x = 0; x < o.width; ++x) {
                uint32_t v = GetLE16(row + 2 * x);
                uint8_t* p = &rgb[((size_t)y * o.width + x) * 3];
                // 0xF81F, for example, splits into 31, 0 and 31 and widens to 255, 0, 255.
                p[0] = Widen(v >> 11, 5);
                p[1] = Widen(v >> 5 & 63, 6);
                p[2] = Widen(v & 31, 5);
            }
        }
        // The count is raised only after `onFrame` accepts a frame, so a stop at frame 3 leaves
        // `frames` at 3.
        if (!onFrame(f, rgb)) return FailDecode(error, "stopped at frame " + std::to_string(f));
        out->frames = f + 1;
    }
    return true;
}

bool ReadMovieFrames(const std::vector<uint8_t>& avi, MOVIEFRAMES* out, std::string* error) {
    // The picture is copied because the decoder reuses its buffer for the next frame. Frames are
    // appended to whatever out->rgb already holds.
    return DecodeMovieFrames(avi, out, error, [out](int32_t, const std::vector<uint8_t>& rgb) {
        out->rgb.push_back(rgb);
        return true;
    });
}
