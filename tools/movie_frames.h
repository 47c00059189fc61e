// Reading a movie's video frames back through the game's AVI reader and decoders, as 24-bit
// colour pictures, so that a person (or a test) can look at what the player will show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MOVIEFRAMES {
    int width = 0, height = 0;
    uint32_t scale = 0, rate = 0;
    bool hasAudio = false;
    std::vector<std::vector<uint8_t>> rgb; // per frame: width x height x 3, top row first
};

// False, with the reason, when the movie cannot be opened or decoded.
bool ReadMovieFrames(const std::vector<uint8_t>& avi, MOVIEFRAMES* out, std::string* error);
