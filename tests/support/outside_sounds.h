// Sound files laid out as other tools write them, built byte by byte for the sound readers'
// tests: SoX's WAVE streamed to a pipe, the first bytes of RF64, FLAC, AIFF, Ogg and MP3 files
// as the common encoders start them, and short files of SoX's other containers.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace outside_sounds {
using BYTES = std::vector<uint8_t>;

inline void Put(BYTES* b, const char* text) {
    b->insert(b->end(), text, text + strlen(text));
}

inline void PutLE(BYTES* b, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b->push_back((uint8_t)(v >> (8 * i)));
}

inline void PutBE(BYTES* b, uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        b->push_back((uint8_t)(v >> (8 * i)));
}

// The 16 bytes of a PCM format chunk's body.
inline BYTES PcmFormatBody(uint32_t channels, uint32_t rate, uint32_t bits) {
    BYTES b;
    const uint32_t block = channels * bits / 8;
    PutLE(&b, 1, 2);
    PutLE(&b, channels, 2);
    PutLE(&b, rate, 4);
    PutLE(&b, rate * block, 4);
    PutLE(&b, block, 2);
    PutLE(&b, bits, 2);
    return b;
}

// SoX writing a WAVE to a pipe: it cannot go back to fill in the sizes, and leaves the samples'
// size at 0x7FFFF000 rounded down to a whole sample block (0x7FFFEFFF for 24-bit mono) and the
// RIFF size at that plus its header bytes, padded to an even size. Past two channels or 16 bits
// it writes the extensible format (valid bits, a speaker mask, the PCM sub-format) and a "fact"
// chunk of the sample frames the mark makes.
inline BYTES SoxStreamedWave(uint32_t channels, uint32_t rate, uint32_t bits, const BYTES& pcm) {
    const uint32_t block = channels * ((bits + 7) / 8);
    const uint32_t mark = 0x7FFFF000u - 0x7FFFF000u % block;
    const bool extensible = channels > 2 || bits > 16;
    BYTES fmt = PcmFormatBody(channels, rate, bits);
    if (extensible) {
        fmt[0] = 0xFE, fmt[1] = 0xFF;
        PutLE(&fmt, 22, 2);
        PutLE(&fmt, bits, 2);
        PutLE(&fmt, channels == 1 ? 4 : channels == 2 ? 3 : 0, 4);
        const uint8_t pcmFormat[16] = {1,    0, 0, 0,    0, 0,    0x10, 0,
                                       0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), pcmFormat, pcmFormat + 16);
    }
    BYTES b;
    Put(&b, "RIFF");
    const uint32_t header = 4 + 8 + (uint32_t)fmt.size() + (extensible ? 12 : 0) + 8;
    PutLE(&b, mark + header + (mark & 1), 4);
    Put(&b, "WAVEfmt ");
    PutLE(&b, fmt.size(), 4);
    b.insert(b.end(), fmt.begin(), fmt.end());
    if (extensible) {
        Put(&b, "fact");
        PutLE(&b, 4, 4);
        PutLE(&b, mark / block, 4);
    }
    Put(&b, "data");
    PutLE(&b, mark, 4);
    b.insert(b.end(), pcm.begin(), pcm.end());
    return b;
}

// RF64 as a writer of large WAVEs starts it: the 32-bit sizes at 0xFFFFFFFF, the real ones in
// a "ds64" chunk, then the format and the samples.
inline BYTES Rf64Start() {
    BYTES b;
    Put(&b, "RF64");
    PutLE(&b, 0xFFFFFFFFu, 4);
    Put(&b, "WAVEds64");
    PutLE(&b, 28, 4);
    PutLE(&b, 76 + 400, 8); // the RIFF size
    PutLE(&b, 400, 8);      // the samples' size
    PutLE(&b, 200, 8);      // sample frames
    PutLE(&b, 0, 4);        // no table
    Put(&b, "fmt ");
    PutLE(&b, 16, 4);
    const BYTES fmt = PcmFormatBody(1, 22050, 16);
    b.insert(b.end(), fmt.begin(), fmt.end());
    Put(&b, "data");
    PutLE(&b, 0xFFFFFFFFu, 4);
    b.insert(b.end(), 400, 0x10);
    return b;
}

// "fLaC" and the stream-info block: 4,096-sample blocks, 22,050 Hz, mono, 16 bits.
inline BYTES FlacStart() {
    BYTES b;
    Put(&b, "fLaC");
    PutBE(&b, 0x00000022u, 4); // block 0 (stream info), not the last, 34 bytes
    PutBE(&b, 4096, 2);
    PutBE(&b, 4096, 2);
    PutBE(&b, 14, 3);
    PutBE(&b, 8000, 3);
    PutBE(&b, (uint64_t)22050 << 44 | (uint64_t)0 << 41 | (uint64_t)15 << 36 | 22050, 8);
    b.insert(b.end(), 16, 0xA5); // the samples' MD5
    PutBE(&b, 0x84000004u, 4);   // block 4 (comments), the last
    b.insert(b.end(), 4, 0);
    return b;
}

