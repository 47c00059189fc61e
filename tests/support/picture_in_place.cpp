// Rendering a data picture with the builder and finding it in a capture.
#include "tests/support/picture_in_place.h"

#include "tests/support/builder_tool.h"

// Renders picture `id` of a pack through the builder's command line into a PNG under `home`, then
// reads it back; both steps must succeed. The paths go in single quotes, so they must not contain
// one.
bool RenderPackPicture(const std::string& home, const std::string& pack, int id, PNGIMAGE* out) {
    std::string path = home + "/" + pack + "-" + std::to_string(id) + ".png";
    BUILDERRUN run = RunBuilderTool(home + "/builder",
                                    "render '" + std::string(PELMUTTO_BUILD_DIR) + "/data/" + pack +
                                        ".dat' " + std::to_string(id) + " '" + path + "'");
    return run.code == 0 && ReadPng8(path, out);
}

INPLACE CountInPlace(const PNGIMAGE& capture, const PNGIMAGE& picture, int x, int y) {
    INPLACE in;
    for (int j = 0; j < picture.height; ++j)
        for (int i = 0; i < picture.width; ++i) {
            uint8_t v = picture.pixels[(size_t)j * picture.width + i];
            int cx = x + i, cy = y + j;
            // Pixels of value 255 and those outside the capture count in neither total: a picture
            // 10 wide at x = -3 is judged by its columns 3 to 9.
            if (v == 255 || cx < 0 || cy < 0 || cx >= capture.width || cy >= capture.height)
                continue;
            ++in.drawn;
            in.shown += capture.pixels[(size_t)cy * capture.width + cx] == v;
        }
    return in;
}

INPLACE PictureInPlace(const std::string& home, const PNGIMAGE& capture, int id, int x, int y,
                       const std::string& pack) {
    PNGIMAGE picture;
    // A failed render gives the same result as a picture with no pixel counted.
    if (!RenderPackPicture(home, pack, id, &picture)) return INPLACE();
    return CountInPlace(capture, picture, x, y);
}
