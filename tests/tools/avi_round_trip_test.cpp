// The AVI reader and the video decoders over movies made by the builder's AVI writer: every
// encoding decodes to the pictures that were drawn, audio reads back across chunks, and damaged
// files are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/avi_file.h"
#include "platform/video_codec.h"
#include "tools/avi_writer.h"

namespace {
// Colours that 5-5-5 and 5-6-5 both hold exactly.
PLATRGB Colour(int i) {
    return {(uint8_t)((i * 5 % 32) << 3), (uint8_t)((i * 11 % 32) << 3),
            (uint8_t)((i * 3 % 32) << 3)};
}

AVIWRITEMOVIE SmallMovie(AVIWRITEENCODING enc, int w, int h, int frames) {
    AVIWRITEMOVIE m;
    m.width = w;
    m.height = h;
    m.encoding = enc;
    for (int i = 0; i < 256; ++i)
        m.palette[i] = Colour(i);
    for (int f = 0; f < frames; ++f) {
        std::vector<uint8_t> px((size_t)w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) // runs, single pixels and literals
                px[(size_t)y * w + x] = (uint8_t)(x < 3 ? f : (x * 7 + y * 13 + f) % 251);
        m.frames.push_back(px);
    }
    return m;
}

// A 5-5-5 source widens its green to six bits by repeating the top bit, so white stays white.
uint16_t To565(PLATRGB c, bool from555) {
    uint32_t g = from555 ? (c.g >> 3) << 1 | (c.g >> 7) : c.g >> 2;
    return (uint16_t)((c.r >> 3) << 11 | g << 5 | c.b >> 3);
}

PLATBITMAPINFO Output565(int w, int h) {
    PLATBITMAPINFO o{};
    o.headerSize = 40;
    o.width = w;
    o.height = h;
    o.planes = 1;
    o.bitCount = 16;
    o.compression = PLAT_BI_BITFIELDS;
    o.redMask = 0xF800;
    o.greenMask = 0x07E0;
    o.blueMask = 0x001F;
    return o;
}

struct Opened {
    PLATAVIFILE* file = nullptr;
    ~Opened() { PlatAviClose(file); }
};

// Decodes every frame of the video stream and compares it with what the writer was given.
void ExpectFramesMatch(const std::vector<uint8_t>& bytes, const AVIWRITEMOVIE& m) {
    Opened o;
    ASSERT_EQ(PLAT_AVI_OK, PlatAviOpenMemory(bytes.data(), bytes.size(), &o.file));
    int vs = PlatAviFindStream(o.file, PLAT_AVI_STREAM_VIDEO);
    ASSERT_EQ(0, vs);
    ASSERT_EQ((int32_t)m.frames.size(), PlatAviStreamLength(o.file, vs));
    uint32_t fsize = 0;
    ASSERT_EQ(PLAT_AVI_OK, PlatAviReadFormat(o.file, vs, nullptr, &fsize));
    std::vector<uint8_t> fmt(fsize);
    ASSERT_EQ(PLAT_AVI_OK, PlatAviReadFormat(o.file, vs, fmt.data(), &fsize));
    PLATBITMAPINFO in;
    ASSERT_EQ(1, PlatParseBitmapInfo(fmt.data(), fsize, &in));
    PLATBITMAPINFO out = Output565(m.width, m.height);
    PLATAVISTREAMINFO info;
    ASSERT_EQ(PLAT_AVI_OK, PlatAviStreamInfo(o.file, vs, &info));
    PLATVIDEODECODER* d = PlatVideoDecoderOpen(info.handler, &in, &out);
    ASSERT_NE(nullptr, d);
    uint32_t stride = PlatBitmapStride(m.width, 16);
    std::vector<uint8_t> pixels((size_t)stride * m.height);
    for (size_t f = 0; f < m.frames.size(); ++f) {
        uint32_t n = 0;
        ASSERT_EQ(PLAT_AVI_OK,
                  PlatAviStreamRead(o.file, vs, (int32_t)f, 1, nullptr, 0, &n, nullptr));
        std::vector<uint8_t> chunk(n);
        ASSERT_EQ(PLAT_AVI_OK,
                  PlatAviStreamRead(o.file, vs, (int32_t)f, 1, chunk.data(), n, &n, nullptr));
        ASSERT_EQ(1, PlatVideoDecode(d, chunk.data(), n, PlatAviIsKeyFrame(o.file, vs, (int32_t)f),
                                     pixels.data(), (uint32_t)pixels.size()));
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < m.width; ++x) {
                const uint8_t* p = &pixels[(size_t)(m.height - 1 - y) * stride + 2 * x];
                uint16_t got = (uint16_t)(p[0] | p[1] << 8);
                ASSERT_EQ(To565(m.palette[m.frames[f][(size_t)y * m.width + x]],
                                m.encoding == AVI_WRITE_DIB16),
                          got)
                    << "frame " << f << " at " << x << "," << y;
            }
        }
    }
    PlatVideoDecoderClose(d);
}

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 |
           (uint32_t)b[at + 3] << 24;
}
void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = (uint8_t)(v >> (8 * i));
}
size_t Find(const std::vector<uint8_t>& b, const char* code) {
    for (size_t i = 0; i + 4 <= b.size(); ++i)
        if (!memcmp(&b[i], code, 4)) return i;
    return std::string::npos;
}
} // namespace