// "FORM", its size, "AIFF" (or "AIFC" with its version chunk), and the common chunk: mono,
// 16 bits, 22,050 Hz as an 80-bit float; then the sound data chunk.
inline BYTES AiffStart(bool compressed) {
    BYTES body;
    Put(&body, compressed ? "AIFCFVER" : "AIFF");
    if (compressed) {
        PutBE(&body, 4, 4);
        PutBE(&body, 0xA2805140u, 4);
    }
    Put(&body, "COMM");
    PutBE(&body, compressed ? 24 : 18, 4);
    PutBE(&body, 1, 2);
    PutBE(&body, 100, 4);
    PutBE(&body, 16, 2);
    PutBE(&body, 0x400DAC44u, 4);
    PutBE(&body, 0, 6);
    if (compressed) {
        Put(&body, "NONE");
        body.insert(body.end(), 2, 0); // an empty name, padded
    }
    Put(&body, "SSND");
    PutBE(&body, 8 + 200, 4);
    PutBE(&body, 0, 8);
    body.insert(body.end(), 200, 0x20);
    BYTES b;
    Put(&b, "FORM");
    PutBE(&b, body.size(), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// An Ogg page that starts a Vorbis stream: "OggS", version 0, the first-page flag, granule 0,
// a serial number, page 0, its check sum and one segment of the identification header.
inline BYTES OggStart() {
    BYTES b;
    Put(&b, "OggS");
    b.push_back(0);
    b.push_back(2);
    PutLE(&b, 0, 8);
    PutLE(&b, 0x1234ABCDu, 4);
    PutLE(&b, 0, 4);
    PutLE(&b, 0x5A5A0F0Fu, 4);
    b.push_back(1);
    b.push_back(30);
    b.push_back(1);
    Put(&b, "vorbis");
    PutLE(&b, 0, 4);
    b.push_back(1);
    PutLE(&b, 22050, 4);
    b.insert(b.end(), 13, 0);
    return b;
}

// Two MPEG audio frames: MPEG-1 layer III at 128 kbit/s and 44,100 Hz (417 bytes a frame), or
// MPEG-2 layer III at 64 kbit/s and 22,050 Hz (208 bytes), as an encoder writes for each rate;
// with an ID3 tag naming the encoder before them, as ffmpeg writes one.
inline BYTES Mp3Start(bool id3, bool mpeg2) {
    BYTES b;
    if (id3) {
        BYTES frame;
        Put(&frame, "TSSE");
        PutBE(&frame, 15, 4);
        PutBE(&frame, 0, 2);
        frame.push_back(0);
        Put(&frame, "Lavf59.27.100");
        frame.push_back(0);
        Put(&b, "ID3");
        b.push_back(4);
        b.push_back(0);
        b.push_back(0);
        PutBE(&b, frame.size(), 4); // below 128: the same in 7-bit bytes
        b.insert(b.end(), frame.begin(), frame.end());
    }
    const size_t frameBytes = mpeg2 ? 208 : 417;
    for (int f = 0; f < 2; ++f) {
        const uint8_t header[4] = {0xFF, (uint8_t)(mpeg2 ? 0xF3 : 0xFB),
                                   (uint8_t)(mpeg2 ? 0x80 : 0x90), 0x64};
        b.insert(b.end(), header, header + 4);
        b.insert(b.end(), frameBytes - 4, (uint8_t)(0x11 * (f + 1)));
    }
    return b;
}

// The Wave64 GUIDs as SoX writes them: each starts with the RIFF id it stands for.
inline void PutW64Id(BYTES* b, const char* id) {
    static const uint8_t kRiff[12] = {0x2E, 0x91, 0xCF, 0x11, 0xA5, 0xD6,
                                      0x28, 0xDB, 0x04, 0xC1, 0x00, 0x00};
    static const uint8_t kOther[12] = {0xF3, 0xAC, 0xD3, 0x11, 0x8C, 0xD1,
                                       0x00, 0xC0, 0x4F, 0x8E, 0xDB, 0x8A};
    Put(b, id);
    const uint8_t* tail = strcmp(id, "riff") == 0 ? kRiff : kOther;
    b->insert(b->end(), tail, tail + 12);
}

// 100 samples of 16-bit mono at 8,000 Hz in each container SoX writes besides WAVE, laid out as
// SoX lays it out (`sox -n -b 16 -r 8000 x.EXT synth ...`; 8SVX in 8 bits, its only size), with
// the name the refusal gives it.
struct OTHERCONTAINER {
    const char* what;
    BYTES bytes;
    const char* name;
};

inline std::vector<OTHERCONTAINER> SoxOtherContainers() {
    const BYTES pcm(200, 0x35);
    std::vector<OTHERCONTAINER> out;
    BYTES w64;
    PutW64Id(&w64, "riff");
    PutLE(&w64, 16 + 8 + 16 + 24 + 16 + 24 + pcm.size(), 8);
    PutW64Id(&w64, "wave");
    PutW64Id(&w64, "fmt ");
    PutLE(&w64, 24 + 16, 8);
    const BYTES fmt = PcmFormatBody(1, 8000, 16);
    w64.insert(w64.end(), fmt.begin(), fmt.end());
    PutW64Id(&w64, "data");
    PutLE(&w64, 24 + pcm.size(), 8);
    w64.insert(w64.end(), pcm.begin(), pcm.end());
    out.push_back({"W64", w64, "a W64 file"});

    BYTES caf;
    Put(&caf, "caff");
    PutBE(&caf, 0x00010000u, 4); // version 1, no flags
    Put(&caf, "desc");
    PutBE(&caf, 32, 8);
    PutBE(&caf, 0x40BF400000000000ull, 8); // 8,000 as a 64-bit float
    Put(&caf, "lpcm");
    for (uint32_t v : {2u, 2u, 1u, 1u, 16u}) // little-endian samples, bytes and frames a packet
        PutBE(&caf, v, 4);
    Put(&caf, "data");
    PutBE(&caf, 4 + pcm.size(), 8);
    PutBE(&caf, 0, 4); // edit count
    caf.insert(caf.end(), pcm.begin(), pcm.end());
    out.push_back({"CAF", caf, "a CAF file"});

    BYTES au;
    Put(&au, ".snd");
    for (uint32_t v : {44u, (uint32_t)pcm.size(), 3u, 8000u, 1u}) // 3: 16-bit linear
        PutBE(&au, v, 4);
    Put(&au, "Processed by SoX");
    au.insert(au.end(), 4, 0);
    au.insert(au.end(), pcm.begin(), pcm.end());
    out.push_back({"Sun AU", au, "a Sun AU file"});

    BYTES voc;
    Put(&voc, "Creative Voice File\x1A");
    PutLE(&voc, 26, 2);
    PutLE(&voc, 0x010A, 2);
    PutLE(&voc, 0x1129, 2); // the version's check word
    voc.push_back(9);       // a sound data block of the newer kind
    PutLE(&voc, 12 + pcm.size(), 3);
    PutLE(&voc, 8000, 4);
    voc.push_back(16);
    voc.push_back(1);
    PutLE(&voc, 4, 2); // 16-bit PCM
    PutLE(&voc, 0, 4);
    voc.insert(voc.end(), pcm.begin(), pcm.end());
    voc.push_back(0);
    out.push_back({"VOC", voc, "a VOC file"});

    BYTES svx;
    Put(&svx, "FORM");
    PutBE(&svx, 4 + 28 + 8 + pcm.size() / 2, 4);
    Put(&svx, "8SVXVHDR");
    PutBE(&svx, 20, 4);
    for (uint32_t v : {(uint32_t)pcm.size() / 2, 0u, 0u})
        PutBE(&svx, v, 4);
    PutBE(&svx, 8000, 2);
    PutBE(&svx, 0x0100, 2);   // one octave, no compression
    PutBE(&svx, 0x10000u, 4); // full volume
    Put(&svx, "BODY");
    PutBE(&svx, pcm.size() / 2, 4);
    svx.insert(svx.end(), pcm.begin(), pcm.begin() + (long)pcm.size() / 2);
    out.push_back({"8SVX", svx, "an 8SVX file"});

    BYTES sph;
    Put(&sph, "NIST_1A\n   1024\nsample_count -i 100\nsample_n_bytes -i 2\nchannel_count -i "
              "1\nsample_byte_format -s2 01\nsample_rate -i 8000\nsample_coding -s3 "
              "pcm\nend_head\n");
    sph.resize(1024, ' ');
    sph.insert(sph.end(), pcm.begin(), pcm.end());
    out.push_back({"NIST SPHERE", sph, "a NIST SPHERE file"});

    BYTES rifx; // `sox -B`: RIFF with every number big-endian
    Put(&rifx, "RIFX");
    PutBE(&rifx, 36 + pcm.size(), 4);
    Put(&rifx, "WAVEfmt ");
    PutBE(&rifx, 16, 4);
    for (uint32_t v : {1u, 1u})
        PutBE(&rifx, v, 2);
    PutBE(&rifx, 8000, 4);
    PutBE(&rifx, 16000, 4);
    for (uint32_t v : {2u, 16u})
        PutBE(&rifx, v, 2);
    Put(&rifx, "data");
    PutBE(&rifx, pcm.size(), 4);
    rifx.insert(rifx.end(), pcm.begin(), pcm.end());
    out.push_back({"RIFX", rifx, "a big-endian RIFX file"});
    return out;
}
} // namespace outside_sounds
