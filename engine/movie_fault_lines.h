// The lines a damaged movie is named in on standard error, one text for the player and for the
// tool that writes a movie's frames out.
#pragma once
#include <cstdint>
#include <string>

// A frame of `bytes` bytes, more than the `bound` a `width` x `height` frame can take.
std::string OversizeFrameLine(const char* fileName, int32_t frame, uint32_t bytes, int width,
                              int height, uint64_t bound);
// A streamed movie that stops inside a chunk at byte `cutAt`, after `frames` complete frames.
std::string MovieCutLine(const char* fileName, uint32_t cutAt, int32_t frames);
