// Writes pictures as PNG files: 8-bit indexed ones with their palettes (captures, data
// previews) and 16-bit 5-6-5 screens of the movie mode as RGB.
#include <cstdio>
#include <png.h>
#include <vector>

#include "platform/video.h"

namespace {
// Opens the file and the writer with its header; false (nothing left open) on failure.
bool BeginPng(const char* path, int width, int height, int colourType, FILE** f, png_structp* png,
              png_infop* info) {
    *f = fopen(path, "wb");
    if (!*f) return false;
    *png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    *info = *png ? png_create_info_struct(*png) : nullptr;
    if (!*png || !*info) {
        png_destroy_write_struct(png, info);
        fclose(*f);
        return false;
    }
    png_init_io(*png, *f);
    png_set_IHDR(*png, *info, (png_uint_32)width, (png_uint_32)height, 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    return true;
}
} // namespace

int PlatWritePngRgb565(const char* path, const uint16_t* pixels, int width, int height) {
    FILE* f;
    png_structp png;
    png_infop info;
    if (!BeginPng(path, width, height, PNG_COLOR_TYPE_RGB, &f, &png, &info)) return 0;
    // Made before setjmp, so that a jump back out of libpng skips no constructor or destructor,
    // and the early return still frees the row.
    std::vector<uint8_t> row((size_t)width * 3);
    // libpng reports an error by jumping back here with a nonzero result. The writer and the file
    // are released at this one place for all the calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return 0;
    }
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t v = pixels[(size_t)y * width + x];
            uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            // The top bits are repeated in the low ones, so that the full range is reached: red 31
            // gives 248 | 7 = 255, red 16 gives 128 | 4 = 132, and 0 stays 0. Green has six bits,
            // so 63 gives 252 | 3 = 255.
            row[(size_t)x * 3] = (uint8_t)(r << 3 | r >> 2);
            row[(size_t)x * 3 + 1] = (uint8_t)(g << 2 | g >> 4);
            row[(size_t)x * 3 + 2] = (uint8_t)(b << 3 | b >> 2);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Bytes still buffered are written by fclose, so a full disk may show only here; its result
    // decides the answer.
    return fclose(f) == 0;
}

// Rows start `pitch` bytes apart, but libpng takes only `width` bytes of each, so padding never
// reaches the file. `palette` must hold 256 entries, whatever indices the picture uses.
int PlatWritePng8(const char* path, const uint8_t* pixels, int width, int height, int pitch,
                  const PLATRGB* palette) {
    FILE* f;
    png_structp png;
    png_infop info;
    if (!BeginPng(path, width, height, PNG_COLOR_TYPE_PALETTE, &f, &png, &info)) return 0;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return 0;
    }
    png_color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + (size_t)y * pitch));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return fclose(f) == 0;
}
