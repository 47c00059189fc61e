// The RIFF/WAVE reader: the formats the builder writes are read back; the samples are found among
// other chunks wherever the format and the data stand, images laid out by hand as other writers
// lay them out, streamed ones whose sizes were never filled in; images that claim more than they
// hold, that hold no samples or less than one sample block, RIFF of another form, other
// containers and formats the mixer cannot play are refused, saying why, without reading past the
// image; anything else is raw data.
#include "engine/wave_image.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "tests/support/outside_sounds.h"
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
    // A header of MPEG audio with no second one where its frame would end; "ID3" with a size
    // that is no tag's; an IFF form that holds no sound.
    std::vector<uint8_t> mpegLike = {0xFF, 0xFB, 0x90, 0x64}, id3Like = {'I', 'D', '3', 4, 0, 0};
    mpegLike.resize(1000, 0x00);
    id3Like.insert(id3Like.end(), {0x80, 0x80, 0x80, 0x80, 1, 2, 3, 4});
    std::vector<uint8_t> iff = {'F', 'O', 'R', 'M', 0, 0, 0, 8, 'I', 'L', 'B', 'M', 1, 2, 3, 4};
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
        {"a chunk before the data", BuildWaveImage(f, Samples(40), withList), WAVE_PARSE_OK},
        {"raw PCM", Samples(64), WAVE_PARSE_RAW},
        {"raw PCM that starts as an MPEG frame header", mpegLike, WAVE_PARSE_RAW},
        {"raw PCM that starts as \"ID3\"", id3Like, WAVE_PARSE_RAW},
        {"an IFF file of another form", iff, WAVE_PARSE_RAW},
        {"empty", {}, WAVE_PARSE_RAW},
        {"RIF", {'R', 'I', 'F'}, WAVE_PARSE_RAW},
    };
    for (const Case& c : cases) {
        WAVEIMAGE w;
        EXPECT_EQ(Parse(c.bytes, &w), c.result) << c.what;
    }
}

// Bytes laid out by hand: little-endian words and chunks, padded to an even length.
struct Riff {
    std::vector<uint8_t> b;
    Riff& Id(const char* id) {
        b.insert(b.end(), id, id + 4);
        return *this;
    }
    Riff& U16(uint32_t v) {
        b.push_back((uint8_t)v);
        b.push_back((uint8_t)(v >> 8));
        return *this;
    }
    Riff& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Riff& Chunk(const char* id, const std::vector<uint8_t>& data) {
        Id(id).U32((uint32_t)data.size());
        b.insert(b.end(), data.begin(), data.end());
        if (data.size() & 1) b.push_back(0);
        return *this;
    }
    // "RIFF", the size of what follows, "WAVE".
    std::vector<uint8_t> Image() const {
        Riff r;
        r.Id("RIFF").U32((uint32_t)b.size() + 4).Id("WAVE");
        r.b.insert(r.b.end(), b.begin(), b.end());
        return r.b;
    }
};

// A format chunk's 16 bytes (and the extra size, and more, when given).
std::vector<uint8_t> Fmt(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits,
                         std::vector<uint8_t> extra = {}) {
    uint32_t block = channels * bits / 8;
    Riff r;
    r.U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
    r.b.insert(r.b.end(), extra.begin(), extra.end());
    return r.b;
}

std::vector<uint8_t> Text(const char* s) {
    return std::vector<uint8_t>(s, s + strlen(s));
}

