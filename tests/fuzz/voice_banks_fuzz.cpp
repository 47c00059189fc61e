// Fuzz target: arbitrary bytes opened as the voice file, every bank's pool sized for its longest
// voice, and every voice asked for on the voice channel of the headless audio, as the game plays
// them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app_state.h"
#include "engine/res_pack.h"
#include "engine/sound.h"
#include "engine/voice.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {
// Voices asked for per bank, so that one input stays quick.
constexpr uint32_t MAX_VOICES = 16;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = MakeFuzzFolder("voice-banks");
    static bool ready = PlatInitBackend(PLAT_BACKEND_HEADLESS) != 0;
    (void)ready;
    PlatHeadlessReset();
    PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    if (!WriteFuzzInput(dir + "/voice.dat", data, size)) abort();
    SOUNDOBJ sound;
    if (sound.Init() != 0) return 0;
    g_Sound = &sound;
    g_VoiceChannel = sound.AllocChannel();
    OpenVoiceBanks("voice.dat");
    for (uint32_t character = 0; character < VOICE_GROUPS; ++character)
        for (uint32_t category = 0; category < VOICE_CATEGORIES; ++category) {
            RESPACK* bank = g_VoiceBanks[character * VOICE_CATEGORIES + category];
            for (uint32_t i = 0; bank && i < bank->GetCount() && i < MAX_VOICES; ++i)
                PlayVoice(character, category, i);
        }
    CloseVoiceBanks();
    g_Sound = nullptr;
    g_VoiceChannel = -1;
    return 0;
}
