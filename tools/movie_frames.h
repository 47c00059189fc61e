// Reading a movie's video frames back through the game's AVI reader and decoders, as 24-bit
// colour pictures, so that a person (or a test) can look at what the player will show.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct MOVIEFRAMES {
    int width = 0, height = 0;
    uint32_t scale = 0, rate = 0;
    bool hasAudio = false;
    int32_t frames = 0;      // decoded
    uint32_t cutAt = 0;      // where a streamed movie stops inside a chunk, or 0
    uint64_t frameBound = 0; // the most bytes a frame of the format can take
    // The frames larger than that, with their sizes, left out as the player leaves them.
    std::vector<std::pair<int32_t, uint32_t>> oversize;
    std::vector<std::vector<uint8_t>> rgb; // ReadMovieFrames: per frame, top row first
};

// One decoded frame: width x height x 3 bytes, top row first. False stops the decoding.
using MOVIEFRAMEPROC = std::function<bool(int32_t frame, const std::vector<uint8_t>& rgb)>;

// Decodes the frames one after the other, handing each to `onFrame` as it is decoded, so that
// only one is held at a time. False, with the reason, when the movie cannot be opened or
// decoded, or `onFrame` stopped it.
bool DecodeMovieFrames(const std::vector<uint8_t>& avi, MOVIEFRAMES* out, std::string* error,
                       const MOVIEFRAMEPROC& onFrame);
// The same, keeping every frame in out->rgb.
bool ReadMovieFrames(const std::vector<uint8_t>& avi, MOVIEFRAMES* out, std::string* error);