TEST(WaveImage, FindsTheFormatAndTheSamplesAmongOtherChunks) {
    // Eight samples of 16-bit stereo: the bytes as written, compared byte for byte.
    const std::vector<uint8_t> pcm = {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12,
                                      0x10, 0x20, 0x30, 0x40, 0xFE, 0xFF, 0x02, 0x00};
    Riff info; // a LIST/INFO chunk as ffmpeg writes one: "ISFT" and the encoder's name
    info.Id("INFO").Chunk("ISFT", Text("Lavf59.27.100"));
    Riff ffmpeg;
    ffmpeg.Chunk("fmt ", Fmt(1, 2, 44100, 16)).Chunk("LIST", info.b).Chunk("data", pcm);
    Riff junkFirst;
    junkFirst.Chunk("JUNK", std::vector<uint8_t>(28, 0))
        .Chunk("fmt ", Fmt(1, 2, 44100, 16, {0, 0}))
        .Chunk("data", pcm);
    Riff oddChunks; // a broadcast chunk of odd size, padded, and the samples before the format
    oddChunks.Chunk("bext", Text("made by hand."))
        .Chunk("data", pcm)
        .Chunk("fmt ", Fmt(1, 2, 44100, 16))
        .Chunk("LIST", Text("INFOabc"));
    Riff extensible; // 16-bit stereo PCM in the extensible layout: the same samples
    std::vector<uint8_t> ext = {22, 0, 16,   0, 3,    0, 0, 0,    1, 0,    0,    0,
                                0,  0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    extensible.Chunk("fmt ", Fmt(0xFFFE, 2, 44100, 16, ext)).Chunk("data", pcm);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t samplesAt;
    } cases[] = {
        {"LIST between format and data", ffmpeg.Image(), 12 + 24 + 8 + 26 + 8},
        {"JUNK before the format", junkFirst.Image(), 12 + 36 + 26 + 8},
        {"odd-sized chunk, data first", oddChunks.Image(), 12 + 22 + 8},
        {"extensible PCM", extensible.Image(), 12 + 48 + 8},
    };
    for (const Case& c : cases) {
        WAVEIMAGE w;
        ASSERT_EQ(Parse(c.bytes, &w), WAVE_PARSE_OK) << c.what << ": " << w.refusal;
        EXPECT_EQ(w.format.formatTag, PLAT_WAVE_FORMAT_PCM) << c.what;
        EXPECT_EQ(w.format.channels, 2u) << c.what;
        EXPECT_EQ(w.format.samplesPerSec, 44100u) << c.what;
        EXPECT_EQ(w.format.avgBytesPerSec, 176400u) << c.what;
        EXPECT_EQ(w.format.blockAlign, 4u) << c.what;
        EXPECT_EQ(w.format.bitsPerSample, 16u) << c.what;
        ASSERT_EQ(w.length, pcm.size()) << c.what;
        EXPECT_EQ(0, memcmp(pcm.data(), w.samples, pcm.size())) << c.what;
        EXPECT_EQ(w.samples, c.bytes.data() + c.samplesAt) << c.what;
    }
}

// A writer that streams to a pipe cannot go back to fill in its sizes: ffmpeg leaves the RIFF
// size and the samples' size at 0xFFFFFFFF, SoX at 0x7FFFF024 and 0x7FFFF000; the samples run
// to the end of the file.
TEST(WaveImage, StreamedSizesReadTheSamplesToTheEnd) {
    std::vector<uint8_t> pcm(35280);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = (uint8_t)(i * 7 + i / 300);
    Riff info;
    info.Id("INFO").Chunk("ISFT", Text("Lavf59.27.100"));
    for (bool sox : {false, true}) {
        for (size_t bytes : {pcm.size(), pcm.size() - 1}) { // an odd end has no pad byte
            const std::vector<uint8_t> part(pcm.begin(), pcm.begin() + (long)bytes);
            Riff r;
            r.Chunk("fmt ", Fmt(1, 2, 44100, 16)).Chunk("LIST", info.b).Id("data").U32(0xFFFFFFFFu);
            r.b.insert(r.b.end(), part.begin(), part.end());
            std::vector<uint8_t> image = r.Image();
            for (int i = 4; i < 8; ++i)
                image[(size_t)i] = 0xFF;
            if (sox) image = outside_sounds::SoxStreamedWave(2, 44100, 16, part);
            WAVEIMAGE w;
            ASSERT_EQ(Parse(image, &w), WAVE_PARSE_OK) << sox << ": " << w.refusal;
            EXPECT_EQ(w.format.channels, 2u);
            EXPECT_EQ(w.format.samplesPerSec, 44100u);
            ASSERT_EQ(w.length, bytes) << sox;
            EXPECT_EQ(0, memcmp(pcm.data(), w.samples, bytes)) << sox;
            EXPECT_EQ(w.samples, image.data() + image.size() - bytes) << sox;
        }
    }
}

