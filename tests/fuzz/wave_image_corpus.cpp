// Writes the seed corpus of the RIFF/WAVE fuzz target with the data builder: the formats the
// player reads, a chunk before the samples, streamed sizes, formats it refuses, an image cut
// short, one without samples or with less than one sample block, SoX's streamed mark rounded to
// a sample block, other containers, and raw data.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "tests/support/outside_sounds.h"
#include "tools/pack_writer.h"
#include "tools/wave_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: wave_image_corpus FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    const PLATWAVEFORMAT mono16 = PcmFormat(1, 22050, 16), stereo8 = PcmFormat(2, 11025, 8);
    std::vector<uint8_t> tone = SynthNotes(mono16, {NOTE{{440, 0, 0}, 20}}, 0.5f);
    std::vector<uint8_t> chord = SynthNotes(stereo8, {NOTE{{262, 330, 392}, 20}}, 0.5f);
    WAVEOPTIONS chunk16, listed;
    chunk16.formatChunkSize = 16;
    listed.listChunk = true;
    std::vector<uint8_t> cut = BuildWaveImage(mono16, tone);
    cut.resize(cut.size() / 2);
    // The RIFF and samples' sizes at 0xFFFFFFFF, as a writer streaming to a pipe leaves them.
    std::vector<uint8_t> streamed = BuildWaveImage(mono16, tone);
    for (size_t at : {(size_t)4, streamed.size() - tone.size() - 4})
        for (size_t i = 0; i < 4; ++i)
            streamed[at + i] = 0xFF;
    struct SEED {
        const char* name;
        std::vector<uint8_t> bytes;
    } seeds[] = {
        {"mono16", BuildWaveImage(mono16, tone)},
        {"stereo8-16", BuildWaveImage(stereo8, chord, chunk16)},
        {"listed", BuildWaveImage(mono16, tone, listed)},
        {"24bit", BuildWaveImage({PLAT_WAVE_FORMAT_PCM, 2, 22050, 132300, 6, 24, 0}, tone)},
        {"float", BuildWaveImage({3, 1, 22050, 88200, 4, 32, 0}, tone, listed)},
        {"cut", cut},
        {"streamed", streamed},
        {"empty", BuildWaveImage(mono16, {})},
        {"sox-streamed", outside_sounds::SoxStreamedWave(2, 11025, 8, chord)},
        {"one-byte", BuildWaveImage(mono16, {0x12})},
        {"rf64", outside_sounds::Rf64Start()},
        {"flac", outside_sounds::FlacStart()},
        {"aiff", outside_sounds::AiffStart(false)},
        {"ogg", outside_sounds::OggStart()},
        {"mp3", outside_sounds::Mp3Start(true, false)},
        {"raw", tone}};
    std::vector<SEED> all(std::begin(seeds), std::end(seeds));
    all.push_back({"sox-streamed-24bit", outside_sounds::SoxStreamedWave(1, 22050, 24, tone)});
    for (const auto& other : outside_sounds::SoxOtherContainers())
        all.push_back({other.what, other.bytes});
    for (const SEED& s : all) {
        std::string name = s.name;
        std::replace(name.begin(), name.end(), ' ', '-');
        if (!WriteBytesFile(dir + "/" + name + ".wav", s.bytes)) {
            fprintf(stderr, "wave_image_corpus: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
