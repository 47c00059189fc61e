// The SDL2 mixer's work for one callback of 512 frames: eight sounds (resampled from 22,050 and
// 11,025 Hz, mono and stereo) with volume and pan, against the 512 frames' playing time.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/platform.h"

namespace audio_mix_bench {
void BM_MixEightSounds(benchmark::State& state) {
    // SDL reads this variable when its audio starts, so it is set before the backend and the
    // device are opened; the dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("PELMUTTO_AUDIO");
    PlatInitBackend(PLAT_BACKEND_SDL);
    if (PlatAudioOpen() != PLAT_AUDIO_OK) {
        state.SkipWithError("no audio device");
        return;
    }
    SdlAudioPause(1);
    std::vector<PLATSOUNDBUFFER*> buffers;
    for (int i = 0; i < 8; ++i) {
        // Odd sounds are stereo and the last four use the lower rate. Sound 5 has 2 channels at
        // 11025 Hz, so align is 4 and one second takes 44100 bytes; its volume is -500 and its pan
        // 1000.
        uint16_t channels = (uint16_t)(1 + i % 2);
        uint32_t rate = i < 4 ? 22050 : 11025;
        uint16_t align = (uint16_t)(2 * channels);
        PLATWAVEFORMAT f = {PLAT_WAVE_FORMAT_PCM, channels, rate, rate * align, align, 16, 0};
        PLATSOUNDBUFFER* b = nullptr;
        PlatSoundCreate(&f, rate * align, &b); // 1 s
        PlatSoundSetVolume(b, -100 * i);
        PlatSoundSetPan(b, 1000 * i - 4000);
        PlatSoundPlay(b, PLAT_SOUND_LOOP);
        buffers.push_back(b);
    }
    std::vector<float> mix(2 * 512);
    for (auto _ : state) {
        // Each pass starts from silence, so no samples of the pass before remain in the buffer.
        std::fill(mix.begin(), mix.end(), 0.0f);
        SdlAudioLock();
        SdlAudioMix(mix.data(), 512);
        SdlAudioUnlock();
        benchmark::DoNotOptimize(mix.data());
    }
    state.counters["device_rate"] = SdlAudioDeviceRate();
    // The buffers are released while the audio is still open.
    for (PLATSOUNDBUFFER* b : buffers)
        PlatSoundRelease(b);
    PlatAudioClose();
}
BENCHMARK(BM_MixEightSounds)->Unit(benchmark::kMicrosecond);
} // namespace audio_mix_bench
