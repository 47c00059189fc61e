// The walk of 8-bit run-length codes that pictures and movie frames share: counted runs, literal
// runs padded to a word, end of line, end of picture and jumps, over a picture of one byte a
// pixel.
#pragma once
#include <cstddef>
#include <cstdint>

// What becomes of the pixels that the codes leave out (under a jump, after an early end of
// line or of the picture): a picture, or a key frame, starts from 0; a delta frame keeps the
// frame before it.
enum PLATRLE8UNDER : uint32_t {
    PLAT_RLE8_CLEAR = 0,
    PLAT_RLE8_KEEP = 1,
};

// Draws `size` bytes of codes into `picture`, `rows` rows of `width` bytes held top row first;
// the codes run from the bottom row up. A run that passes the end of its row is cut there:
// converters code each row to its padded width, and the pixels past it are dropped, never
// wrapped into the next row. A jump out of the picture, a run past the last row, data that ends
// inside a code, or codes that end before the last row without an end of picture are refused:
// 0 with one line in `why` ("damaged run-length data at byte 6: ..."), the picture holding what
// was drawn until then. Nothing is read or written outside the buffers. 1 when drawn whole.
int PlatRle8Walk(const uint8_t* codes, uint32_t size, uint8_t* picture, int32_t width, int32_t rows,
                 PLATRLE8UNDER under, char* why, size_t whySize);
