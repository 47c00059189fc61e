// The 24-bit PNG writer over libpng.
#include "tools/png_rgb_writer.h"

#include <cstdio>
#include <png.h>

// Writes packed RGB rows to a PNG through libpng, top row first.
bool WritePngRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    // Checked before fopen, so a refused call leaves an existing file untouched; 2 x 2 pixels need
    // 12 bytes.
    if (width <= 0 || height <= 0 || rgb.size() < (size_t)width * height * 3) return false;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng fault in the calls below jumps back here, so this branch also cleans up after
    // failed writes.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows have no padding: at width 100, row 2 starts at byte 600.
    for (int y = 0; y < height; ++y)
        png_write_row(png, &rgb[(size_t)y * width * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    fclose(f);
    return true;
}
