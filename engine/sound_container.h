// Recognising the sound files of other containers by their first bytes, so that a sound put into
// a pack as FLAC, Ogg, AIFF, RF64, MP3, W64, CAF, Sun AU, VOC, 8SVX, NIST SPHERE or RIFX is named
// and refused rather than played as noise.
#pragma once
#include <cstddef>
#include <cstdint>

// "a FLAC file", "an MP3 file" and the like, or null when the bytes start none of them.
const char* SoundContainerName(const uint8_t* data, size_t size);
