// Indexed PNG sources through libpng: rows unpacked to one byte a pixel, the palette scaled to
// the 6-bit values of the game.
#include "tools/png_reader.h"

#include <cstdio>
#include <png.h>

namespace {

// libpng's part of the read. A fault inside libpng comes back to the setjmp here by longjmp, so
// this frame holds nothing with a destructor: the pixels, the rows and the palette are the
// caller's. Null, or what kept the picture from being read.
const char* ReadPngRows(FILE* f, IMAGE8* image, std::vector<png_bytep>* rows,
                        std::vector<uint8_t>* palette6) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return " is not a readable PNG";
    }
    png_init_io(png, f);
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return " is not an indexed (palette) PNG";
    }
    png_set_packing(png);
    png_read_update_info(png, info);
    image->width = (int)png_get_image_width(png, info);
    image->height = (int)png_get_image_height(png, info);
    image->pixels.assign((size_t)image->width * image->height, 0);
    rows->resize((size_t)image->height);
    for (int y = 0; y < image->height; ++y)
        (*rows)[y] = image->pixels.data() + (size_t)y * image->width;
    png_read_image(png, rows->data());
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    palette6->assign(768, 0);
    for (int i = 0; i < count && i < 256; ++i) {
        (*palette6)[i * 3] = (uint8_t)(colours[i].red >> 2);
        (*palette6)[i * 3 + 1] = (uint8_t)(colours[i].green >> 2);
        (*palette6)[i * 3 + 2] = (uint8_t)(colours[i].blue >> 2);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
}

} // namespace

bool ReadIndexedPng(const std::string& path, IMAGE8* image, std::vector<uint8_t>* palette6,
                    std::string* error) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        *error = "cannot read " + path;
        return false;
    }
    std::vector<png_bytep> rows;
    const char* fault = ReadPngRows(f, image, &rows, palette6);
    fclose(f);
    if (fault) *error = path + fault;
    return !fault;
}
