// Writes the seed corpus of the voice-file fuzz target with the data builder: voice files of
// short voices, of one voice longer than a bank's fixed pool, and of voices the player refuses
// (another container, no samples, raw data).
#include <cstdio>
#include <string>

#include "tests/support/outside_sounds.h"
#include "tools/pack_writer.h"
#include "tools/voice_file.h"
#include "tools/wave_writer.h"

namespace {
// Six groups of four banks, each of `perBank` copies of `voice`.
std::vector<uint8_t> VoiceFile(const std::vector<uint8_t>& voice, size_t perBank) {
    return BuildVoiceFile(std::vector<std::vector<VOICEBANK>>(
        6, std::vector<VOICEBANK>(4, VOICEBANK(perBank, voice))));
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: voice_banks_corpus FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const PLATWAVEFORMAT mono8 = PcmFormat(1, 8000, 8), stereo16 = PcmFormat(2, 48000, 16);
    const std::vector<uint8_t> shortVoice =
        BuildWaveImage(mono8, SynthNotes(mono8, {NOTE{{300, 0, 0}, 20}}, 0.5f));
    std::vector<std::vector<VOICEBANK>> longBanks(6, std::vector<VOICEBANK>(4, {shortVoice}));
    longBanks[0][1].push_back(
        BuildWaveImage(stereo16, SynthNotes(stereo16, {NOTE{{440, 0, 0}, 2000}}, 0.5f)));
    std::vector<std::vector<VOICEBANK>> refused(6, std::vector<VOICEBANK>(4, {shortVoice}));
    refused[2][0] = {outside_sounds::SoxOtherContainers()[0].bytes, BuildWaveImage(mono8, {}),
                     std::vector<uint8_t>(40, 0x33)};
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } seeds[] = {
        {"short", VoiceFile(shortVoice, 2)},
        {"long", BuildVoiceFile(longBanks)},
        {"refused", BuildVoiceFile(refused)},
    };
    for (const auto& s : seeds) {
        if (!WriteBytesFile(dir + "/" + s.name + ".dat", s.bytes)) {
            fprintf(stderr, "voice_banks_corpus: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