TEST(WaveImage, RefusesWhatTheMixerCannotPlaySayingWhat) {
    const std::vector<uint8_t> samples(48, 0x11);
    // The extensible layout ffmpeg writes for more than two channels or more than 16 bits: the
    // sub-format's first word is the real format tag (1 PCM, 3 float).
    auto ext = [](uint32_t bits, uint8_t subFormat) {
        return std::vector<uint8_t>{
            22, 0, (uint8_t)bits, 0, 0,    0, 0, 0,    subFormat, 0,    0,    0,
            0,  0, 0x10,          0, 0x80, 0, 0, 0xAA, 0,         0x38, 0x9B, 0x71};
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> format;
        const char* refusal;
    } cases[] = {
        {"24-bit", Fmt(1, 2, 44100, 24), "24-bit samples are not played (8 or 16 bits are)"},
        {"24-bit extensible", Fmt(0xFFFE, 2, 48000, 24, ext(24, 1)),
         "24-bit samples are not played (8 or 16 bits are)"},
        {"32-bit", Fmt(1, 1, 22050, 32), "32-bit samples are not played (8 or 16 bits are)"},
        {"float", Fmt(3, 1, 44100, 32, {0, 0}), "32-bit float samples are not played"},
        {"float extensible", Fmt(0xFFFE, 2, 44100, 32, ext(32, 3)),
         "32-bit float samples are not played"},
        {"3 channels", Fmt(1, 3, 44100, 16), "3 channels are not played (one or two are)"},
        {"3 channels extensible", Fmt(0xFFFE, 3, 44100, 16, ext(16, 1)),
         "3 channels are not played (one or two are)"},
        {"no channels", Fmt(1, 0, 44100, 16), "0 channels are not played (one or two are)"},
        {"A-law", Fmt(6, 1, 8000, 8, {0, 0}), "A-law samples are not played"},
        {"mu-law", Fmt(7, 1, 8000, 8, {0, 0}), "mu-law samples are not played"},
        {"IMA ADPCM", Fmt(0x11, 1, 22050, 4, {2, 0, 0xF9, 1}), "ADPCM samples are not played"},
        {"MS ADPCM", Fmt(2, 1, 22050, 4, {0, 0}), "ADPCM samples are not played"},
        {"another tag", Fmt(0x1234, 1, 22050, 16), "format 0x1234 is not played (PCM is)"},
        {"rate 50", Fmt(1, 1, 50, 16), "50 samples a second are not played"},
    };
    for (const Case& c : cases) {
        Riff r;
        r.Chunk("fmt ", c.format).Chunk("data", samples);
        WAVEIMAGE w;
        EXPECT_EQ(Parse(r.Image(), &w), WAVE_PARSE_BAD) << c.what;
        EXPECT_STREQ(w.refusal, c.refusal) << c.what;
    }
    std::vector<uint8_t> badBlock = Fmt(1, 2, 22050, 16);
    badBlock[12] = 3;
    Riff r;
    r.Chunk("fmt ", badBlock).Chunk("data", samples);
    WAVEIMAGE w;
    EXPECT_EQ(Parse(r.Image(), &w), WAVE_PARSE_BAD);
    EXPECT_STREQ(w.refusal, "a sample block of 3 bytes does not fit 2 x 16 bits");
}

