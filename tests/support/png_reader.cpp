// Reading 8-bit palette PNGs with libpng, for tests that check captures.
#include "tests/support/png_reader.h"

#include <cstdio>
#include <png.h>

int ReadPng8(const std::string& path, PNGIMAGE* image) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return 0;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so a damaged file met in any later
    // call ends in this branch, which frees the reader and closes the file. The jump can come
    // after the size and pixels are set, so on 0 the contents of *image are not to be used.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return 0;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    // One index must fill one byte: a 4-bit palette image, for instance, packs two pixels into
    // each byte and is refused here.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_bit_depth(png, info) != 8) {
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return 0;
    }
    image->width = (int)png_get_image_width(png, info);
    image->height = (int)png_get_image_height(png, info);
    image->pixels.assign((size_t)image->width * image->height, 0);
    for (int y = 0; y < image->height; ++y)
        png_read_row(png, image->pixels.data() + (size_t)y * image->width, nullptr);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    // Emptied first because the caller may pass an image that was used before; colour i then
    // starts at byte 3 * i.
    image->palette.clear();
    for (int i = 0; i < count; ++i) {
        image->palette.push_back(colours[i].red);
        image->palette.push_back(colours[i].green);
        image->palette.push_back(colours[i].blue);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(f);
    return 1;
}

int ReadPngRgb(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return 0;
    // The format is set between the two calls: PNG_IMAGE_SIZE depends on it, and the finishing
    // call converts to it.
    image.format = PNG_FORMAT_RGB;
    rgb->assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr)) {
        png_image_free(&image);
        return 0;
    }
    *width = (int)image.width;
    *height = (int)image.height;
    return 1;
}
