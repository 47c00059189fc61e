// The RIFF/WAVE reader: the formats the builder writes are read back; images that claim more than
// they hold, RIFF of another form and a chunk before the samples are refused without reading past
// the image; anything else is raw data.
#include "engine/wave_image.h"

#include <gtest/gtest.h>
#include <memory>

#include "tools/wave_writer.h"

namespace {
std::vector<uint8_t> Samples(size_t n) {
    std::vector<uint8_t> s(n);
    for (size_t i = 0; i < n; ++i)
        s[i] = (uint8_t)(i * 13 + 5);
    return s;
}

// The image in a block of exactly its size, so that a read past it is caught by the sanitizer.
WAVEPARSE Parse(const std::vector<uint8_t>& bytes, WAVEIMAGE* out) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    WAVEPARSE r = ParseWaveImage(exact.get(), bytes.size(), out);
    if (r == WAVE_PARSE_OK) out->samples = bytes.data() + (out->samples - exact.get());
    return r;
}

TEST(WaveImage, ReadsFormatChunksOf16And18BytesIn8And16BitsMonoAndStereo) {
    struct Case {
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
        uint32_t chunk;
    } cases[] = {{1, 22050, 16, 18},
                 {2, 22050, 16, 16},
                 {1, 11025, 8, 16},
                 {2, 44100, 8, 18},
                 {1, 8000, 16, 20}};
    for (const Case& c : cases) {
        PLATWAVEFORMAT f = PcmFormat(c.channels, c.rate, c.bits);
        std::vector<uint8_t> samples = Samples(40);
        WAVEOPTIONS options;
        options.formatChunkSize = c.chunk;
        std::vector<uint8_t> image = BuildWaveImage(f, samples, options);
        WAVEIMAGE w;
        ASSERT_EQ(Parse(image, &w), WAVE_PARSE_OK) << c.chunk;
        EXPECT_EQ(w.format.formatTag, PLAT_WAVE_FORMAT_PCM);
        EXPECT_EQ(w.format.channels, c.channels);
        EXPECT_EQ(w.format.samplesPerSec, c.rate);
        EXPECT_EQ(w.format.avgBytesPerSec, f.avgBytesPerSec);
        EXPECT_EQ(w.format.blockAlign, f.blockAlign);
        EXPECT_EQ(w.format.bitsPerSample, c.bits);
        // A 16-byte chunk lends "da" of the data id to the extra size.
        EXPECT_EQ(w.format.extraSize, c.chunk == 16 ? 0x6164 : 0);
        ASSERT_EQ(w.length, 40u);
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), w.samples));
        EXPECT_EQ(w.samples, image.data() + 28 + c.chunk);
    }
}

TEST(WaveImage, RefusesBrokenRiffImagesAndTakesOtherDataAsRaw) {
    PLATWAVEFORMAT f = PcmFormat(1, 22050, 16);
    std::vector<uint8_t> good = BuildWaveImage(f, Samples(40));
    WAVEOPTIONS withList;
    withList.listChunk = true;
    auto patched = [&](size_t at, uint32_t v) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i)
            b[at + i] = (uint8_t)(v >> (8 * i));
        return b;
    };
    std::vector<uint8_t> notWave = good;
    std::copy_n("AVI ", 4, notWave.begin() + 8);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        WAVEPARSE result;
    } cases[] = {
        {"whole", good, WAVE_PARSE_OK},
        {"samples cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), WAVE_PARSE_BAD},
        {"data size too large", patched(42, 41), WAVE_PARSE_BAD},
        {"data size near 4 GB", patched(42, 0xFFFFFFF0u), WAVE_PARSE_BAD},
        {"format size too large", patched(16, 0x7FFFFFFFu), WAVE_PARSE_BAD},
        {"format size 4 GB", patched(16, 0xFFFFFFFFu), WAVE_PARSE_BAD},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 30), WAVE_PARSE_BAD},
        {"RIFF alone", std::vector<uint8_t>(good.begin(), good.begin() + 4), WAVE_PARSE_BAD},
        {"RIFF not WAVE", notWave, WAVE_PARSE_BAD},
        {"a chunk before the data", BuildWaveImage(f, Samples(40), withList), WAVE_PARSE_BAD},
        {"raw PCM", Samples(64), WAVE_PARSE_RAW},
        {"empty", {}, WAVE_PARSE_RAW},
        {"RIF", {'R', 'I', 'F'}, WAVE_PARSE_RAW},
    };
    for (const Case& c : cases) {
        WAVEIMAGE w;
        EXPECT_EQ(Parse(c.bytes, &w), c.result) << c.what;
    }
}
} // namespace
