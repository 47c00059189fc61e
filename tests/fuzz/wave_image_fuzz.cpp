// Fuzz target: arbitrary bytes read as a RIFF/WAVE image and, when the reader takes them, started
// on a sound channel of the headless audio, as a voice is. A sound the reader takes must start:
// one it takes and the sound buffer refuses would open an error box at every play.
#include <cstddef>
#include <cstdint>

#include "engine/sound.h"
#include "engine/wave_image.h"
#include "platform/headless.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = PlatInitBackend(PLAT_BACKEND_HEADLESS) != 0;
    (void)ready;
    PlatHeadlessReset();
    WAVEIMAGE image;
    if (ParseWaveImage(data, size, &image) == WAVE_PARSE_OK) {
        if (image.samples < data || image.samples + image.length > data + size) __builtin_trap();
        SOUNDOBJ sound;
        if (sound.Init() == 0) {
            if (!sound.PlayData(0, data, size)) __builtin_trap();
            sound.Stop(0);
            sound.IsPlaying(0);
        }
    }
    return 0;
}
