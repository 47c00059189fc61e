// Pictures for the blitter's tests: memory pictures over a byte vector, and run-length sprite
// data from rows of runs or from an image whose colour 255 is transparent.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/blit/picture_record.h"

namespace blit_pictures {
using BYTES = std::vector<uint8_t>;

// A memory picture of the bytes, its clip window the whole picture.
inline PICTURE Memory(BYTES* pixels, int width, int height, uint16_t kind = PIC_OPAQUE) {
    PICTURE p = {};
    p.width = (int16_t)width;
    p.height = (int16_t)height;
    p.pixels = pixels->data();
    p.clip = {0, 0, (int16_t)width, (int16_t)height};
    p.kind = kind;
    return p;
}

inline void Put16(BYTES* b, int v) {
    b->push_back((uint8_t)v);
    b->push_back((uint8_t)(v >> 8));
}

// A run: a skip of `skip` pixels, or (skip 0) the pixels to copy.
struct Run {
    int skip;
    BYTES pixels;
};

inline BYTES Rle(const std::vector<std::vector<Run>>& rows) {
    BYTES out(rows.size() * 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        out[r * 2] = (uint8_t)out.size();
        out[r * 2 + 1] = (uint8_t)(out.size() >> 8);
        BYTES body;
        for (const Run& run : rows[r]) {
            if (run.skip) {
                Put16(&body, -run.skip);
            } else {
                Put16(&body, (int)run.pixels.size());
                body.insert(body.end(), run.pixels.begin(), run.pixels.end());
            }
        }
        Put16(&out, (int)body.size());
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

inline BYTES RleOf(const BYTES& px, int width, int height) {
    std::vector<std::vector<Run>> rows(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            int start = x;
            bool clear = px[y * width + x] == 255;
            while (x < width && (px[y * width + x] == 255) == clear)
                ++x;
            if (clear)
                rows[y].push_back({x - start, {}});
            else
                rows[y].push_back(
                    {0, BYTES(px.begin() + y * width + start, px.begin() + y * width + x)});
        }
    return Rle(rows);
}
} // namespace blit_pictures
