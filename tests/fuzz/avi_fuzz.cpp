// Fuzz target: arbitrary bytes opened as an AVI movie; when the reader takes them, every video
// frame (up to a count) that its format allows is decoded into 5-6-5 pixels with the palette
// changes before it, as the player decodes them, and the audio is read chunk by chunk.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/avi_file.h"
#include "platform/video_codec.h"

namespace {
void DecodeVideo(PLATAVIFILE* file, int vs) {
    uint32_t size = 0;
    PlatAviReadFormat(file, vs, nullptr, &size);
    std::vector<uint8_t> format(size);
    PlatAviReadFormat(file, vs, format.data(), &size);
    PLATBITMAPINFO in;
    if (!PlatParseBitmapInfo(format.data(), size, &in)) return;
    PLATBITMAPINFO out = in;
    out.height = in.height < 0 ? -in.height : in.height;
    out.bitCount = 16;
    out.compression = PLAT_BI_BITFIELDS;
    out.redMask = 0xF800, out.greenMask = 0x07E0, out.blueMask = 0x1F;
    if ((uint64_t)out.width * out.height > 1 << 20) return; // a bound for the fuzzer's memory
    PLATAVISTREAMINFO info;
    PlatAviStreamInfo(file, vs, &info);
    PLATVIDEODECODER* d = PlatVideoDecoderOpen(info.handler, &in, &out);
    if (!d) return;
    std::vector<uint8_t> pixels(PlatBitmapStride(out.width, 16) * (size_t)out.height);
    int32_t frames = PlatAviStreamLength(file, vs);
    int32_t change = 0;
    for (int32_t f = 0; f < frames && f < 64; ++f) {
        PlatAviApplyPaletteChanges(file, vs, f, d, &change);
        uint32_t n = 0;
        PlatAviStreamRead(file, vs, f, 1, nullptr, 0, &n, nullptr);
        std::vector<uint8_t> chunk(n ? n : 1);
        if (PlatAviStreamRead(file, vs, f, 1, chunk.data(), n, &n, nullptr) != PLAT_AVI_OK)
            __builtin_trap();                   // a frame whose size was just reported must read
        if (!PlatVideoFrameFits(&in, n)) n = 0; // the player leaves such a frame out
        PlatVideoDecode(d, chunk.data(), n, PlatAviIsKeyFrame(file, vs, f), pixels.data(),
                        (uint32_t)pixels.size());
    }
    PlatVideoDecoderClose(d);
}

void ReadAudio(PLATAVIFILE* file, int as) {
    std::vector<uint8_t> buffer(4096);
    int32_t length = PlatAviStreamLength(file, as);
    for (int32_t at = 0; at < length && at < 1 << 16; at += 1000) {
        uint32_t bytes = 0, samples = 0;
        PlatAviStreamRead(file, as, at, 1000, buffer.data(), (uint32_t)buffer.size(), &bytes,
                          &samples);
        if (bytes > buffer.size()) __builtin_trap();
    }
}

// Every palette change reads within its chunk, or is refused; none sets entries past 255.
void ReadPaletteChanges(PLATAVIFILE* file, int vs) {
    PLATAVIPALCHANGE pc;
    for (int32_t i = 0; i < PlatAviPaletteChangeCount(file, vs); ++i)
        if (PlatAviReadPaletteChange(file, vs, i, &pc) == PLAT_AVI_OK &&
            (pc.first + pc.count > 256 || !pc.count))
            __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PLATAVIFILE* file = nullptr;
    if (PlatAviOpenMemory(data, size, &file) != PLAT_AVI_OK) return 0;
    if (PlatAviCutAt(file) >= size) __builtin_trap(); // a cut lies inside the file
    int vs = PlatAviFindStream(file, PLAT_AVI_STREAM_VIDEO);
    if (vs >= 0) {
        DecodeVideo(file, vs);
        ReadPaletteChanges(file, vs);
    }
    int as = PlatAviFindStream(file, PLAT_AVI_STREAM_AUDIO);
    if (as >= 0) ReadAudio(file, as);
    PlatAviClose(file);
    return 0;
}
