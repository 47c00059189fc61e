// The lines a damaged movie is named in on standard error.
#include "engine/movie_fault_lines.h"

#include <cstdio>

// Only the numbers go through the fixed buffer, where snprintf cuts at 159 characters; the name is
// joined afterwards, so a long path stays whole. It must not be null, and the result has no
// newline.
std::string OversizeFrameLine(const char* fileName, int32_t frame, uint32_t bytes, int width,
                              int height, uint64_t bound) {
    char line[160];
    snprintf(line, sizeof line,
             ": frame %d is %u bytes, more than a %dx%d frame can take (%llu); it is left out",
             (int)frame, bytes, width, height, (unsigned long long)bound);
    return fileName + std::string(line);
}

std::string MovieCutLine(const char* fileName, uint32_t cutAt, int32_t frames) {
    char line[160];
    // The casts match the arguments to their format specifiers.
    snprintf(line, sizeof line,
             ": the movie stops inside a chunk at byte %u, as a recording cut off does; its %d "
             "complete frames play",
             cutAt, (int)frames);
    return fileName + std::string(line);
}
