// Inside the platform layer: the disc as read from the music folder, and the SDL2 CD stream.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CDTRACK {
    std::string path;  // empty: no file for this track number
    uint64_t lengthMs; // 0 when the file cannot be read
};

// Fills tracks[1..n] for the highest track number n with a readable file; returns n (0: no disc).
uint32_t CdScanDisc(std::vector<CDTRACK>* tracks);

// SDL2 backend: plays the files one after another; what played before stops.
int CdStreamStart(const std::vector<std::string>& paths);
void CdStreamStop();
int CdStreamActive();
void CdStreamSetVolume(uint32_t volume);
