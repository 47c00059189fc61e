// Sound files laid out as other tools write them, built byte by byte for the sound readers'
// tests: SoX's WAVE streamed to a pipe, and the first bytes of RF64, FLAC, AIFF, Ogg and MP3
// files as the common encoders start them.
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
// size at 0x7FFFF000 and the RIFF size at 0x7FFFF024 (the first plus the 36 header bytes).
inline BYTES SoxStreamedWave(uint32_t channels, uint32_t rate, uint32_t bits, const BYTES& pcm) {
    BYTES b;
    Put(&b, "RIFF");
    PutLE(&b, 0x7FFFF024u, 4);
    Put(&b, "WAVEfmt ");
    PutLE(&b, 16, 4);
    const BYTES fmt = PcmFormatBody(channels, rate, bits);
    b.insert(b.end(), fmt.begin(), fmt.end());
    Put(&b, "data");
    PutLE(&b, 0x7FFFF000u, 4);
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
} // namespace outside_sounds