TEST(WaveImage, DamagedLayoutsAreRefusedSayingWhat) {
    const std::vector<uint8_t> pcm(10, 0x40);
    const std::vector<uint8_t> fmt = Fmt(1, 1, 22050, 16);
    auto cut = [](std::vector<uint8_t> b, size_t less) {
        b.resize(b.size() - less);
        return b;
    };
    Riff noData, noFormat, shortFormat, longList, twoData, empty, emptyStreamed;
    empty.Chunk("fmt ", fmt).Chunk("data", {});
    emptyStreamed.Chunk("fmt ", fmt).Id("data").U32(0xFFFFFFFFu);
    noData.Chunk("fmt ", fmt).Chunk("LIST", Text("INFO"));
    noFormat.Chunk("JUNK", pcm).Chunk("data", pcm);
    shortFormat.Chunk("fmt ", std::vector<uint8_t>(fmt.begin(), fmt.begin() + 14))
        .Chunk("data", pcm);
    longList.Chunk("fmt ", fmt).Id("LIST").U32(1000).Id("INFO");
    Riff good, oneByte, threeBytes, pastSoxMark;
    good.Chunk("fmt ", fmt).Chunk("data", pcm);
    oneByte.Chunk("fmt ", fmt).Chunk("data", {0x12});
    threeBytes.Chunk("fmt ", Fmt(1, 2, 22050, 16)).Chunk("data", {0x12, 0x34, 0x56});
    pastSoxMark.Chunk("fmt ", fmt).Id("data").U32(0x7FFFF001u);
    pastSoxMark.b.insert(pastSoxMark.b.end(), 10, 0);
    std::vector<uint8_t> notWave = good.Image();
    std::copy_n("AVI ", 4, notWave.begin() + 8);
    // SoX rounds its streamed mark down to a whole sample block (0x7FFFEFFF for 24-bit mono,
    // 0x7FFFEFFC for 16-bit in three channels); a size a whole block further down is no mark.
    const std::vector<uint8_t> pcm24(300, 0x21);
    std::vector<uint8_t> blockBelowSox = outside_sounds::SoxStreamedWave(1, 44100, 24, pcm24);
    blockBelowSox[blockBelowSox.size() - pcm24.size() - 4] -= 3; // 0x7FFFEFFC
    std::vector<uint8_t> id3Flac = outside_sounds::Mp3Start(true, false);
    const std::vector<uint8_t> flac = outside_sounds::FlacStart();
    id3Flac.resize(id3Flac.size() - 2 * 417);
    id3Flac.insert(id3Flac.end(), flac.begin(), flac.end());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* refusal;
    } cases[] = {
        {"no data", noData.Image(), "no \"data\" chunk"},
        {"no format", noFormat.Image(), "no format chunk"},
        {"format of 14 bytes", shortFormat.Image(), "the format chunk is cut short"},
        {"a chunk past the end", longList.Image(),
         "the \"LIST\" chunk runs past the end of the image"},
        {"samples cut short", cut(good.Image(), 1), "the samples are cut short"},
        {"format cut short", cut(Riff().Chunk("fmt ", fmt).Image(), 4),
         "the format chunk is cut short"},
        {"RIFF of another form", notWave, "not a RIFF/WAVE image"},
        {"no samples", empty.Image(), "no samples"},
        {"no samples after a streamed size", emptyStreamed.Image(), "no samples"},
        {"a size one short of the streamed one",
         Riff().Chunk("fmt ", fmt).Id("data").U32(0xFFFFFFFEu).Image(),
         "the samples are cut short"},
        {"a size one past SoX's streamed one", pastSoxMark.Image(), "the samples are cut short"},
        {"SoX's mark for 24-bit mono", outside_sounds::SoxStreamedWave(1, 44100, 24, pcm24),
         "24-bit samples are not played (8 or 16 bits are)"},
        {"SoX's mark for 3 channels", outside_sounds::SoxStreamedWave(3, 44100, 16, pcm24),
         "3 channels are not played (one or two are)"},
        {"a block below SoX's mark for 24-bit mono", blockBelowSox, "the samples are cut short"},
        {"one byte of 16-bit mono", oneByte.Image(),
         "the samples are shorter than one sample block (1 of 2 bytes)"},
        {"three bytes of 16-bit stereo", threeBytes.Image(),
         "the samples are shorter than one sample block (3 of 4 bytes)"},
        {"one byte after SoX's streamed size",
         outside_sounds::SoxStreamedWave(1, 22050, 16, {0x12}),
         "the samples are shorter than one sample block (1 of 2 bytes)"},
        {"RF64", outside_sounds::Rf64Start(), "an RF64 file is not played (RIFF/WAVE files are)"},
        {"FLAC", outside_sounds::FlacStart(), "a FLAC file is not played (RIFF/WAVE files are)"},
        {"AIFF", outside_sounds::AiffStart(false),
         "an AIFF file is not played (RIFF/WAVE files are)"},
        {"AIFF-C", outside_sounds::AiffStart(true),
         "an AIFF file is not played (RIFF/WAVE files are)"},
        {"Ogg", outside_sounds::OggStart(), "an Ogg file is not played (RIFF/WAVE files are)"},
        {"MP3 with an ID3 tag", outside_sounds::Mp3Start(true, false),
         "an MP3 file is not played (RIFF/WAVE files are)"},
        {"MP3 without a tag", outside_sounds::Mp3Start(false, true),
         "an MP3 file is not played (RIFF/WAVE files are)"},
        {"FLAC after an ID3 tag", id3Flac, "a FLAC file is not played (RIFF/WAVE files are)"},
    };
    for (const Case& c : cases) {
        WAVEIMAGE w;
        EXPECT_EQ(Parse(c.bytes, &w), WAVE_PARSE_BAD) << c.what;
        EXPECT_STREQ(w.refusal, c.refusal) << c.what;
    }
}
} // namespace

namespace {
// A sound buffer holds one sample block at the least and 64 MB at the most.
TEST(WaveImage, SamplesFitABufferFromOneBlockTo64Megabytes) {
    const PLATWAVEFORMAT stereo16 = PcmFormat(2, 22050, 16);
    struct Case {
        uint64_t bytes;
        const char* refusal; // null: it fits
    } cases[] = {
        {0, "no samples"},
        {3, "the samples are shorter than one sample block (3 of 4 bytes)"},
        {4, nullptr},
        {64u << 20, nullptr},
        {(64u << 20) + 1,
         "the samples are longer than a sound can be (67108865 bytes, 64 MB at most)"},
    };
    for (const Case& c : cases) {
        char why[80] = "";
        EXPECT_EQ(SampleBytesFit(c.bytes, stereo16, why, sizeof why), c.refusal == nullptr)
            << c.bytes;
        EXPECT_STREQ(why, c.refusal ? c.refusal : "") << c.bytes;
    }
}
} // namespace
