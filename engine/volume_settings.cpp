// The kept volumes read from and written to the program's registry key, and applied.
#include "engine/volume_settings.h"

#include <cstdio>

#include "platform/audio.h"
#include "platform/cd_audio.h"
#include "platform/little_endian.h"
#include "platform/registry.h"

namespace {
const char kValueName[] = "Volume";
} // namespace

int LoadKeptVolumes(uint32_t* waveOut, uint32_t* cd) {
    *waveOut = *cd = VOLUME_FULL;
    uint32_t size = 0;
    if (!PlatRegQueryValueSize(kValueName, &size)) return 0;
    uint8_t bytes[VOLUME_VALUE_SIZE];
    // The size is checked before the read and the count after it, so only a whole eight-byte value
    // reaches the decoding below.
    if (size != VOLUME_VALUE_SIZE ||
        PlatRegReadValue(kValueName, bytes, sizeof bytes) != (int32_t)VOLUME_VALUE_SIZE) {
        fprintf(stderr, "The kept volumes are not %u bytes; full volume\n",
                (unsigned)VOLUME_VALUE_SIZE);
        return 0;
    }
    *waveOut = GetLE32(bytes);
    *cd = GetLE32(bytes + 4);
    return 1;
}

void ApplyKeptVolumes() {
    uint32_t waveOut, cd;
    // With no usable value the devices keep their present volumes; the full-volume defaults are
    // not sent to them.
    if (!LoadKeptVolumes(&waveOut, &cd)) return;
    if (PlatWaveOutIsPresent()) PlatWaveOutSetVolume(waveOut);
    if (PlatCdIsPresent()) PlatCdSetVolume(cd);
}

int SaveKeptVolumes() {
    uint32_t waveOut, cd;
    // The result can be ignored: both words are filled either way, so an absent device gets its
    // kept word written back, or full volume if none was kept.
    LoadKeptVolumes(&waveOut, &cd);
    if (PlatWaveOutIsPresent()) PlatWaveOutGetVolume(&waveOut);
    if (PlatCdIsPresent()) PlatCdGetVolume(&cd);
    uint8_t bytes[VOLUME_VALUE_SIZE];
    SetLE32(bytes, waveOut);
    SetLE32(bytes + 4, cd);
    return PlatRegWriteValue(kValueName, bytes, sizeof bytes);
}
