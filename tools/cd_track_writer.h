// CD tracks for the data builder: each track a short piece of chords of its own, written as
// "music/trackNN.wav" (22,050 Hz 16-bit stereo) under the data directory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The WAV file of track `track`, `ms` milliseconds long.
std::vector<uint8_t> BuildCdTrack(uint32_t track, uint32_t ms);
// Writes track `track` as Ogg Vorbis (".ogg") or FLAC (".flac") at `path`, as a player who rips
// the disc would keep it; false when it cannot be written.
bool WriteCompressedCdTrack(const std::string& path, uint32_t track, uint32_t ms);
// Writes tracks first..last into dataDir/music; false when a file cannot be written.
bool WriteCdTracks(const std::string& dataDir, uint32_t first, uint32_t last, uint32_t ms);
