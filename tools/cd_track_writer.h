// CD tracks for the data builder: each track a short piece of chords of its own, written as
// "music/trackNN.wav" (22,050 Hz 16-bit stereo) under the data directory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/wave_writer.h"

// The chords of track `track`, `ms` milliseconds in all. The board's tracks 2 and 3 and the
// statement's 9 and 10, which the game repeats, hold whole bars of the four-chord cycle, so
// that the end leads into the start; 10 is 9 with its top voice an octave up, in 9's key and
// pace; 6, played once, closes on the fifth and the home chord held two beats.
std::vector<NOTE> CdTrackScore(uint32_t track, uint32_t ms);
// The WAV file of track `track`, `ms` milliseconds long; track 6's last chord dies away.
std::vector<uint8_t> BuildCdTrack(uint32_t track, uint32_t ms);
// Writes track `track` as Ogg Vorbis (".ogg") or FLAC (".flac") at `path`, as a player who rips
// the disc would keep it; false when it cannot be written.
bool WriteCompressedCdTrack(const std::string& path, uint32_t track, uint32_t ms);
// Writes tracks first..last into dataDir/music; false when a file cannot be written.
bool WriteCdTracks(const std::string& dataDir, uint32_t first, uint32_t last, uint32_t ms);