TEST(AviRoundTrip, EveryEncodingDecodesToTheDrawnFrames) {
    for (AVIWRITEENCODING enc :
         {AVI_WRITE_RLE8, AVI_WRITE_DIB8, AVI_WRITE_DIB16, AVI_WRITE_DIB24}) {
        for (int w : {8, 7, 1}) {
            SCOPED_TRACE(testing::Message() << "encoding " << enc << " width " << w);
            AVIWRITEMOVIE m = SmallMovie(enc, w, 5, 3);
            ExpectFramesMatch(AviWriteMovie(m), m);
        }
    }
}

TEST(AviRoundTrip, WithoutIndexTheMovieListIsWalked) {
    AVIWRITEMOVIE m = SmallMovie(AVI_WRITE_RLE8, 9, 4, 4);
    m.writeIndex = false;
    m.pcm.assign(22050 / 5, 0x80);
    ExpectFramesMatch(AviWriteMovie(m), m);
}

TEST(AviRoundTrip, AudioReadsBackAcrossChunks) {
    AVIWRITEMOVIE m = SmallMovie(AVI_WRITE_RLE8, 4, 4, 10);
    m.channels = 2;
    m.bitsPerSample = 16;
    for (uint32_t i = 0; i < 22050 / 15 * 10 * 4 + 6; ++i)
        m.pcm.push_back((uint8_t)(i * 7 + i / 256));
    std::vector<uint8_t> bytes = AviWriteMovie(m);
    Opened o;
    ASSERT_EQ(PLAT_AVI_OK, PlatAviOpenMemory(bytes.data(), bytes.size(), &o.file));
    int as = PlatAviFindStream(o.file, PLAT_AVI_STREAM_AUDIO);
    ASSERT_EQ(1, as);
    ASSERT_EQ((int32_t)(m.pcm.size() / 4), PlatAviStreamLength(o.file, as));
    // A read across several chunks, then one that runs past the end and comes back short.
    std::vector<uint8_t> buf(3000 * 4);
    uint32_t bytesRead, samples;
    ASSERT_EQ(PLAT_AVI_OK, PlatAviStreamRead(o.file, as, 1000, 3000, buf.data(),
                                             (uint32_t)buf.size(), &bytesRead, &samples));
    EXPECT_EQ(3000u, samples);
    EXPECT_EQ(0, memcmp(buf.data(), &m.pcm[4000], 12000));
    int32_t total = PlatAviStreamLength(o.file, as);
    ASSERT_EQ(PLAT_AVI_OK, PlatAviStreamRead(o.file, as, total - 10, 3000, buf.data(),
                                             (uint32_t)buf.size(), &bytesRead, &samples));
    EXPECT_EQ(10u, samples);
    EXPECT_EQ(0, memcmp(buf.data(), &m.pcm[(size_t)(total - 10) * 4], 40));
    EXPECT_NE(PLAT_AVI_OK, PlatAviStreamRead(o.file, as, total + 1, 1, buf.data(),
                                             (uint32_t)buf.size(), &bytesRead, &samples));
}

TEST(AviRoundTrip, DamagedFilesAreRefused) {
    AVIWRITEMOVIE m = SmallMovie(AVI_WRITE_RLE8, 6, 4, 3);
    m.pcm.assign(22050, 0x80);
    const std::vector<uint8_t> good = AviWriteMovie(m);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PLATAVIRESULT expected;
    };
    std::vector<Case> cases;
    for (size_t cut : {size_t(0), size_t(11), size_t(100), good.size() / 2, good.size() - 1})
        cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + (long)cut),
                         cut < 12 ? PLAT_AVI_ERR_FORMAT : PLAT_AVI_ERR_TRUNCATED});
    std::vector<uint8_t> b = good;
    Set32(b, Find(b, "avih") + 8 + 24, 5); // the main header counts five streams
    cases.push_back({"stream count lies", b, PLAT_AVI_ERR_FORMAT});
    b = good;
    Set32(b, Find(b, "avih") + 8 + 24, 1);
    cases.push_back({"stream count too low", b, PLAT_AVI_ERR_FORMAT});
    size_t idx = Find(good, "idx1");
    b = good;
    Set32(b, idx + 8 + 16 + 8, 0x7FFFFFF0); // the second entry's offset leaves the file
    cases.push_back({"index outside", b, PLAT_AVI_ERR_INDEX});
    b = good;
    Set32(b, idx + 8 + 12, Get32(b, idx + 8 + 12) + 1000); // the first entry's size is wrong
    cases.push_back({"index size", b, PLAT_AVI_ERR_INDEX});
    b = good;
    b[8] = 'X';
    cases.push_back({"not an AVI", b, PLAT_AVI_ERR_FORMAT});
    b = good;
    Set32(b, Find(b, "strh") + 4, 0x7FFFFFF0); // a stream header larger than its list
    cases.push_back({"chunk larger than its list", b, PLAT_AVI_ERR_TRUNCATED});
    for (const Case& c : cases) {
        PLATAVIFILE* f = reinterpret_cast<PLATAVIFILE*>(1);
        EXPECT_EQ(c.expected, PlatAviOpenMemory(c.bytes.data(), c.bytes.size(), &f)) << c.what;
        EXPECT_EQ(nullptr, f) << c.what;
    }
}

TEST(VideoCodec, RunLengthDeltaFramesDrawOverThePreviousFrame) {
    std::vector<uint8_t> fmt(40 + 1024, 0);
    Set32(fmt, 0, 40);
    Set32(fmt, 4, 6);
    Set32(fmt, 8, 3);
    fmt[12] = 1;
    fmt[14] = 8;
    Set32(fmt, 16, PLAT_BI_RLE8);
    for (int i = 0; i < 256; ++i)
        fmt[40 + 4 * i + 2] = (uint8_t)i; // colour i: red i, so the output's red field shows it
    PLATBITMAPINFO in, out = Output565(6, 3);
    ASSERT_EQ(1, PlatParseBitmapInfo(fmt.data(), (uint32_t)fmt.size(), &in));
    PLATVIDEODECODER* d = PlatVideoDecoderOpen(0, &in, &out);
    ASSERT_NE(nullptr, d);
    std::vector<uint8_t> pixels(PlatBitmapStride(6, 16) * 3);
    auto red = [&](int x, int rowFromBottom) {
        const uint8_t* p = &pixels[(size_t)rowFromBottom * PlatBitmapStride(6, 16) + 2 * x];
        return ((p[0] | p[1] << 8) >> 11) << 3;
    };
    // Key frame: every row 6 pixels of colour 8, 16, 24 (bottom first).
    const uint8_t key[] = {6, 8, 0, 0, 6, 16, 0, 0, 6, 24, 0, 1};
    ASSERT_EQ(1, PlatVideoDecode(d, key, sizeof key, 1, pixels.data(), (uint32_t)pixels.size()));
    EXPECT_EQ(16, red(3, 1));
    // Delta: jump 2 right and 1 up, a literal of three, then a run past the row's end (dropped).
    const uint8_t delta[] = {0, 2, 2, 1, 0, 3, 40, 48, 56, 0, 9, 64, 0, 1};
    ASSERT_EQ(1,
              PlatVideoDecode(d, delta, sizeof delta, 0, pixels.data(), (uint32_t)pixels.size()));
    EXPECT_EQ(8, red(0, 0));
    EXPECT_EQ(16, red(1, 1));
    EXPECT_EQ(40, red(2, 1));
    EXPECT_EQ(56, red(4, 1));
    EXPECT_EQ(64, red(5, 1));
    EXPECT_EQ(24, red(0, 2)); // the dropped run did not wrap into the next row
    // A literal that claims more bytes than there are fails without reading past the data.
    const uint8_t cut[] = {0, 200, 1, 2};
    EXPECT_EQ(0, PlatVideoDecode(d, cut, sizeof cut, 0, pixels.data(), (uint32_t)pixels.size()));
    // An output buffer too small for a frame is refused.
    EXPECT_EQ(0, PlatVideoDecode(d, key, sizeof key, 1, pixels.data(), 10));
    PlatVideoDecoderClose(d);
}

TEST(VideoCodec, UnknownFormatsFindNoDecoder) {
    PLATBITMAPINFO in = Output565(4, 4), out = Output565(4, 4);
    in.compression = PlatFourCC('c', 'v', 'i', 'd');
    EXPECT_EQ(nullptr, PlatVideoDecoderOpen(in.compression, &in, &out));
    in.compression = PLAT_BI_RGB;
    in.bitCount = 32;
    EXPECT_EQ(nullptr, PlatVideoDecoderOpen(0, &in, &out));
    in.bitCount = 8;
    out.width = 5; // the output must be the frame's size
    EXPECT_EQ(nullptr, PlatVideoDecoderOpen(0, &in, &out));
}
